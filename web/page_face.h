#pragma once
// The web face: the program in a browser page (web/page.html). The page's key
// events go into the machine's key queue (web/page.js maps them to PC keys);
// every read that finds no key shows the screen on the canvas and in the page's
// live region, then gives the event loop back until a key comes. When the
// program ends, the last screen stays, the page says how it ended and offers to
// run it again, which starts it anew on a fresh machine.

#include <filesystem>

#include "face/program.h"

namespace mathsol::web {

/// Runs program in the page, again each time the page asks; returns only when the
/// text font (text_font, a file of graphics/text_font.h) cannot be loaded.
int run_web_face(const std::filesystem::path& drive_c, const std::filesystem::path& text_font,
                 const Program& program);

}  // namespace mathsol::web
