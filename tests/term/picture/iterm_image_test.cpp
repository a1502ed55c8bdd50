#include "term/picture/iterm_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "graphics/png_writer.h"
#include "png_payload.h"
#include "term/picture/picture_fit.h"

namespace mathsol {
namespace {

using graphics::Framebuffer;
using testing::expect_png_of;
using testing::from_base64;
using testing::noise_frame;

TEST(ItermImage, CarriesAValidPngOfTheFrame) {
  Framebuffer fb = noise_frame();
  std::vector<unsigned char> png;
  ASSERT_TRUE(graphics::encode_png(fb, png, nullptr));
  std::string out = iterm_image(png, PictureFit{640, 480, 64, 24, false});
  std::string head = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
                     ";width=64;height=24;preserveAspectRatio=1:";
  ASSERT_EQ(out.compare(0, head.size(), head), 0);
  ASSERT_EQ(out.back(), '\a');
  auto decoded =
      from_base64(std::string_view(out).substr(head.size(), out.size() - head.size() - 1));
  EXPECT_EQ(decoded, png);
  expect_png_of(decoded, fb);
}

}  // namespace
}  // namespace mathsol
