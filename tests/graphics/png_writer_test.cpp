// The framebuffer as PNG: decoded again, every pixel has its palette colour.

#include "graphics/png_writer.h"

#include <gtest/gtest.h>
#include <png.h>

#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

/// The RGB pixels of a PNG image, read with libpng's simple reader.
bool decode_rgb(const std::vector<unsigned char>& png_bytes, std::vector<unsigned char>& rgb,
                int& width, int& height) {
  png_image image{};
  // libpng checks the version before it reads anything, so it must be set first.
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_memory(&image, png_bytes.data(), png_bytes.size())) return false;
  // Set after the header is read, because that call fills in the file's own format; this asks for
  // conversion to three bytes a pixel. PNG_IMAGE_SIZE depends on it, giving 640 * 480 * 3 = 921600
  // bytes for a full screen.
  image.format = PNG_FORMAT_RGB;
  width = static_cast<int>(image.width);
  height = static_cast<int>(image.height);
  rgb.resize(PNG_IMAGE_SIZE(image));
  // A row stride of 0 means rows packed without padding, which the pixel index in the test below
  // relies on.
  return png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr) != 0;
}

Framebuffer every_colour() {
  Framebuffer fb;
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    for (int x = 0; x < Framebuffer::kWidth; ++x)
      fb.set(x, y, static_cast<std::uint8_t>((x / 7 + y / 5) & 15));
  return fb;
}

TEST(PngWriter, EncodesEveryPixelInItsPaletteColour) {
  Framebuffer fb = every_colour();
  std::vector<unsigned char> png;
  std::string err;
  ASSERT_TRUE(encode_png(fb, png, &err)) << err;
  std::vector<unsigned char> rgb;
  int w = 0, h = 0;
  ASSERT_TRUE(decode_rgb(png, rgb, w, h));
  ASSERT_EQ(w, 640);
  ASSERT_EQ(h, 480);
  int wrong = 0;
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const Rgb& c = kPalette[fb.at(x, y)];
      const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * w + x)];
      // Adds at most 1 per pixel, so one check after the loops replaces some 300,000 separate
      // ones.
      wrong += p[0] != c.r || p[1] != c.g || p[2] != c.b;
    }
  }
  EXPECT_EQ(wrong, 0);
}

TEST(PngWriter, WritesTheSameBytesToAFileAndSaysWhenItCannot) {
  TempDir dir;
  Framebuffer fb = every_colour();
  std::vector<unsigned char> png;
  ASSERT_TRUE(encode_png(fb, png, nullptr));
  std::string err;
  ASSERT_TRUE(write_png(fb, dir.path() / "screen.png", &err)) << err;
  EXPECT_EQ(read_bytes(dir.path() / "screen.png"), png);
  // The parent folder does not exist, so the file cannot be opened for writing.
  EXPECT_FALSE(write_png(fb, dir.path() / "no such folder" / "screen.png", &err));
  EXPECT_NE(err, "");
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
