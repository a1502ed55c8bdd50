#include "term/picture/picture_fit.h"

#include <gtest/gtest.h>

#include <string>

namespace mathsol {
namespace {

TEST(PictureFit, ScalesToTheTerminalARowShortOfTheBottom) {
  struct Case {
    TerminalSize size;
    int width, height, columns, rows;
    bool full_size;
  } cases[] = {
      // 10x20 cells: 24 rows of 20 pixels leave 480, exactly the frame.
      {{25, 80, 800, 500}, 640, 480, 64, 24, true},
      // A wide, tall terminal: twice the frame.
      {{60, 128, 1280, 1200}, 1280, 960, 128, 48, true},
      // Not told the pixel size: cells of 8x16 are assumed.
      {{25, 80, 0, 0}, 512, 384, 64, 24, false},
      // A small xterm (6x13 cells): scaled down, the height a whole number of bands.
      {{24, 80, 480, 312}, 398, 294, 67, 23, false},
      // 80x24 of 10x20 cells: 460 pixel rows, a few short of the frame's 480.
      {{24, 80, 800, 480}, 613, 456, 62, 23, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows));
    PictureFit fit = fit_picture(c.size, 640, 480);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.columns, c.columns);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_TRUE(fit.usable());
    EXPECT_EQ(fit.full_size(), c.full_size);
    EXPECT_EQ(fit.height % 6, 0);
  }
  EXPECT_FALSE(fit_picture({1, 80, 800, 20}, 640, 480).usable());
  EXPECT_FALSE(fit_picture({3, 1, 0, 0}, 640, 480).usable());
}

TEST(PictureFit, WithinTheLimitAndCentred) {
  struct Case {
    TerminalSize size;
    PictureLimit limit;
    int width, height, columns, rows, top, left;
  } cases[] = {
      // A maximised xterm (10x20 cells): 1573x1180 of room, 1000x1000 taken.
      {{60, 160, 1600, 1200}, {1000, 1000}, 1000, 750, 100, 38, 10, 30},
      // A limit told, tighter in height.
      {{60, 160, 1600, 1200}, {2000, 480}, 640, 480, 64, 24, 17, 48},
      // No limit: the room decides; centred across the width left over.
      {{25, 100, 1000, 500}, {}, 640, 480, 64, 24, 0, 18},
      // A limit larger than the room changes nothing.
      {{25, 80, 800, 500}, {4096, 4096}, 640, 480, 64, 24, 0, 8},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows));
    PictureFit fit = fit_picture(c.size, 640, 480, c.limit);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.columns, c.columns);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_EQ(fit.top, c.top);
    EXPECT_EQ(fit.left, c.left);
  }
}

}  // namespace
}  // namespace mathsol
