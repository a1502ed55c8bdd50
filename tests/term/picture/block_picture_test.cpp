#include "term/picture/block_picture.h"

#include <gtest/gtest.h>

#include <map>

#include "pc/title_screens.h"
#include "support.h"

namespace mathsol {
namespace {

using graphics::DrawnText;
using graphics::GlyphSet8x8;

const GlyphSet8x8& glyphs() {
  static const GlyphSet8x8 set = [] {
    graphics::Graphics scratch(testing::test_drive_c());
    Integer driver = 0, mode = 0;
    scratch.initgraph(driver, mode, kBgiDirectory);
    EXPECT_TRUE(scratch.glyphs());
    return scratch.glyphs() ? *scratch.glyphs() : GlyphSet8x8{};
  }();
  return set;
}

/// The display list of a title screen, as the program draws it.
std::vector<DrawnText> title_screen(void (*screen)(Pc&)) {
  testing::Machine m(" ");
  m.run(screen);
  return m.gfx().texts();
}

/// Reads large block letters back: the pixels of the quadrant cells, matched
/// against the 8x8 glyphs of the printable characters, longest first.
std::string read_block_letters(const BlockPicture& pic, int top, int colour) {
  std::map<char32_t, int> masks;
  const char32_t quadrants[16] = {U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C',
                                  U'\u259E', U'\u259B', U'\u2597', U'\u259A', U'\u2590', U'\u259C',
                                  U'\u2584', U'\u2599', U'\u259F', U'\u2588'};
  for (int m = 0; m < 16; ++m) masks[quadrants[m]] = m;
  int first = BlockPicture::kColumns, last = -1;
  for (int r = top; r < top + BlockPicture::kLetterRows; ++r)
    for (int c = 0; c < BlockPicture::kColumns; ++c)
      if (pic.at(r, c).colour == colour && pic.at(r, c).glyph != U' ') {
        first = std::min(first, c);
        last = std::max(last, c);
      }
  std::vector<std::uint8_t> columns;  // bit 7: the top pixel row
  for (int c = first; c <= last; ++c)
    for (int half = 0; half < 2; ++half) {
      std::uint8_t bits = 0;
      for (int r = 0; r < BlockPicture::kLetterRows; ++r) {
        int m = masks.at(pic.at(top + r, c).glyph);
        if (m & (half ? 2 : 1)) bits |= static_cast<std::uint8_t>(0x80 >> (2 * r));
        if (m & (half ? 8 : 4)) bits |= static_cast<std::uint8_t>(0x80 >> (2 * r + 1));
      }
      columns.push_back(bits);
    }
  auto glyph_columns = [](unsigned char ch) {
    std::vector<std::uint8_t> out;
    for (int c = 0; c < 8; ++c) {
      std::uint8_t bits = 0;
      for (int r = 0; r < 8; ++r)
        if (glyphs()[ch][r] & (0x80 >> c)) bits |= static_cast<std::uint8_t>(0x80 >> r);
      out.push_back(bits);
    }
    while (!out.empty() && out.back() == 0) out.pop_back();
    while (!out.empty() && out.front() == 0) out.erase(out.begin());
    return out;
  };
  std::string text;
  std::size_t x = 0;
  while (x < columns.size()) {
    if (columns[x] == 0) {
      // A blank glyph is three empty columns besides the gap.
      std::size_t run = 0;
      while (x + run < columns.size() && columns[x + run] == 0) ++run;
      if (run >= 3) text += ' ';
      x += run;
      continue;
    }
    char best = '?';
    std::size_t best_width = 0;
    for (int ch = '!'; ch <= '~'; ++ch) {
      auto g = glyph_columns(static_cast<unsigned char>(ch));
      if (g.size() > best_width && x + g.size() <= columns.size() &&
          std::equal(g.begin(), g.end(), columns.begin() + static_cast<long>(x)) &&
          (x + g.size() == columns.size() || columns[x + g.size()] == 0)) {
        best = static_cast<char>(ch);
        best_width = g.size();
      }
    }
    text += best;
    x += std::max<std::size_t>(best_width, 1);
  }
  return text;
}

/// The row a plain text stands on, or -1.
int find_row(const BlockPicture& pic, const std::string& text, int column) {
  for (int r = 0; r < BlockPicture::kRows; ++r) {
    std::string row = pic.row_text(r);
    if (row.size() >= column + text.size() && row.compare(column, text.size(), text) == 0) return r;
  }
  return -1;
}

TEST(BlockPicture, SecondTitleScreenHoldsEveryTextInOrderAndColour) {
  auto texts = title_screen(name);
  ASSERT_EQ(texts.size(), 11u);
  BlockPicture pic(texts, glyphs());
  // From the top down: "Press any key to start...." is drawn before the large texts.
  std::stable_sort(texts.begin(), texts.end(),
                   [](const DrawnText& a, const DrawnText& b) { return a.top < b.top; });
  int last_row = -1;
  for (const DrawnText& t : texts) {
    SCOPED_TRACE(t.text);
    if (t.font == 0 && t.size == 1) {
      int column = t.left / 8;
      int row = find_row(pic, t.text, column);
      ASSERT_GE(row, 0) << pic.to_string();
      EXPECT_GT(row, last_row);
      EXPECT_EQ(pic.at(row, column).colour, t.colour);
      last_row = row;
    } else {
      int top = last_row + 1;
      EXPECT_EQ(read_block_letters(pic, top, t.colour), t.text) << pic.to_string();
      last_row = top + BlockPicture::kLetterRows - 1;
    }
  }
  EXPECT_LE(last_row, BlockPicture::kRows - 1);
}

TEST(BlockPicture, LargeLettersStandCentredOnTheirPoint) {
  BlockPicture pic(title_screen(name), glyphs());
  auto is_block = [&](int r, int c) { return pic.at(r, c).glyph >= 0x2580; };
  int blocks = 0;
  for (int r = 0; r < BlockPicture::kRows; ++r) {
    bool any = false;
    for (int c = 0; c < BlockPicture::kColumns; ++c) any = any || is_block(r, c);
    if (!any) continue;
    // The four rows of one text: the extent of all their cells.
    int first = BlockPicture::kColumns, last = -1;
    for (int rr = r; rr < r + BlockPicture::kLetterRows; ++rr)
      for (int c = 0; c < BlockPicture::kColumns; ++c)
        if (is_block(rr, c)) first = std::min(first, c), last = std::max(last, c);
    // "By" is centred on x = 304 (column 38), the others on x = 319 (column 39.9).
    EXPECT_NEAR((first + last + 1) / 2.0, 39.5, 2.0) << "row " << r << "\n" << pic.to_string();
    r += BlockPicture::kLetterRows - 1;
    ++blocks;
  }
  EXPECT_EQ(blocks, 4);
}

TEST(BlockPicture, FitsTheRowsATerminalHas) {
  auto texts = title_screen(name);
  // 24 rows still hold every line and the large letters.
  BlockPicture on24(texts, glyphs(), 24);
  EXPECT_EQ(on24.row_text(23), std::string(25, ' ') + "Press any key to start....");
  EXPECT_EQ(on24.row_text(24), "");
  EXPECT_NE(on24.at(12, 40).glyph, U' ');
  // 12 rows do not: the large texts become plain text, and every text has a row.
  BlockPicture on12(texts, glyphs(), 12);
  std::string all = on12.to_string();
  for (const auto& t : texts)
    EXPECT_NE(all.find(t.text), std::string::npos) << t.text << "\n" << all;
  EXPECT_EQ(on12.row_text(12), "");
}

TEST(BlockPicture, FitsTheColumnsATerminalHas) {
  auto texts = title_screen(name);
  // 60 columns: every line is whole and centred where it stood, moved in from
  // the right edge where it would run off it (the 53 characters of the path).
  BlockPicture on60(texts, glyphs(), 25, 60);
  std::string all = on60.to_string();
  for (const auto& t : texts) {
    if (t.font != 0) continue;
    SCOPED_TRACE(t.text);
    auto at = all.find(t.text);
    ASSERT_NE(at, std::string::npos) << all;
    auto line_start = all.rfind('\n', at);
    auto column = static_cast<int>(at - (line_start == std::string::npos ? 0 : line_start + 1));
    double centre = column + t.text.size() / 2.0;
    double wanted = (t.left + t.width / 2.0) / 8.0 * 60 / 80;
    EXPECT_LE(column + static_cast<int>(t.text.size()), 60);
    if (column + static_cast<int>(t.text.size()) < 60) {
      EXPECT_NEAR(centre, wanted, 1.0);
    }
  }
  for (int r = 0; r < BlockPicture::kRows; ++r) EXPECT_EQ(on60.at(r, 60).glyph, U' ');
  // Large letters too wide for 30 columns are plain text there.
  BlockPicture on30(texts, glyphs(), 25, 30);
  EXPECT_NE(on30.to_string().find("Under the guidance of"), std::string::npos) << on30.to_string();
  // One column: nothing is put past it.
  BlockPicture on1(texts, glyphs(), 25, 1);
  for (int r = 0; r < BlockPicture::kRows; ++r) EXPECT_EQ(on1.at(r, 1).glyph, U' ');
}

TEST(BlockPicture, FirstTitleScreenKeepsItsLinesApart) {
  BlockPicture pic(title_screen(first_title_screen), glyphs());
  int a = find_row(pic, "*****HALVERN STUDY HALL*****", 190 / 8);
  int b = find_row(pic, "By", 290 / 8);
  int c = find_row(pic, "***DORIN VELL KAST***", 220 / 8);
  EXPECT_LT(a, b);
  EXPECT_LT(b, c);
  EXPECT_GE(a, 0);
  EXPECT_EQ(pic.at(a, 190 / 8).colour, 4);
  EXPECT_EQ(pic.at(c, 220 / 8).colour, 1);
}

TEST(BlockPicture, CrowdedOrOversizedTextsStayOnTheGrid) {
  std::vector<DrawnText> texts;
  // Forty texts on forty pixel rows: more than the grid has rows.
  for (int i = 0; i < 40; ++i)
    texts.push_back({"line " + std::to_string(i), 0, i * 12, 2, 0, 1, 0, i * 12, 48, 8});
  // A large text wider than the screen, and one far off it.
  texts.push_back({std::string(60, 'W'), 320, 240, 4, 4, 4, 0, 220, 2000, 40});
  texts.push_back({"far", -5000, 90000, 4, 0, 1, -5000, 90000, 24, 8});
  BlockPicture pic(texts, glyphs());
  // The last texts are the ones kept, each on a row of its own; one off the
  // screen takes no row.
  EXPECT_EQ(pic.row_text(24), "line 39");
  EXPECT_EQ(pic.to_string().find("far"), std::string::npos);
  EXPECT_NE(pic.to_string().find(std::string(60, 'W')), std::string::npos);
  EXPECT_EQ(pic.to_string().find("line 0\n"), std::string::npos);
}

TEST(BlockPicture, EmptyDisplayListIsABlankGrid) {
  BlockPicture pic({}, glyphs());
  EXPECT_EQ(pic.to_string(), "");
  EXPECT_EQ(pic.at(24, 79).colour, -1);
}

}  // namespace
}  // namespace mathsol
