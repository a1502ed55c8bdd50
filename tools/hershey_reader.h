#pragma once
// Reading a Hershey font in its text form (.jhf) into a stroked font.
//
// Each glyph is one record: a 5-character glyph number, a 3-character count of
// coordinate pairs, then that many pairs of characters, which may run on over
// several lines (line ends inside a record are skipped). A coordinate is its
// character's code minus that of "R"; the first pair holds the glyph's left and
// right edges, and the pair " R" lifts the pen. The records give the glyphs of
// the character codes from 32 on, in order. The capitals' top and the baseline
// are those of the glyph "H".

#include <string>
#include <string_view>

#include "graphics/stroke_font.h"

namespace mathsol::tools {

/// Reads a whole .jhf text into out. False, with the reason in err (when given),
/// when a record is malformed or truncated or the font has no "H".
bool read_hershey(std::string_view text, graphics::StrokeFont& out, std::string* err);

}  // namespace mathsol::tools
