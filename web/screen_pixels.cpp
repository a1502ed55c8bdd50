/*
 * Paints either the text screen or the graphics frame into one shared RGBA buffer, and only on a
 * change. draw_text and draw_frame each compare with a record of their last drawing, resize the
 * buffer, fill it through put, then reset the other's record, so that a change of mode forces a
 * full redraw.
 */
#include "web/screen_pixels.h"

namespace mathsol::web {

namespace {

using graphics::Glyph8x16;
using graphics::kPalette;
using graphics::kTextGlyphHeight;
using graphics::kTextGlyphWidth;

}  // namespace

bool ScreenPixels::draw_text(const TextScreen& screen) {
  // A text screen's version counts every change of it; after a frame, or for
  // another screen (give each screen its own ScreenPixels), it is drawn anew.
  if (text_drawn_ && screen.version() == text_version_ && width_ == kTextWidth) return false;
  resize(kTextWidth, kTextHeight);
  for (int row = 0; row < TextScreen::kRows; ++row)
    for (int column = 0; column < TextScreen::kColumns; ++column)
      draw_cell(row, column, screen.at(row, column));
  text_drawn_ = true;
  text_version_ = screen.version();
  frame_drawn_.clear();
  return true;
}

bool ScreenPixels::draw_frame(const graphics::Framebuffer& frame,
                              const graphics::Palette& palette) {
  // The palette counts too: a new one changes the colours of the same pixels.
  if (frame.pixels() == frame_drawn_ && palette == palette_drawn_) return false;
  resize(graphics::Framebuffer::kWidth, graphics::Framebuffer::kHeight);
  const std::vector<std::uint8_t>& pixels = frame.pixels();
  for (int y = 0; y < height_; ++y)
    for (int x = 0; x < width_; ++x) put(x, y, palette[pixels[y * width_ + x] & 15]);
  frame_drawn_ = pixels;
  palette_drawn_ = palette;
  text_drawn_ = false;
  return true;
}

void ScreenPixels::resize(int width, int height) {
  // put works out its offsets from width_, so resize must come before drawing.
  width_ = width;
  height_ = height;
  rgba_.resize(static_cast<std::size_t>(width) * height * 4);
}

void ScreenPixels::put(int x, int y, const graphics::Rgb& colour) {
  // At width 640, the pixel at x 3, y 2 starts at byte (2 * 640 + 3) * 4 = 5132.
  std::uint8_t* p = &rgba_[(static_cast<std::size_t>(y) * width_ + x) * 4];
  p[0] = colour.r;
  p[1] = colour.g;
  p[2] = colour.b;
  p[3] = 255;
}

void ScreenPixels::draw_cell(int row, int column, unsigned char byte) {
  const Glyph8x16& glyph = font_[byte];
  int left = column * kTextGlyphWidth;
  int top = row * kTextGlyphHeight;
  for (int y = 0; y < kTextGlyphHeight; ++y)
    for (int x = 0; x < kTextGlyphWidth; ++x) {
      // Bit 7 is the leftmost pixel, so x = 2 tests 0x20.
      bool on = glyph[y] & (0x80 >> x);
      put(left + x, top + y, kPalette[on ? kTextColour : kBackgroundColour]);
    }
}

}  // namespace mathsol::web
