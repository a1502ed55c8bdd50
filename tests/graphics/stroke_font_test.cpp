// The stroked font file: the gothic font the build makes, and bad files refused.

#include "graphics/stroke_font.h"

#include <gtest/gtest.h>

#include <functional>

#include "graphics/framebuffer.h"
#include "graphics/stroke_text.h"
#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

std::vector<unsigned char> built_font() { return read_bytes(build_bgi_dir() / "gothic.stf"); }

StrokeFont parsed_built_font() {
  StrokeFont f;
  std::string err;
  // EXPECT rather than ASSERT, since gtest's ASSERT macros return without a value and cannot be
  // used in a function that returns a font.
  EXPECT_TRUE(parse_stroke_font(built_font(), f, &err)) << err;
  return f;
}

/// A small well-formed font: two glyphs, the second with two strokes.
StrokeFont small_font() {
  StrokeFont f;
  f.first_code = 'A';
  f.top = -10;
  f.baseline = 10;
  f.bottom = 14;
  // Each glyph is left edge, right edge, first point and point count. The second takes points 2 to
  // 6, and the (-128, -128) at index 4 is the pen lift between its two strokes. Together the
  // glyphs use all seven points, so raising a start or a count runs past the table.
  f.glyphs = {{-5, 5, 0, 2}, {-6, 6, 2, 5}};
  f.points = {{-4, 10}, {4, -10}, {-5, 0}, {5, 0}, {-128, -128}, {0, -10}, {0, 10}};
  return f;
}

TEST(StrokeFont, BuiltGothicFontHasPrintableAsciiAndItsMetrics) {
  StrokeFont f = parsed_built_font();
  EXPECT_EQ(f.first_code, 32);
  EXPECT_EQ(f.glyphs.size(), 96u);
  EXPECT_EQ(f.baseline - f.top, 21);  // the capitals' height in font units
  EXPECT_GT(f.bottom, f.baseline);    // descenders
  ASSERT_NE(f.glyph('M'), nullptr);
  EXPECT_GT(f.glyph('M')->count, 10);
  EXPECT_EQ(f.glyph(' ')->count, 0);
  // 96 glyphs from code 32 end at 127, so 31 and 128 are the nearest codes outside the font.
  EXPECT_EQ(f.glyph(31), nullptr);
  EXPECT_EQ(f.glyph(128), nullptr);
}

TEST(StrokeFont, RoundTrips) {
  StrokeFont f = small_font();
  ASSERT_TRUE(valid_stroke_font(f, nullptr));
  StrokeFont back;
  std::string err;
  ASSERT_TRUE(parse_stroke_font(serialize_stroke_font(f), back, &err)) << err;
  EXPECT_EQ(back.first_code, f.first_code);
  EXPECT_EQ(back.top, f.top);
  EXPECT_EQ(back.baseline, f.baseline);
  EXPECT_EQ(back.bottom, f.bottom);
  ASSERT_EQ(back.glyphs.size(), 2u);
  EXPECT_EQ(back.glyphs[1].first, 2);
  EXPECT_EQ(back.glyphs[1].count, 5);
  ASSERT_EQ(back.points.size(), f.points.size());
  EXPECT_TRUE(back.points[4].pen_up());
}

TEST(StrokeFont, TruncatedOrOverlongFilesAreRefused) {
  std::vector<unsigned char> good = built_font();
  // Tries each shorter length from 0 up, so a cut inside the header, the glyph table or the points
  // must be noticed. With the extra byte added below, this pins the file to exactly the length its
  // counts call for.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<unsigned char> cut(good.begin(), good.begin() + n);
    StrokeFont f;
    std::string err;
    EXPECT_FALSE(parse_stroke_font(cut, f, &err)) << n << " bytes";
    EXPECT_NE(err, "");
  }
  good.push_back(0);
  StrokeFont f;
  EXPECT_FALSE(parse_stroke_font(good, f, nullptr));
}

// Each case spoils a fresh copy of a good file, so a refusal comes from that case's change alone.
// In the second glyph's record, the first point is at byte 22 and the count at 24: a count of 6
// from point 2 would need 8 points where there are 7.
TEST(StrokeFont, FontsThatBreakTheFormatsRulesAreRefused) {
  // Offsets into the file of small_font(): header 14 bytes, glyphs at 14 and 20,
  // points from 26.
  struct Case {
    const char* what;
    std::function<void(std::vector<unsigned char>&)> spoil;
  };
  const Case cases[] = {
      {"magic", [](auto& b) { b[0] = 'm'; }},
      {"version", [](auto& b) { b[4] = 2; }},
      {"codes past 255", [](auto& b) { b[6] = 255; }},
      {"top at the baseline", [](auto& b) { b[8] = 10; }},
      {"bottom above the baseline", [](auto& b) { b[10] = 9; }},
      {"reserved byte", [](auto& b) { b[11] = 1; }},
      {"glyph wider left than right", [](auto& b) { b[14] = 6; }},
      {"glyph's points past the table", [](auto& b) { b[24] = 6; }},
      {"glyph's first point past the table", [](auto& b) { b[22] = 7; }},
      {"half a pen lift", [](auto& b) { b[26 + 2 * 4] = 0; }},
      {"more points than the file holds", [](auto& b) { b[12] = 8; }},
      {"more glyphs than the file holds", [](auto& b) { b[7] = 3; }},
      {"256 glyphs said, 2 there",
       [](auto& b) {
         // A glyph count byte of 0 stands for 256. The first code goes to 0 as well, so codes 0 to
         // 255 fit and the refusal has to come from the missing glyph records.
         b[6] = 0;
         b[7] = 0;
       }},
  };
  const std::vector<unsigned char> good = serialize_stroke_font(small_font());
  ASSERT_EQ(good.size(), 14u + 2 * 6 + 7 * 2);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> bad = good;
    c.spoil(bad);
    StrokeFont f;
    std::string err;
    EXPECT_FALSE(parse_stroke_font(bad, f, &err));
    EXPECT_NE(err, "");
    // The parser must not hand back a half-filled font when it fails.
    EXPECT_TRUE(f.glyphs.empty()) << "left as it was";
  }
}

// Any one byte of the built font changed: either refused, or a font that keeps
// the format's rules and draws without touching memory it does not own.
TEST(StrokeFont, EverySingleByteChangeIsRefusedOrSafe) {
  const std::vector<unsigned char> good = built_font();
  // The ends of the byte range and of the signed range: 0x7F is 127 and 0x80 is -128, the pen
  // lift's coordinate.
  const unsigned char values[] = {0x00, 0x01, 0x7F, 0x80, 0xFF};
  Framebuffer fb;
  int accepted = 0;
  // Covers the header and 96 six-byte glyph records, 590 bytes, one by one, then samples the
  // points. The step of 37 is odd, so it lands on x and y bytes in turn.
  for (std::size_t i = 0; i < good.size(); i += (i < 14 + 96 * 6 ? 1 : 37)) {
    for (unsigned char v : values) {
      std::vector<unsigned char> bad = good;
      bad[i] = v;
      StrokeFont f;
      if (!parse_stroke_font(bad, f, nullptr)) continue;
      ++accepted;
      ASSERT_TRUE(valid_stroke_font(f, nullptr)) << "byte " << i;
      draw_stroke_text(fb, f, 0, 100, "Ag Mz~", 15, stroke_scale(10));
    }
  }
  // Guards against a loop that refuses everything and so never reaches the validity check or the
  // drawing.
  EXPECT_GT(accepted, 0);
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
