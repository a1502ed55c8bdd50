#include "term/picture/sixel_image.h"

#include <gtest/gtest.h>

#include "sixel_decoder.h"

namespace mathsol {
namespace {

using graphics::Framebuffer;
using graphics::kPalette;

/// Every colour, in runs of several lengths, so that runs and bands both show.
Framebuffer pattern() {
  Framebuffer fb;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x)
      fb.set(x, y, static_cast<std::uint8_t>((x / (1 + y % 7) + y / 5) % 16));
  return fb;
}

/// The palette index nearest to a decoded colour (sixel colours are percentages).
int nearest(const graphics::Rgb& c) {
  int best = 0, best_d = 1 << 30;
  for (int i = 0; i < 16; ++i) {
    int dr = c.r - kPalette[i].r, dg = c.g - kPalette[i].g, db = c.b - kPalette[i].b;
    int d = dr * dr + dg * dg + db * db;
    if (d < best_d) best = i, best_d = d;
  }
  EXPECT_LE(best_d, 3 * 4) << "not a palette colour";
  return best;
}

TEST(SixelImage, DecodesBackToTheFrame) {
  Framebuffer fb = pattern();
  struct Case {
    int width, height;
  } cases[] = {{640, 480}, {1280, 960}, {500, 372}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::string bytes;
    ASSERT_TRUE(encode_sixel(fb, kPalette, c.width, c.height, bytes, nullptr));
    auto pic = testing::decode_sixel(bytes);
    ASSERT_TRUE(pic);
    EXPECT_EQ(pic->width, c.width);
    EXPECT_EQ(pic->height, c.height);
    EXPECT_LE(pic->registers_defined, 16);
    int wrong = 0;
    for (int y = 0; y < c.height; ++y)
      for (int x = 0; x < c.width; ++x) {
        std::size_t at = static_cast<std::size_t>(y) * c.width + x;
        int expected = fb.at(x * 640 / c.width, y * 480 / c.height);
        // Colour 0 may be left to the background; every other pixel is drawn.
        int got = pic->drawn[at] ? nearest(pic->pixels[at]) : 0;
        if (got != expected && ++wrong < 5) ADD_FAILURE() << "pixel " << x << "," << y;
      }
    EXPECT_EQ(wrong, 0);
  }
}

TEST(SixelImage, RefusesSizesOutOfRange) {
  Framebuffer fb;
  std::string bytes, err;
  EXPECT_FALSE(encode_sixel(fb, kPalette, 0, 480, bytes, &err));
  EXPECT_FALSE(encode_sixel(fb, kPalette, 640, 100000, bytes, &err));
  EXPECT_FALSE(err.empty());
}

}  // namespace
}  // namespace mathsol
