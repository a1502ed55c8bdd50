// The display driver file: the one the build makes, and bad files refused.

#include "graphics/driver_file.h"

#include <gtest/gtest.h>

#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

std::vector<unsigned char> built_driver() { return read_bytes(build_bgi_dir() / "vga16.drv"); }

// The build renders the PC's ROM font exactly: a few glyphs as the ROM has them.
TEST(DriverFile, BuiltFileHoldsThePaletteAndThePcGlyphs) {
  Driver d;
  std::string err;
  ASSERT_TRUE(parse_driver(built_driver(), d, &err)) << err;
  EXPECT_EQ(d.width, 640);
  EXPECT_EQ(d.height, 480);
  EXPECT_EQ(d.palette, kPalette);
  // Each byte is one row, top first, with the high bit leftmost: 'A' opens with 0x30, ..##....,
  // and its crossbar is 0xFC, ######...
  EXPECT_EQ(d.glyphs['A'], (Glyph8x8{0x30, 0x78, 0xCC, 0xCC, 0xFC, 0xCC, 0xCC, 0x00}));
  EXPECT_EQ(d.glyphs['g'], (Glyph8x8{0x00, 0x00, 0x76, 0xCC, 0xCC, 0x7C, 0x0C, 0xF8}));
  EXPECT_EQ(d.glyphs[1], (Glyph8x8{0x7E, 0x81, 0xA5, 0x81, 0xBD, 0x99, 0x81, 0x7E}));
  EXPECT_EQ(d.glyphs[0xDB], (Glyph8x8{0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF, 0xFF}));
  EXPECT_EQ(d.glyphs[0], Glyph8x8{});
  EXPECT_EQ(d.glyphs[' '], Glyph8x8{});
}

TEST(DriverFile, RoundTrips) {
  Driver d;
  // The cast keeps the low eight bits: glyph 33, row 2 gives 266, stored as 10.
  for (int g = 0; g < 256; ++g)
    for (int row = 0; row < 8; ++row) d.glyphs[g][row] = static_cast<std::uint8_t>(g * 8 + row);
  d.palette[3] = {1, 2, 3};
  Driver back;
  std::string err;
  ASSERT_TRUE(parse_driver(serialize_driver(d), back, &err)) << err;
  EXPECT_EQ(back.palette, d.palette);
  EXPECT_EQ(back.glyphs, d.glyphs);
}

TEST(DriverFile, TruncatedOrOverlongFilesAreRefused) {
  std::vector<unsigned char> good = built_driver();
  ASSERT_EQ(good.size(), kDriverFileSize);
  // Cuts the file at each length from 0 to one byte short, so a cut inside the header is refused
  // as well as a missing last byte.
  for (std::size_t n = 0; n < good.size(); ++n) {
    std::vector<unsigned char> cut(good.begin(), good.begin() + n);
    Driver d;
    std::string err;
    EXPECT_FALSE(parse_driver(cut, d, &err)) << n << " bytes";
    EXPECT_NE(err, "");
  }
  good.push_back(0);
  Driver d;
  // The message pointer may be null; the refusal then shows in the return value alone.
  EXPECT_FALSE(parse_driver(good, d, nullptr));
}

TEST(DriverFile, HeaderFieldsOutOfFormatAreRefused) {
  struct Case {
    const char* what;
    std::size_t offset;
    unsigned char value;
  };
  // Width and height are stored low byte first: 0x81 at offset 6 turns 640 (0x0280) into 641, and
  // 0x5E at offset 8 turns 480 (0x01E0) into 350 (0x015E).
  const Case cases[] = {
      {"magic", 0, 'X'},           {"magic, last byte", 3, 'd'}, {"version 2", 4, 2},
      {"version 0", 4, 0},         {"width 641", 6, 0x81},       {"height 350", 8, 0x5E},
      {"height, high byte", 9, 0}, {"256 colours", 11, 1},       {"128 glyphs", 13, 0},
      {"glyph width 9", 14, 9},    {"glyph height 16", 15, 16},
  };
  const std::vector<unsigned char> good = built_driver();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<unsigned char> bad = good;
    // Without a real change the file would still be good, and the refusal below would test
    // nothing.
    ASSERT_NE(bad[c.offset], c.value);
    bad[c.offset] = c.value;
    Driver d;
    // A marker unlike the built glyph's 0x30: a parse that filled d before refusing the file would
    // overwrite it.
    d.glyphs['A'][0] = 0x42;
    std::string err;
    EXPECT_FALSE(parse_driver(bad, d, &err));
    EXPECT_NE(err, "");
    EXPECT_EQ(d.glyphs['A'][0], 0x42) << "left as it was";
  }
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
