#include "web/page_text.h"

#include <gtest/gtest.h>

#include "graphics/graphics_test_support.h"
#include "shell/shell.h"
#include "web/web_machine.h"
#include "web_test_support.h"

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

// Without a driver the page tells the PC's graphics error and then, as the other
// faces do on standard error, which file was wanted and where it was sought.
TEST(PageText, AStopWithoutADriverNamesTheFileItWanted) {
  graphics::gfxtest::TestDrive drive(/*with_driver=*/false);
  graphics::gfxtest::CurrentDirectory cwd(drive.elsewhere());
  testing::ScriptedWaiter waiter({' '});
  WebMachine machine(drive.drive_c(), waiter);
  Stop stop = machine.run(run_mathsol);
  EXPECT_EQ(stop.status(), 255);
  std::string text = ending_text(stop);
  EXPECT_EQ(text.rfind("\nBGI Error: Graphics not initialized (use 'initgraph')\n\nmathsol: ", 0),
            0u)
      << text;
  EXPECT_NE(text.find(graphics::Graphics::kDriverFile), std::string::npos) << text;
  EXPECT_NE(text.find(drive.bgi().string()), std::string::npos) << text;
  EXPECT_EQ(text.back(), '\n');
}

}  // namespace
}  // namespace mathsol::web
