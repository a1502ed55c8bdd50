#pragma once
// What the page's canvas shows, as RGBA bytes: in text mode the 80x25 text screen
// in the PC's 8x16 font, light grey on black (640x400); in graphics mode the
// framebuffer pixel for pixel (640x480). The cursor is not drawn here: the page
// blinks it over the picture.

#include <cstdint>
#include <vector>

#include "console/text_screen.h"
#include "graphics/framebuffer.h"
#include "graphics/palette.h"
#include "graphics/text_font.h"

namespace mathsol::web {

class ScreenPixels {
 public:
  static constexpr int kTextWidth = TextScreen::kColumns * graphics::kTextGlyphWidth;
  static constexpr int kTextHeight = TextScreen::kRows * graphics::kTextGlyphHeight;
  /// The PC's text colours: light grey on black.
  static constexpr int kTextColour = 7;
  static constexpr int kBackgroundColour = 0;

  explicit ScreenPixels(const graphics::TextFont& font) : font_(font) {}

  /// Draws the text screen; false (and nothing redrawn) when it is what was drawn last.
  bool draw_text(const TextScreen& screen);
  /// Draws the frame; false (and nothing redrawn) when it is what was drawn last.
  bool draw_frame(const graphics::Framebuffer& frame, const graphics::Palette& palette);

  int width() const { return width_; }
  int height() const { return height_; }
  /// width() * height() pixels of 4 bytes, row by row.
  const std::vector<std::uint8_t>& rgba() const { return rgba_; }

 private:
  void resize(int width, int height);
  void put(int x, int y, const graphics::Rgb& colour);
  void draw_cell(int row, int column, unsigned char byte);

  const graphics::TextFont& font_;
  int width_ = 0;
  int height_ = 0;
  std::vector<std::uint8_t> rgba_;
  // What was drawn last, to skip a frame that nothing changed.
  bool text_drawn_ = false;
  std::uint64_t text_version_ = 0;
  std::vector<std::uint8_t> frame_drawn_;
  graphics::Palette palette_drawn_{};
};

}  // namespace mathsol::web
