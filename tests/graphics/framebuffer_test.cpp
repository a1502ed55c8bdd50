// Pixels and lines of the framebuffer.

#include "graphics/framebuffer.h"

#include <gtest/gtest.h>

#include <climits>
#include <cmath>
#include <cstdlib>

#include "graphics_test_support.h"

namespace mathsol::graphics::gfxtest {
namespace {

TEST(Framebuffer, PixelsOffTheScreenAreIgnoredAndReadAsBlank) {
  Framebuffer fb;
  fb.set(-1, 0, 4);
  fb.set(640, 0, 4);
  fb.set(0, 480, 4);
  fb.set(639, 479, 20);  // the low four bits
  EXPECT_EQ(colour_counts(fb)[4], 1);
  EXPECT_EQ(fb.at(639, 479), 4);
  EXPECT_EQ(fb.at(-1, 0), 0);
  EXPECT_EQ(fb.at(0, INT_MAX), 0);
  EXPECT_EQ(fb.dump(637, 478, 4, 2), "....\n..4.\n");
}

// In every direction: both ends drawn, one pixel for each step along the longer
// axis, and every pixel within half a pixel of the true line.
TEST(Framebuffer, LinesJoinTheirEndsInEveryDirection) {
  const int ends[][2] = {{30, 0},  {30, 7},  {7, 30},   {0, 30},   {-7, 30},
                         {-30, 7}, {-30, 0}, {-30, -7}, {-7, -30}, {0, -30},
                         {7, -30}, {30, -7}, {0, 0},    {20, 20},  {-20, 20}};
  for (const auto& e : ends) {
    SCOPED_TRACE(::testing::Message() << e[0] << "," << e[1]);
    Framebuffer fb;
    int x0 = 100, y0 = 100, x1 = x0 + e[0], y1 = y0 + e[1];
    fb.line(x0, y0, x1, y1, 9);
    EXPECT_EQ(fb.at(x0, y0), 9);
    EXPECT_EQ(fb.at(x1, y1), 9);
    EXPECT_EQ(colour_counts(fb)[9], std::max(std::abs(e[0]), std::abs(e[1])) + 1);
    double len = std::hypot(e[0], e[1]);
    if (len == 0) continue;
    for (int y = 60; y < 140; ++y) {
      for (int x = 60; x < 140; ++x) {
        if (!fb.at(x, y)) continue;
        EXPECT_LE(std::abs((x - x0) * e[1] - (y - y0) * e[0]) / len, 0.75) << x << "," << y;
      }
    }
  }
}

TEST(Framebuffer, LinesAreClippedToTheScreen) {
  Framebuffer fb;
  fb.line(-10, 5, 10, 5, 2);
  EXPECT_EQ(colour_counts(fb)[2], 11);
  fb.line(-100, -100, -1, 400, 3);      // wholly left of the screen
  fb.line(700, 10, 900, 470, 3);        // wholly right of it
  fb.line(INT_MIN, 0, INT_MIN, 10, 3);  // far away, and no overflow
  EXPECT_EQ(colour_counts(fb)[3], 0);
  fb.line(-1000, 240, 1639, 240, 5);  // across the whole screen
  EXPECT_EQ(colour_counts(fb)[5], 640);
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
