/*
 * Checks the character shown for a screen byte: 0x00 is a plain space under either Blank255
 * setting, while 0xFF becomes U+00A0 only under kNoBreakSpace.
 */
#include "face/screen_glyph.h"

#include <gtest/gtest.h>

namespace mathsol {
namespace {

TEST(ScreenGlyph, TheTwoBlankBytesAndTheRestAsTheirGlyphs) {
  struct Case {
    unsigned char byte;
    Blank255 blank255;
    char32_t shown;
  };
  const Case kCases[] = {
      {0x00, Blank255::kSpace, U' '},
      {0x00, Blank255::kNoBreakSpace, U' '},
      {0xFF, Blank255::kSpace, U' '},
      {0xFF, Blank255::kNoBreakSpace, U'\u00A0'},
      {'A', Blank255::kSpace, U'A'},
      {0x01, Blank255::kSpace, U'\u263A'},
      {0xDB, Blank255::kNoBreakSpace, U'\u2588'},
      {0xFE, Blank255::kSpace, U'\u25A0'},
  };
  for (const Case& c : kCases) {
    // The cast makes the trace print the byte's number, not a raw character.
    SCOPED_TRACE(static_cast<int>(c.byte));
    EXPECT_EQ(screen_glyph(c.byte, c.blank255), c.shown);
  }
}

}  // namespace
}  // namespace mathsol
