/*
 * Checks that window_size() cuts oversized grids to the maxima, shrinking the pixel size in step,
 * and that zero rows or columns give no size.
 */
#include "term/session/window_size.h"

#include <gtest/gtest.h>

namespace mathsol {
namespace {

TEST(WindowSize, ClampedWithTheCellSizeKept) {
  // In the last case a cell is 20000 / 2000 = 10 pixels wide and 20000 / 1000 = 20 high, so the
  // clamped pixels are the maxima times 10 and 20.
  struct Case {
    unsigned short rows, columns, width_px, height_px;
    int want_rows, want_columns, want_width_px, want_height_px;
  } cases[] = {
      {25, 80, 0, 0, 25, 80, 0, 0},              // as told
      {39, 101, 1010, 780, 39, 101, 1010, 780},  // pixels as told
      {40000, 40000, 0, 0, kMaxRows, kMaxColumns, 0, 0},
      {65535, 65535, 65535, 65535, kMaxRows, kMaxColumns, kMaxColumns, kMaxRows},
      {1000, 2000, 20000, 20000, kMaxRows, kMaxColumns, kMaxColumns * 10, kMaxRows * 20},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << c.rows << "x" << c.columns);
    struct winsize ws {};
    ws.ws_row = c.rows;
    ws.ws_col = c.columns;
    ws.ws_xpixel = c.width_px;
    ws.ws_ypixel = c.height_px;
    auto size = window_size(ws);
    // An empty result must end the test here, as the checks below dereference it.
    ASSERT_TRUE(size);
    EXPECT_EQ(size->rows, c.want_rows);
    EXPECT_EQ(size->columns, c.want_columns);
    EXPECT_EQ(size->width_px, c.want_width_px);
    EXPECT_EQ(size->height_px, c.want_height_px);
  }
}

TEST(WindowSize, NoRowsOrNoColumnsIsNoSize) {
  EXPECT_FALSE(window_size(winsize{0, 80, 0, 0}));
  EXPECT_FALSE(window_size(winsize{25, 0, 0, 0}));
}

}  // namespace
}  // namespace mathsol
