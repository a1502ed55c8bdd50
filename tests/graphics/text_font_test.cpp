/*
 * Checks the text font's file form from both sides: what serialize_text_font writes must parse
 * back equal, and spoiled copies must be refused with a message. The font file made by the build
 * is also read and a few known glyph rows compared, which catches a shifted or reordered table
 * that a round trip alone would miss.
 */
#include "graphics/text_font.h"

#include <gtest/gtest.h>

#include <functional>

#include "graphics/file_bytes.h"

namespace mathsol::graphics {
namespace {

TEST(TextFont, RoundTripsAndTheBuiltFileParses) {
  TextFont font{};
  font[65][3] = 0x18;
  // The very last row of the last glyph, so a table cut short or moved by one shows up.
  font[255][15] = 0x81;
  TextFont back{};
  std::string err;
  ASSERT_TRUE(parse_text_font(serialize_text_font(font), back, &err)) << err;
  EXPECT_EQ(back, font);

  std::vector<unsigned char> bytes;
  ASSERT_TRUE(read_file_bytes(MATHSOL_TEST_TEXT_FONT, kTextFontFileSize, bytes, &err)) << err;
  TextFont built{};
  ASSERT_TRUE(parse_text_font(bytes, built, &err)) << err;
  // The PC's "A": a point at the top, its bar in the eighth row, nothing at the bottom.
  EXPECT_EQ(built['A'][2], 0x10);
  EXPECT_EQ(built['A'][7], 0xFE);
  EXPECT_EQ(built['A'][15], 0x00);
  Glyph8x16 full_block;
  full_block.fill(0xFF);
  EXPECT_EQ(built[0xDB], full_block);
}

TEST(TextFont, RejectsEveryMalformedFileAndKeepsWhatItHad) {
  struct Case {
    const char* name;
    std::function<void(std::vector<unsigned char>&)> spoil;
  } cases[] = {
      {"empty", [](auto& b) { b.clear(); }},
      {"header only", [](auto& b) { b.resize(kTextFontHeaderSize); }},
      {"magic", [](auto& b) { b[0] = 'X'; }},
      {"version", [](auto& b) { b[4] = 2; }},
      {"version high byte", [](auto& b) { b[5] = 1; }},
      {"width", [](auto& b) { b[6] = 9; }},
      {"height", [](auto& b) { b[7] = 8; }},
      {"one byte short", [](auto& b) { b.pop_back(); }},
      {"one byte long", [](auto& b) { b.push_back(0); }},
  };
  TextFont glyphs{};
  // A mark that the serialized blank font lacks, so a parser that clears or partly fills its
  // output before failing is caught by the final comparison.
  glyphs[1][1] = 0x42;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<unsigned char> bytes = serialize_text_font(TextFont{});
    c.spoil(bytes);
    TextFont out = glyphs;
    std::string err;
    EXPECT_FALSE(parse_text_font(bytes, out, &err));
    EXPECT_FALSE(err.empty());
    EXPECT_EQ(out, glyphs);
  }
}

}  // namespace
}  // namespace mathsol::graphics
