/*
 * Makes test frames and their PNGs, and reads such PNGs back out of base64 to compare them with
 * the frame. A test passes noise_frame through png_of, lets the code under test wrap the result,
 * then hands the payload to from_base64 and expect_png_of.
 */
#include "png_payload.h"

#include <gtest/gtest.h>
#include <png.h>

#include <cstdint>

#include "base64_decoder.h"
#include "graphics/palette.h"
#include "graphics/png_writer.h"

namespace mathsol::testing {

using graphics::Framebuffer;
using graphics::kPalette;

std::vector<unsigned char> from_base64(std::string_view text) {
  std::vector<unsigned char> out;
  unsigned bits = 0;
  int have = 0;
  for (char c : text) {
    int v = base64_value(c);
    // Padding is skipped here too; the spare bits it leaves are never written.
    if (v < 0) continue;
    bits = bits << 6 | static_cast<unsigned>(v);
    have += 6;
    if (have >= 8) {
      have -= 8;
      out.push_back(static_cast<unsigned char>(bits >> have));
    }
  }
  return out;
}

// A fatal check in here returns from this helper only; the calling test goes on.
void expect_png_of(const std::vector<unsigned char>& png, const Framebuffer& fb) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_RGB;
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 480u);
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const auto& c = kPalette[fb.at(x, y)];
      const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * 640 + x)];
      wrong += p[0] != c.r || p[1] != c.g || p[2] != c.b;
    }
  EXPECT_EQ(wrong, 0);
}

Framebuffer noise_frame() {
  Framebuffer fb;
  std::uint32_t v = 12345;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      v = v * 1103515245 + 12345;
      // The top four bits give a palette index from 0 to 15.
      fb.set(x, y, static_cast<std::uint8_t>(v >> 28));
    }
  return fb;
}

std::vector<unsigned char> png_of(const Framebuffer& fb) {
  std::vector<unsigned char> png;
  // A failed encoding may leave bytes behind, so they are cleared to keep empty as the sign of
  // failure.
  if (!graphics::encode_png(fb, png, nullptr)) png.clear();
  return png;
}

}  // namespace mathsol::testing
