#include "term/picture/block_picture.h"

#include <algorithm>
#include <cmath>

#include "console/cp437.h"
#include "face/screen_glyph.h"

namespace mathsol {

namespace {

using graphics::DrawnText;
using graphics::Framebuffer;
using graphics::GlyphSet8x8;

constexpr int kBlankAdvance = 3;  // pixels of a glyph with no ink (the blank)

/// A text's cells, ready to be put on the grid.
struct Item {
  std::vector<std::vector<char32_t>> rows;  // the same width each
  int left = 0;                             // column of the first cell
  int top = 0;                              // row of the first line
  double middle = 0;                        // the text's middle, in text rows
  int colour = 0;
  std::size_t order = 0;
  int height() const { return static_cast<int>(rows.size()); }
};

/// Quadrant blocks by their four pixels: top-left 1, top-right 2, bottom-left 4,
/// bottom-right 8.
constexpr char32_t kQuadrants[16] = {
    U' ',      U'\u2598', U'\u259D', U'\u2580', U'\u2596', U'\u258C', U'\u259E', U'\u259B',
    U'\u2597', U'\u259A', U'\u2590', U'\u259C', U'\u2584', U'\u2599', U'\u259F', U'\u2588'};

bool inked(const graphics::Glyph8x8& g, int column) {
  for (auto row : g)
    if (row & (0x80 >> column)) return true;
  return false;
}

/// The text in the 8x8 font as columns of 8 pixels (bit 7: the top row), each
/// glyph cut to its inked columns and followed by a one-pixel gap.
std::vector<std::uint8_t> pixel_columns(std::string_view text, const GlyphSet8x8& glyphs) {
  std::vector<std::uint8_t> columns;
  for (char ch : text) {
    const auto& g = glyphs[static_cast<unsigned char>(ch)];
    int first = 0, last = 7;
    while (first < 8 && !inked(g, first)) ++first;
    while (last >= first && !inked(g, last)) --last;
    if (first > last) {
      columns.insert(columns.end(), kBlankAdvance, 0);
      continue;
    }
    for (int c = first; c <= last; ++c) {
      std::uint8_t column = 0;
      for (int r = 0; r < 8; ++r)
        if (g[r] & (0x80 >> c)) column |= static_cast<std::uint8_t>(0x80 >> r);
      columns.push_back(column);
    }
    columns.push_back(0);
  }
  while (!columns.empty() && columns.back() == 0) columns.pop_back();
  return columns;
}

std::vector<std::vector<char32_t>> block_letters(std::string_view text, const GlyphSet8x8& glyphs) {
  std::vector<std::uint8_t> px = pixel_columns(text, glyphs);
  int width = static_cast<int>(px.size() + 1) / 2;
  std::vector<std::vector<char32_t>> rows(BlockPicture::kLetterRows,
                                          std::vector<char32_t>(width, U' '));
  auto pixel = [&](std::size_t x, int y) { return x < px.size() && (px[x] & (0x80 >> y)); };
  for (int r = 0; r < BlockPicture::kLetterRows; ++r)
    for (int c = 0; c < width; ++c) {
      std::size_t x = static_cast<std::size_t>(2 * c);
      int y = 2 * r;
      int mask =
          pixel(x, y) | pixel(x + 1, y) << 1 | pixel(x, y + 1) << 2 | pixel(x + 1, y + 1) << 3;
      rows[r][c] = kQuadrants[mask];
    }
  return rows;
}

std::vector<char32_t> plain_letters(std::string_view text) {
  std::vector<char32_t> out;
  for (char ch : text) out.push_back(screen_glyph(static_cast<unsigned char>(ch)));
  return out;
}

/// Whether a text is drawn as large letters: anything but the 8x8 font at size 1.
bool is_large(const DrawnText& t) { return t.font != 0 || t.size > 1; }

/// The grid a picture is laid out on: the terminal's rows and columns, at most the PC's.
struct Grid {
  int rows = BlockPicture::kRows;
  int columns = BlockPicture::kColumns;
};

Item make_item(const DrawnText& t, std::size_t order, const GlyphSet8x8& glyphs, bool allow_large,
               Grid grid) {
  Item item;
  item.colour = t.colour & 15;
  item.order = order;
  item.middle = (t.top + t.height / 2.0) * grid.rows / Framebuffer::kHeight;
  if (allow_large && is_large(t)) {
    item.rows = block_letters(t.text, glyphs);
    int width = static_cast<int>(item.rows[0].size());
    bool inked = std::any_of(item.rows.begin(), item.rows.end(), [](const auto& row) {
      return std::any_of(row.begin(), row.end(), [](char32_t g) { return g != U' '; });
    });
    if (width > grid.columns || !inked) item.rows.clear();
  }
  if (item.rows.empty()) {
    item.rows.push_back(plain_letters(t.text));
    if (!is_large(t) && grid.columns == BlockPicture::kColumns) {
      // Exactly the PC's columns: 8 pixels a column.
      item.left = static_cast<int>(std::floor(t.left / 8.0));
      return item;
    }
  }
  // Centred where the text's middle falls on the grid, and kept whole on it: in
  // a narrow window a text is moved in from the edge rather than cut, so that a
  // line that fits the window is read whole.
  int width = static_cast<int>(item.rows[0].size());
  double centre = (t.left + t.width / 2.0) / 8.0 * grid.columns / BlockPicture::kColumns;
  item.left = std::clamp(static_cast<int>(std::lround(centre - width / 2.0)), 0,
                         std::max(0, grid.columns - width));
  return item;
}

/// Gives each item rows of its own, in order; false when they do not all fit.
bool place(std::vector<Item>& items, int rows) {
  std::stable_sort(items.begin(), items.end(),
                   [](const Item& a, const Item& b) { return a.middle < b.middle; });
  int free_row = 0;
  for (Item& item : items) {
    int wanted = static_cast<int>(std::lround(item.middle - item.height() / 2.0));
    item.top = std::max(wanted, free_row);
    free_row = item.top + item.height();
  }
  int limit = rows;
  for (auto it = items.rbegin(); it != items.rend(); ++it) {
    it->top = std::min(it->top, limit - it->height());
    limit = it->top;
  }
  return limit >= 0;
}

/// Whether any of a text's box is on the screen (the rest of the PC's screen showed nothing).
bool on_screen(const DrawnText& t) {
  return (t.left < Framebuffer::kWidth) && (t.top < Framebuffer::kHeight) &&
         (static_cast<long long>(t.left) + t.width > 0) &&
         (static_cast<long long>(t.top) + t.height > 0);
}

std::vector<Item> lay_out(const std::vector<DrawnText>& texts, const GlyphSet8x8& glyphs,
                          Grid grid) {
  for (bool allow_large : {true, false}) {
    std::vector<Item> items;
    for (std::size_t i = 0; i < texts.size(); ++i)
      if (on_screen(texts[i])) items.push_back(make_item(texts[i], i, glyphs, allow_large, grid));
    if (place(items, grid.rows) || !allow_large) return items;
  }
  return {};
}

}  // namespace

BlockPicture::BlockPicture(const std::vector<DrawnText>& texts, const GlyphSet8x8& glyphs, int rows,
                           int columns) {
  rows = std::clamp(rows, 1, kRows);
  columns = std::clamp(columns, 1, kColumns);
  for (const Item& item : lay_out(texts, glyphs, {rows, columns})) {
    for (int r = 0; r < item.height(); ++r) {
      int row = item.top + r;
      if (row < 0 || row >= rows) continue;
      const auto& line = item.rows[r];
      for (std::size_t i = 0; i < line.size(); ++i) {
        long long column = item.left + static_cast<long long>(i);
        if (column < 0 || column >= columns) continue;
        cells_[row][column] = {line[i], item.colour};
      }
    }
  }
}

std::string BlockPicture::row_text(int row) const {
  std::string out;
  int end = kColumns;
  while (end > 0 && cells_[row][end - 1].glyph == U' ') --end;
  for (int c = 0; c < end; ++c) append_utf8(cells_[row][c].glyph, out);
  return out;
}

std::string BlockPicture::to_string() const {
  int last = kRows - 1;
  while (last > 0 && row_text(last).empty()) --last;
  std::string out;
  for (int r = 0; r <= last; ++r) {
    if (r) out += '\n';
    out += row_text(r);
  }
  return out;
}

}  // namespace mathsol
