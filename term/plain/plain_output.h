#pragma once
// The screen of the plain face: a terminal that cannot address its cursor (an
// editor's shell buffer, TERM=dumb) is written to as lines in order, as a
// teletype would be.
//
//   printed text      as printed; bytes 128..255 and the control glyphs as their
//                     CP437 glyphs in UTF-8, or as ASCII stand-ins where the
//                     locale is not UTF-8 (term/screen/glyph_fallback.h);
//                     "\n", "\r", "\t", "\b" and the bell as themselves
//   clrscr            a blank line (after a line end, if the line was open)
//   graphics mode     each text of the frame as a line of its own, centred as
//                     it stands (term/screen/screen_text.h), top to bottom: when the
//                     program waits for a key and when graphics mode ends (a frame
//                     drawn over before either, as the first title screen is, is
//                     never presented, in this face as in the terminal face)
//   the error stream  to standard error, after what was printed before it

#include <string>
#include <string_view>
#include <vector>

#include "console/devices.h"
#include "face/graphics_shown.h"
#include "graphics/graphics.h"

namespace mathsol {

class PlainOutput : public OutputDevice, public GraphicsScreen {
 public:
  PlainOutput(ByteSink& out, ByteSink& err, bool utf8) : out_(out), err_(err), utf8_(utf8) {}

  /// The graphics layer whose texts are shown; nullptr: none.
  void show_graphics_of(const graphics::Graphics* gfx) override { gfx_ = gfx; }

  void write(std::string_view bytes) override;
  void clear_screen() override;
  void write_error(std::string_view bytes) override;
  /// Writes the frame's texts not yet shown (in graphics mode), then flushes.
  void flush() override;

  void graphics_entered() override { shown_.clear(); }
  void graphics_left() override { show_texts(); }

 private:
  void show_texts();
  void put(std::string_view bytes);

  ByteSink& out_;
  ByteSink& err_;
  bool utf8_;
  const graphics::Graphics* gfx_ = nullptr;
  std::vector<graphics::DrawnText> shown_;  // the frame's texts written so far
  bool line_open_ = false;                  // the last byte written was not "\n"
};

}  // namespace mathsol
