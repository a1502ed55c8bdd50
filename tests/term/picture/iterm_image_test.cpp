/*
 * Wraps the PNG of a noise frame in the iTerm2 inline image sequence and checks the header, the
 * closing BEL and the base64 between them, down to the pixels.
 */
#include "term/picture/iterm_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "png_payload.h"
#include "term/picture/picture_fit.h"

namespace mathsol {
namespace {

using testing::from_base64;

TEST(ItermImage, CarriesAValidPngOfTheFrame) {
  graphics::Framebuffer fb = testing::noise_frame();
  std::vector<unsigned char> png = testing::png_of(fb);
  ASSERT_FALSE(png.empty());
  std::string out = iterm_image(png, PictureFit{640, 480, 64, 24});
  std::string head = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
                     ";width=64;height=24;preserveAspectRatio=1:";
  ASSERT_EQ(out.compare(0, head.size(), head), 0);
  ASSERT_EQ(out.back(), '\a');
  // The payload ends one character early because the last one is the BEL.
  auto decoded =
      from_base64(std::string_view(out).substr(head.size(), out.size() - head.size() - 1));
  EXPECT_EQ(decoded, png);
  testing::expect_png_of(decoded, fb);
}

}  // namespace
}  // namespace mathsol
