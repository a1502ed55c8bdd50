// Reading Hershey's text form into a stroked font (the build-time conversion).

#include "tools/hershey_reader.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

/// A font of 41 glyphs (codes 32 to 72, "H" the last): blanks, then an H.
std::string tiny_font(const std::string& h_record) {
  std::string text;
  for (int i = 0; i < 40; ++i) text += "    1  1JZ\n";
  return text + h_record;
}

// H: edges -10 and 10; two uprights from y -12 down to 7, and a bar.
const std::string kH = "   40  9H\\LFLY RXFXY RLOXO\n";

TEST(HersheyReader, ReadsGlyphsEdgesStrokesAndMetrics) {
  StrokeFont f;
  std::string err;
  ASSERT_TRUE(tools::read_hershey(tiny_font(kH), f, &err)) << err;
  ASSERT_EQ(f.glyphs.size(), 41u);
  EXPECT_EQ(f.first_code, 32);
  const StrokeGlyph* h = f.glyph('H');
  ASSERT_NE(h, nullptr);
  EXPECT_EQ(h->left, -10);
  EXPECT_EQ(h->right, 10);
  auto pts = f.points_of(*h);
  ASSERT_EQ(pts.size(), 8u);
  EXPECT_EQ(pts[0].x, -6);
  EXPECT_EQ(pts[0].y, -12);
  EXPECT_TRUE(pts[2].pen_up());
  EXPECT_EQ(f.top, -12);
  EXPECT_EQ(f.baseline, 7);
  EXPECT_EQ(f.glyph(' ')->count, 0);
}

// A record may run on over several lines; the result is the same.
TEST(HersheyReader, RecordsMayWrapAcrossLines) {
  StrokeFont one, wrapped;
  ASSERT_TRUE(tools::read_hershey(tiny_font(kH), one, nullptr));
  ASSERT_TRUE(
      tools::read_hershey(tiny_font("   40  9H\\LFL\nY RXF\r\nXY RLOXO\n"), wrapped, nullptr));
  ASSERT_EQ(wrapped.points.size(), one.points.size());
  for (std::size_t i = 0; i < one.points.size(); ++i) {
    EXPECT_EQ(wrapped.points[i].x, one.points[i].x);
    EXPECT_EQ(wrapped.points[i].y, one.points[i].y);
  }
}

TEST(HersheyReader, MalformedTextsAreRefused) {
  const std::pair<const char*, std::string> cases[] = {
      {"record cut short", tiny_font("   40  9H\\LFLY RX")},
      {"count not a number", tiny_font("   40  xH\\LFLY RXFXY RLOXO\n")},
      {"count of zero", tiny_font("   40  0\n")},
      {"control character", tiny_font("   40  9H\\LFL\tY RXFXY RLOXO\n")},
      {"no H", std::string("    1  1JZ\n")},
      {"empty", std::string()},
      {"blank record header", tiny_font(kH) + "          \n"},
      {"too many glyphs",
       [] {
         std::string text = tiny_font(kH);
         for (int i = 0; i < 200; ++i) text += "    1  1JZ\n";
         return text;
       }()},
  };
  for (const auto& [what, text] : cases) {
    SCOPED_TRACE(what);
    StrokeFont f;
    std::string err;
    EXPECT_FALSE(tools::read_hershey(text, f, &err));
    EXPECT_NE(err, "");
  }
}

// The package's gothic font: glyphs from 32 to 127, capitals 21 units high.
TEST(HersheyReader, ReadsTheGothicFontOfThePackage) {
  std::ifstream in(MATHSOL_TEST_GOTHIC_JHF, std::ios::binary);
  std::stringstream text;
  text << in.rdbuf();
  StrokeFont f;
  std::string err;
  ASSERT_TRUE(tools::read_hershey(text.str(), f, &err)) << err;
  EXPECT_EQ(f.glyphs.size(), 96u);
  EXPECT_EQ(f.top, -12);
  EXPECT_EQ(f.baseline, 9);
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
