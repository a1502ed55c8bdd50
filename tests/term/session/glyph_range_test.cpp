/*
 * Checks how the flag and the terminal's name choose the glyph range: without the flag, both names
 * tried give kAscii.
 */
#include "term/session/glyph_range.h"

#include <gtest/gtest.h>

namespace mathsol {
namespace {

TEST(GlyphRange, FromTheLocaleAndTheTerminal) {
  EXPECT_EQ(glyph_range(true, "xterm-256color"), GlyphRange::kUnicode);
  EXPECT_EQ(glyph_range(true, nullptr), GlyphRange::kUnicode);
  EXPECT_EQ(glyph_range(true, "linux"), GlyphRange::kConsole);
  // A suffixed console name is still the console.
  EXPECT_EQ(glyph_range(true, "linux-16color"), GlyphRange::kConsole);
  EXPECT_EQ(glyph_range(false, "linux"), GlyphRange::kAscii);
  EXPECT_EQ(glyph_range(false, "xterm-256color"), GlyphRange::kAscii);
}

}  // namespace
}  // namespace mathsol
