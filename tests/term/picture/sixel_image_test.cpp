#include "term/picture/sixel_image.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cstdlib>

#include "sixel_decoder.h"

namespace mathsol {
namespace {

using graphics::Framebuffer;
using graphics::kPalette;
using graphics::Palette;

/// Every colour, in runs of several lengths, so that runs and bands both show.
Framebuffer pattern() {
  Framebuffer fb;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x)
      fb.set(x, y, static_cast<std::uint8_t>((x / (1 + y % 7) + y / 5) % 16));
  return fb;
}

/// Wide stripes: runs of 400 and 240 frame pixels, far over 255 once scaled.
Framebuffer long_runs() {
  Framebuffer fb;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x)
      fb.set(x, y, static_cast<std::uint8_t>(x < 400 ? y / 3 % 16 : 15 - y / 3 % 16));
  return fb;
}

/// The palette index of a decoded colour, within the rounding of sixel's
/// percentages; -1 for a colour not in the palette.
int palette_index(const Palette& palette, const graphics::Rgb& c) {
  for (int i = 0; i < 16; ++i)
    if (std::abs(c.r - palette[i].r) <= 2 && std::abs(c.g - palette[i].g) <= 2 &&
        std::abs(c.b - palette[i].b) <= 2)
      return i;
  return -1;
}

/// The largest '!' repeat count in a sixel string.
int longest_repeat(const std::string& bytes) {
  int longest = 0;
  for (std::size_t i = 0; i < bytes.size(); ++i) {
    if (bytes[i] != '!') continue;
    int n = 0;
    while (i + 1 < bytes.size() && std::isdigit(static_cast<unsigned char>(bytes[i + 1])))
      n = n * 10 + (bytes[++i] - '0');
    longest = std::max(longest, n);
  }
  return longest;
}

/// Encodes, decodes and compares every pixel with the frame's nearest one
/// (-1: not a palette colour, -2: not drawn).
void expect_decodes_to_frame(const Framebuffer& fb, const Palette& palette, int width, int height) {
  SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
  std::string bytes;
  ASSERT_TRUE(encode_sixel(fb, palette, width, height, bytes, nullptr));
  auto pic = testing::decode_sixel(bytes);
  ASSERT_TRUE(pic);
  EXPECT_EQ(pic->width, width);
  EXPECT_EQ(pic->height, height);
  // Nothing drawn past the picture (the last band's rows below it stay empty).
  EXPECT_EQ(pic->drawn_width, width);
  EXPECT_EQ(pic->drawn_height, height);
  EXPECT_EQ(pic->registers_defined, 16);
  EXPECT_EQ(pic->overdrawn, 0);
  EXPECT_LE(longest_repeat(bytes), 255);
  int wrong = 0;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      std::size_t at = static_cast<std::size_t>(y) * width + x;
      int expected = fb.at(static_cast<int>(static_cast<long long>(x) * 640 / width),
                           static_cast<int>(static_cast<long long>(y) * 480 / height));
      // Every pixel is drawn, colour 0 too: the terminal's background never shows.
      int got = pic->drawn[at] ? palette_index(palette, pic->pixels[at]) : -2;
      if (got != expected && ++wrong < 5)
        ADD_FAILURE() << "pixel " << x << "," << y << ": " << got << " for " << expected;
    }
  EXPECT_EQ(wrong, 0);
}

TEST(SixelImage, DecodesBackToTheFrame) {
  struct Case {
    int width, height;
  } cases[] = {
      {640, 480},    // scale 1
      {1280, 960},   // scale 2
      {1920, 1440},  // scale 3
      {641, 479},    // a column repeated here and there, a row dropped
      {500, 372},    // smaller than the frame; 372 rows end in a short band
      {643, 485},    // 485 rows: the last band has one row
      {7, 5},        // fewer rows than a band
      {1, 1},
  };
  Framebuffer fb = pattern();
  for (const auto& c : cases) expect_decodes_to_frame(fb, kPalette, c.width, c.height);
}

TEST(SixelImage, SplitsRunsLongerThan255) {
  Framebuffer fb = long_runs();
  for (int width : {640, 1920, 8192}) expect_decodes_to_frame(fb, kPalette, width, 12);
  expect_decodes_to_frame(fb, kPalette, 1920, 1440);
}

TEST(SixelImage, RegistersCarryTheGivenPalette) {
  Palette palette;
  for (int i = 0; i < 16; ++i)
    palette[i] = {static_cast<std::uint8_t>(i * 17), static_cast<std::uint8_t>(255 - i * 13),
                  static_cast<std::uint8_t>(i % 4 * 80)};
  expect_decodes_to_frame(pattern(), palette, 640, 480);
}

TEST(SixelImage, LeavesOutColoursAbsentFromABand) {
  Framebuffer fb;
  for (int y = 0; y < 240; ++y)  // bands of colour 9 above, of 0 below
    for (int x = 0; x < Framebuffer::kWidth; ++x) fb.set(x, y, 9);
  std::string bytes;
  ASSERT_TRUE(encode_sixel(fb, kPalette, 640, 480, bytes, nullptr));
  // 16 register definitions, then one colour selection per band: 80 bands.
  std::size_t selections = std::count(bytes.begin(), bytes.end(), '#');
  EXPECT_EQ(selections, 16u + 80u);
  EXPECT_EQ(std::count(bytes.begin(), bytes.end(), '$'), 0);
}

TEST(SixelImage, SizeLimits) {
  Framebuffer fb = pattern();
  struct Case {
    int width, height;
  } refused[] = {{0, 480}, {640, 0}, {-1, 480}, {8193, 6}, {6, 8193}, {640, 100000}};
  for (const auto& c : refused) {
    SCOPED_TRACE(std::to_string(c.width) + "x" + std::to_string(c.height));
    std::string bytes = "before", err;
    EXPECT_FALSE(encode_sixel(fb, kPalette, c.width, c.height, bytes, &err));
    EXPECT_EQ(bytes, "before");
    EXPECT_FALSE(err.empty());
  }
  expect_decodes_to_frame(fb, kPalette, 8192, 6);
  expect_decodes_to_frame(fb, kPalette, 6, 8192);
}

TEST(SixelImage, AppendsToWhatIsThere) {
  std::string bytes = "ab";
  ASSERT_TRUE(encode_sixel(pattern(), kPalette, 64, 48, bytes, nullptr));
  EXPECT_EQ(bytes.substr(0, 4), "ab\x1bP");
  EXPECT_TRUE(testing::decode_sixel(std::string_view(bytes).substr(2)));
}

}  // namespace
}  // namespace mathsol
