#include "term/plain/plain_output.h"

#include <gtest/gtest.h>

#include "console/memory_streams.h"
#include "support.h"

namespace mathsol {
namespace {

struct Plain {
  explicit Plain(bool utf8) : output(out, err, utf8) {}
  StringSink out, err;
  PlainOutput output;
};

/// The plain output showing a graphics layer, in graphics mode.
struct PlainGraphics : Plain {
  PlainGraphics() : Plain(true) { enter(); }
  void enter() { gfx.initgraph(driver, mode, "c:\\tc\\bgi"); }
  graphics::Graphics gfx{testing::test_drive_c()};
  GraphicsShown shown{gfx, output};
  Integer driver = 0, mode = 0;
};

TEST(PlainOutput, GlyphsAsTheLocaleShowsThem) {
  struct Case {
    bool utf8;
    std::string printed, shown;
  } cases[] = {
      {true, "a\tb\r\n\b\a", "a\tb\r\n\b\a"},  // a teletype's own controls pass
      {true, "\xC9\xCD\xBB \x82 \x01", "\u2554\u2550\u2557 \u00E9 \u263A"},
      {false, "\xC9\xCD\xBB \x82 \x01", "+=+ e o"},
      {false, std::string("\0\xFF\xB2\xE3", 4), "  #p"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.printed);
    Plain p(c.utf8);
    p.output.write(c.printed);
    EXPECT_EQ(p.out.text, c.shown);
  }
}

TEST(PlainOutput, AClearIsABlankLineAndErrorsComeAfterWhatWasPrinted) {
  Plain p(true);
  p.output.clear_screen();
  p.output.write("menu");
  p.output.clear_screen();
  p.output.write("next\n");
  p.output.clear_screen();
  EXPECT_EQ(p.out.text, "\nmenu\n\nnext\n\n");
  p.output.write_error("Divide error\n");
  EXPECT_EQ(p.err.text, "Divide error\n");
}

TEST(PlainOutput, TheFramesTextsOnceEachTopToBottomAtAWait) {
  PlainGraphics p;
  graphics::Graphics& gfx = p.gfx;
  ASSERT_TRUE(gfx.active());
  p.output.write("before");
  gfx.outtextxy(80, 200, "lower");
  gfx.outtextxy(16, 100, "upper");
  p.output.flush();  // the keyboard is about to wait
  EXPECT_EQ(p.out.text, "before\n  upper\n          lower\n");
  p.output.flush();
  gfx.outtextxy(0, 300, "later");
  gfx.closegraph();  // what is left is written as graphics mode ends
  EXPECT_EQ(p.out.text, "before\n  upper\n          lower\nlater\n");
  // Entered anew: the same texts are a new screen, written again.
  p.enter();
  gfx.outtextxy(16, 100, "upper");
  p.output.flush();
  EXPECT_EQ(p.out.text, "before\n  upper\n          lower\nlater\n  upper\n");
}

// A large text of the stroked font, centred on its point, is a line centred on
// the same column, not one that starts where its wide letters start.
TEST(PlainOutput, ALargeCentredTextIsCentredAsItStands) {
  PlainGraphics p;
  graphics::Graphics& gfx = p.gfx;
  gfx.settextjustify(1, 1);
  gfx.settextstyle(4, 0, 4);
  gfx.outtextxy(319, 239, "Mr.Dorin Vell Kast");
  ASSERT_GT(gfx.texts().front().width, 18 * 8 * 2);  // far wider than its characters
  gfx.closegraph();
  // Column 39 is the middle: the 18 characters from column 30.
  EXPECT_EQ(p.out.text, std::string(30, ' ') + "Mr.Dorin Vell Kast\n");
}

}  // namespace
}  // namespace mathsol
