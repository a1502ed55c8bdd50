/*
 * Splits the output of kitty_image back into its escape sequences, checks the keys of each piece
 * and joins the payloads, which must decode to the original PNG and its pixels.
 */
#include "term/picture/kitty_image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "png_payload.h"
#include "term/picture/base64.h"
#include "term/picture/picture_fit.h"

namespace mathsol {
namespace {

using testing::from_base64;

TEST(KittyImage, PiecesCarryAValidPngOfTheFrame) {
  graphics::Framebuffer fb = testing::noise_frame();
  std::vector<unsigned char> png = testing::png_of(fb);
  ASSERT_FALSE(png.empty());
  PictureFit fit{800, 600, 80, 24};
  std::string out = kitty_image(png, fit);
  // Pieces: ESC _ G keys ; payload ESC \, the first with the placement's keys.
  std::string payload;
  std::vector<std::string> keys;
  for (std::size_t at = 0; at < out.size();) {
    ASSERT_EQ(out.compare(at, 3, "\x1b_G"), 0) << at;
    auto semi = out.find(';', at);
    auto end = out.find("\x1b\\", at);
    ASSERT_NE(end, std::string::npos);
    keys.push_back(out.substr(at + 3, semi - at - 3));
    std::string piece = out.substr(semi + 1, end - semi - 1);
    EXPECT_LE(piece.size(), 4096u);
    payload += piece;
    at = end + 2;
  }
  // The first and last pieces must differ, as one is expected to say m=1 and the other m=0.
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys.front(), "a=T,f=100,q=2,C=1,c=80,r=24,m=1");
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) EXPECT_EQ(keys[i], "m=1");
  EXPECT_EQ(keys.back(), "m=0");
  EXPECT_EQ(from_base64(payload), png);
  testing::expect_png_of(from_base64(payload), fb);
  // Bound by the height, the cells all the same; a small PNG takes one piece.
  fit = PictureFit{560, 420, 70, 21};
  // Position 3 is right after ESC _ G, so the keys must open the sequence.
  EXPECT_EQ(kitty_image(png, fit).find("a=T,f=100,q=2,C=1,c=70,r=21,"), 3u);
  // Thirty bytes make 40 base64 characters, well under the 4096 of a piece.
  std::vector<unsigned char> small(png.begin(), png.begin() + 30);
  EXPECT_EQ(
      kitty_image(small, fit), "\x1b_Ga=T,f=100,q=2,C=1,c=70,r=21,m=0;" + [&] {
        std::string b;
        append_base64(small, b);
        return b;
      }() + "\x1b\\");
}

}  // namespace
}  // namespace mathsol
