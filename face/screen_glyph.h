#pragma once
// How a screen shows a byte of the PC's text: as its glyph in code page 437,
// except the two bytes the PC's screen shows as blanks, 0 and 255. Every face
// shows them by this one rule; only the page's text keeps 255 as the no-break
// space it is in CP437 (a blank there all the same, which a screen reader reads
// as one).

#include "console/cp437.h"

namespace mathsol {

/// How byte 255 is given: as a space, or as U+00A0, its CP437 glyph.
enum class Blank255 { kSpace, kNoBreakSpace };

/// The glyph a screen shows for byte: its CP437 glyph, with byte 0 a space and
/// byte 255 as blank255 says.
inline char32_t screen_glyph(unsigned char byte, Blank255 blank255 = Blank255::kSpace) {
  if (byte == 0) return U' ';
  if (byte == 0xFF && blank255 == Blank255::kSpace) return U' ';
  return cp437_to_unicode(byte);
}

}  // namespace mathsol
