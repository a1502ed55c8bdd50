#include "term/screen/glyph_fallback.h"

#include <gtest/gtest.h>

#include "console/cp437.h"

namespace mathsol {
namespace {

TEST(GlyphFallback, EveryPcGlyphHasAnAsciiStandIn) {
  for (int b = 1; b < 256; ++b) {
    char c = ascii_glyph(cp437_to_unicode(static_cast<unsigned char>(b)));
    EXPECT_TRUE(c >= 0x20 && c < 0x7F) << b;
    if (b >= 0x20 && b < 0x7F) {
      EXPECT_EQ(c, b);
    }
  }
  struct Case {
    char32_t glyph;
    char ascii;
  } cases[] = {{U'é', 'e'}, {U'Ä', 'A'}, {U'╔', '+'}, {U'═', '='}, {U'│', '|'},
               {U'─', '-'}, {U'█', '#'}, {U'▚', '#'}, {U'±', '+'}, {U'€', '?'}};
  for (const auto& c : cases) EXPECT_EQ(ascii_glyph(c.glyph), c.ascii) << int(c.glyph);
}

// The block letters' cells in ASCII: a character of the same shape, never a blob.
TEST(GlyphFallback, BlockLetterCellsAreAsciiOfTheirShape) {
  struct Case {
    char32_t glyph;
    char shape;
  } cases[] = {{U' ', ' '}, {U'▘', '\''}, {U'▀', '"'}, {U'▖', ','},  {U'▗', '.'}, {U'▄', '_'},
               {U'▌', '|'}, {U'▐', '|'},  {U'▞', '/'}, {U'▚', '\\'}, {U'▙', 'L'}, {U'▟', 'J'},
               {U'▛', 'F'}, {U'▜', '7'},  {U'█', '#'}, {U'A', 'A'}};
  for (const auto& c : cases) EXPECT_EQ(ascii_shape(c.glyph), c.shape) << int(c.glyph);
}

TEST(GlyphFallback, TheConsoleGetsOnlyGlyphsOfItsOwnFont) {
  // The quadrants of the block letters become the PC's half and full blocks.
  for (char32_t q = 0x2596; q <= 0x259F; ++q) {
    char32_t shown = console_glyph(q);
    EXPECT_GE(unicode_to_cp437(shown), 128) << int(q);
  }
  EXPECT_EQ(console_glyph(U'▘'), U'▀');
  EXPECT_EQ(console_glyph(U'▗'), U'▄');
  EXPECT_EQ(console_glyph(U'▙'), U'█');
  EXPECT_EQ(console_glyph(U'╬'), U'╬');  // the PC's own glyphs stay
}

}  // namespace
}  // namespace mathsol
