#pragma once
// The PC's screens as plain lines in the user's character set, for what is left
// on a terminal written to line by line: the last screen kept after the end,
// the plain face's lines. Each glyph is itself in UTF-8, or where the locale is
// not UTF-8 its ASCII stand-in (term/screen/glyph_fallback.h).
//
//   a text screen   its rows up to the last that is not blank, each without its
//                   trailing blanks, every byte as its glyph (0 and 255 blank)
//   a frame's texts each a line of its own, centred on the column of the middle
//                   of the box it covers (a text of the 8x8 font at its own
//                   column: its left edge over 8), top to bottom

#include <string>
#include <vector>

#include "console/text_screen.h"
#include "graphics/graphics.h"

namespace mathsol {

/// Appends glyph in the user's character set: UTF-8, or its ASCII stand-in.
void append_glyph(char32_t glyph, bool utf8, std::string& out);

/// The text screen's rows as lines, each ended by "\n"; "" for a blank screen.
std::string screen_lines(const TextScreen& screen, bool utf8);

/// The frame's texts as lines, each ended by "\n".
std::string frame_lines(std::vector<graphics::DrawnText> texts, bool utf8);

}  // namespace mathsol
