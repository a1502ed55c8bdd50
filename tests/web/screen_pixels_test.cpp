/*
 * Draws text screens and graphics frames into ScreenPixels and compares the RGBA bytes with
 * palette colours. Each draw call returns whether it had to redraw, and the tests check that
 * result along with the picture's size and single pixels read through pixel().
 */
#include "web/screen_pixels.h"

#include <gtest/gtest.h>

#include "graphics/palette.h"

namespace mathsol::web {
namespace {

using graphics::kPalette;
using graphics::Rgb;
using graphics::TextFont;

Rgb pixel(const ScreenPixels& p, int x, int y) {
  // Rows run top to bottom with 4 bytes per pixel: in a 640-wide picture, pixel (10, 20) starts at
  // byte (20 * 640 + 10) * 4 = 51240.
  const std::uint8_t* at = &p.rgba()[(static_cast<std::size_t>(y) * p.width() + x) * 4];
  EXPECT_EQ(at[3], 255) << x << "," << y;
  return {at[0], at[1], at[2]};
}

TextFont test_font() {
  TextFont font{};
  // One byte per scan line, top first, bit 7 leftmost. The rows are not symmetrical, so a mirrored
  // or shifted glyph cannot match.
  font['A'] = {0x80, 0x40, 0x20, 0x10, 0x08, 0x04, 0x02, 0x01,
               0xFF, 0x00, 0xF0, 0x0F, 0xAA, 0x55, 0x81, 0x18};
  return font;
}

TEST(ScreenPixels, DrawsTheTextScreenInTheFontLightGreyOnBlack) {
  TextFont font = test_font();
  ScreenPixels pixels(font);
  TextScreen screen;
  // The last column and the last row: no off-by-one at the edges.
  screen.move_cursor(23, 79);
  screen.put('A');
  screen.move_cursor(24, 0);
  screen.put('A');
  screen.move_cursor(1, 2);
  screen.put('A');
  ASSERT_TRUE(pixels.draw_text(screen));
  ASSERT_EQ(pixels.width(), 640);
  ASSERT_EQ(pixels.height(), 400);
  for (auto [row, column] : {std::pair{1, 2}, std::pair{23, 79}, std::pair{24, 0}})
    for (int y = 0; y < 16; ++y)
      for (int x = 0; x < 8; ++x) {
        // For y = 1 the byte is 0x40, so only x = 1 takes palette entry 7; the other seven pixels
        // take entry 0.
        bool on = font['A'][y] & (0x80 >> x);
        ASSERT_EQ(pixel(pixels, column * 8 + x, row * 16 + y), kPalette[on ? 7 : 0])
            << row << "," << column << " pixel " << x << "," << y;
      }
  // A blank cell beside it is black.
  EXPECT_EQ(pixel(pixels, 3 * 8 + 4, 16 + 4), kPalette[0]);
}

TEST(ScreenPixels, RedrawsOnlyWhatChangedAndSwitchesBetweenModes) {
  TextFont font = test_font();
  ScreenPixels pixels(font);
  TextScreen screen;
  EXPECT_TRUE(pixels.draw_text(screen));
  EXPECT_FALSE(pixels.draw_text(screen));
  screen.put('A');
  EXPECT_TRUE(pixels.draw_text(screen));

  graphics::Framebuffer frame;
  frame.set(639, 479, 4);
  frame.set(10, 20, 14);
  ASSERT_TRUE(pixels.draw_frame(frame, kPalette));
  ASSERT_EQ(pixels.width(), 640);
  ASSERT_EQ(pixels.height(), 480);
  EXPECT_EQ(pixel(pixels, 639, 479), kPalette[4]);
  EXPECT_EQ(pixel(pixels, 10, 20), kPalette[14]);
  EXPECT_EQ(pixel(pixels, 0, 0), kPalette[0]);
  EXPECT_FALSE(pixels.draw_frame(frame, kPalette));
  // Another palette is another picture.
  graphics::Palette grey = kPalette;
  // The frame itself is untouched, so a true result can only come from the changed palette.
  grey[14] = {1, 2, 3};
  ASSERT_TRUE(pixels.draw_frame(frame, grey));
  EXPECT_EQ(pixel(pixels, 10, 20), (Rgb{1, 2, 3}));
  // Back in text mode the unchanged text screen is drawn again.
  EXPECT_TRUE(pixels.draw_text(screen));
  EXPECT_EQ(pixels.height(), 400);
}

}  // namespace
}  // namespace mathsol::web
