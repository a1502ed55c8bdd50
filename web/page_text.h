#pragma once
// The screen as text for the page's live region, which screen readers follow and
// tests read: in text mode the 25 rows of the text screen, in graphics mode the
// texts drawn on the frame, one a line, in the order they were drawn. Bytes are
// given as the Unicode characters of their CP437 glyphs, in UTF-8. And what the
// page says of how the program ended.

#include <string>

#include "console/stop.h"
#include "console/text_screen.h"
#include "graphics/graphics.h"

namespace mathsol::web {

/// The 25 rows, trailing blanks dropped, each ended by "\n".
std::string screen_text(const TextScreen& screen);
/// The texts drawn since the last initgraph, each ended by "\n".
std::string frame_text(const graphics::Graphics& gfx);
/// What the page tells of a stop beside its status: its texts for standard
/// output and standard error, then its note (the file a stop wanted and where it
/// was sought), as the other faces write them.
std::string ending_text(const Stop& stop);

}  // namespace mathsol::web
