#include "web/page_text.h"

#include <gtest/gtest.h>

namespace mathsol::web {
namespace {

TEST(PageText, TheTextScreenAsTwentyFiveRowsOfUnicode) {
  TextScreen screen;
  screen.put("Total: \xDB\x82  \n");
  screen.put(std::string_view("\0x", 2));
  std::string text = screen_text(screen);
  std::string expected = "Total: \u2588\u00e9\n x\n";
  for (int r = 2; r < 25; ++r) expected += "\n";
  EXPECT_EQ(text, expected);
}

TEST(PageText, TheFrameAsItsTextsInTheOrderDrawn) {
  graphics::Graphics gfx(MATHSOL_TEST_DRIVE_C);
  Integer driver = 0, mode = 0;
  gfx.initgraph(driver, mode, "c:\\tc\\bgi");
  gfx.outtextxy(300, 400, "second \xDB");
  gfx.outtextxy(10, 10, "first");
  EXPECT_EQ(frame_text(gfx), "second \u2588\nfirst\n");
  gfx.initgraph(driver, mode, "c:\\tc\\bgi");
  EXPECT_EQ(frame_text(gfx), "");
}

}  // namespace
}  // namespace mathsol::web
