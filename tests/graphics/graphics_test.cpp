// The graphics operations on their own: the defaults of every initgraph, where a
// text's box goes for each justification, the graphics stop, where the data
// files are found, and that they are read only once.

#include "graphics/graphics.h"

#include <gtest/gtest.h>

#include <climits>
#include <functional>
#include <string>

#include "console/stop.h"
#include "graphics_test_support.h"
#include "pc/title_screens.h"

namespace mathsol::graphics::gfxtest {
namespace {

namespace fs = std::filesystem;

struct CountingObserver : GraphicsObserver {
  void graphics_entered() override { ++entered; }
  void graphics_left() override { ++left; }
  int entered = 0, left = 0;
};

/// initgraph with the program's directory; the driver and mode it reports.
std::pair<Integer, Integer> init(Graphics& gfx, std::string_view dir = kBgiDirectory) {
  Integer gd = 0, gm = 0;
  gfx.initgraph(gd, gm, dir);
  return {gd, gm};
}

const DrawnText& last_text(const Graphics& gfx) {
  static const DrawnText kNone;
  EXPECT_FALSE(gfx.texts().empty());
  return gfx.texts().empty() ? kNone : gfx.texts().back();
}

TEST(Graphics, InitgraphReportsTheDisplayAndItsSize) {
  Graphics gfx(build_drive_c());
  EXPECT_FALSE(gfx.active());
  auto [gd, gm] = init(gfx);
  EXPECT_TRUE(gfx.active());
  EXPECT_EQ(gd, Graphics::kDetectedDriver);
  EXPECT_EQ(gm, Graphics::kDetectedMode);
  EXPECT_EQ(gfx.getmaxx(), 639);
  EXPECT_EQ(gfx.getmaxy(), 479);
  EXPECT_EQ(gfx.palette(), kPalette);
  EXPECT_EQ(gfx.last_error(), "");
}

// Also an initgraph made while graphics mode is on starts afresh: a blank screen,
// no texts, colour 15, the 8x8 font at size 1, top-left placement.
TEST(Graphics, EveryInitgraphGivesABlankScreenAndTheDefaults) {
  Graphics gfx(build_drive_c());
  CountingObserver watch;
  gfx.set_observer(&watch);
  init(gfx);
  gfx.setcolor(4);
  gfx.settextjustify(1, 1);
  gfx.settextstyle(4, 0, 4);
  gfx.outtextxy(320, 240, "Changed");
  ASSERT_GT(colour_counts(gfx.frame())[4], 0);

  init(gfx);
  EXPECT_TRUE(gfx.texts().empty());
  EXPECT_EQ(colour_counts(gfx.frame())[0], 640L * 480);
  gfx.outtextxy(10, 20, "Hi");
  const DrawnText& t = last_text(gfx);
  EXPECT_EQ(t.colour, 15);
  EXPECT_EQ(t.font, 0);
  EXPECT_EQ(t.size, 1);
  EXPECT_EQ(t.left, 10);
  EXPECT_EQ(t.top, 20);
  EXPECT_EQ(t.width, 16);
  EXPECT_EQ(t.height, 8);
  Ink ink = ink_of(gfx.frame(), 15);
  EXPECT_GE(ink.left, 10);
  EXPECT_GE(ink.top, 20);
  EXPECT_LT(ink.right, 26);
  EXPECT_LT(ink.bottom, 28);
  // Graphics mode was entered once from text mode, and left once.
  EXPECT_EQ(watch.entered, 1);
  gfx.closegraph();
  gfx.restorecrtmode();
  EXPECT_FALSE(gfx.active());
  EXPECT_EQ(watch.left, 1);
}

// Texts go into the pixels when the frame is looked at: every look shows all that
// was drawn since the last initgraph, also after closegraph.
TEST(Graphics, FrameShowsEverythingDrawnSinceInitgraph) {
  Graphics gfx(build_drive_c());
  init(gfx);
  gfx.setcolor(2);
  gfx.outtextxy(0, 0, "A");
  long first = colour_counts(gfx.frame())[2];
  EXPECT_GT(first, 0);
  gfx.outtextxy(100, 0, "A");
  gfx.settextstyle(4, 0, 2);
  gfx.setcolor(5);
  gfx.outtextxy(200, 200, "Gothic");
  gfx.closegraph();
  EXPECT_EQ(colour_counts(gfx.frame())[2], 2 * first);
  EXPECT_GT(colour_counts(gfx.frame())[5], 0);
  init(gfx);
  EXPECT_EQ(colour_counts(gfx.frame())[0], 640L * 480);
}

TEST(Graphics, JustificationPlacesTheBoxAgainstThePoint) {
  struct Case {
    int horizontal, vertical;
    int left, top;  // of "AB" at size 2 (32x16) drawn at (100, 100)
  };
  const Case cases[] = {
      {0, 2, 100, 100},  // the default: top-left corner at the point
      {1, 1, 84, 92},    // centred both ways
      {2, 0, 68, 84},    // bottom-right corner at the point
      {0, 1, 100, 92},  {1, 2, 84, 100},
      {3, 1, 100, 92},   // a horizontal value out of range keeps the last one (0)
      {1, -1, 84, 100},  // a vertical one likewise (2)
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << c.horizontal << "," << c.vertical);
    Graphics gfx(build_drive_c());
    init(gfx);
    gfx.settextstyle(0, 0, 2);
    gfx.settextjustify(c.horizontal, c.vertical);
    gfx.outtextxy(100, 100, "AB");
    const DrawnText& t = last_text(gfx);
    EXPECT_EQ(t.left, c.left);
    EXPECT_EQ(t.top, c.top);
    Ink ink = ink_of(gfx.frame(), 15);
    EXPECT_GE(ink.left, c.left);
    EXPECT_GE(ink.top, c.top);
    EXPECT_LT(ink.right, c.left + 32);
    EXPECT_LT(ink.bottom, c.top + 16);
    EXPECT_LE(ink.left, c.left + 2);  // 'A' starts in its glyph's third column
  }
}

TEST(Graphics, StyleAndColourValuesAreHeldInRange) {
  struct Case {
    int font, size;
    int drawn_font, drawn_size;
  };
  const Case cases[] = {
      {0, 3, 0, 3},
      {0, 0, 0, 1},
      {0, -5, 0, 1},
      {0, 99, 0, 10},
      {4, 1, 4, 1},
      {4, 10, 4, 10},
      {1, 4, 0, 1},  // a stroked font there is no file for: 8x8 at
                     // size 1
      {-7, 4, 0, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "font " << c.font << " size " << c.size);
    Graphics gfx(build_drive_c());
    init(gfx);
    gfx.setcolor(20);  // the low four bits: 4
    gfx.settextstyle(c.font, 1, c.size);
    gfx.outtextxy(0, 0, "W");
    const DrawnText& t = last_text(gfx);
    EXPECT_EQ(t.font, c.drawn_font);
    EXPECT_EQ(t.size, c.drawn_size);
    EXPECT_EQ(t.colour, 4);
    EXPECT_GT(colour_counts(gfx.frame())[4], 0);
  }
}

// Texts far off the screen, or longer than it is wide, draw what falls on it and
// nothing else.
TEST(Graphics, TextsOffTheScreenAreClipped) {
  std::string long_text(100000, 'M');
  for (int font : {0, 4}) {
    SCOPED_TRACE(::testing::Message() << "font " << font);
    Graphics gfx(build_drive_c());
    init(gfx);
    gfx.settextstyle(font, 0, 10);
    gfx.outtextxy(INT_MAX, INT_MIN, "far away");
    gfx.outtextxy(INT_MIN, INT_MAX, "far away");
    gfx.outtextxy(-1000000, 100, "gone");
    EXPECT_EQ(colour_counts(gfx.frame())[0], 640L * 480);
    gfx.outtextxy(-5000, 200, long_text);
    Ink ink = ink_of(gfx.frame(), 15);
    EXPECT_EQ(ink.left, 0);
    EXPECT_EQ(ink.right, 639);
    EXPECT_GE(ink.top, 190);
    gfx.settextjustify(1, 1);
    gfx.outtextxy(0, 0, long_text);
    EXPECT_LT(last_text(gfx).left, -100000);
  }
}

// Without graphics mode every graphics operation is the graphics stop;
// closegraph and restorecrtmode then do nothing.
TEST(Graphics, EveryOperationWithoutGraphicsModeIsTheStop) {
  const std::pair<const char*, std::function<void(Graphics&)>> ops[] = {
      {"setcolor", [](Graphics& g) { g.setcolor(4); }},
      {"outtextxy", [](Graphics& g) { g.outtextxy(1, 2, "x"); }},
      {"settextjustify", [](Graphics& g) { g.settextjustify(1, 1); }},
      {"settextstyle", [](Graphics& g) { g.settextstyle(4, 0, 4); }},
      {"getmaxx", [](Graphics& g) { g.getmaxx(); }},
      {"getmaxy", [](Graphics& g) { g.getmaxy(); }},
  };
  TestDrive empty(/*with_driver=*/false, /*with_font=*/false);
  CurrentDirectory cwd(empty.elsewhere());
  for (const auto& [name, op] : ops) {
    SCOPED_TRACE(name);
    // Never entered, entered but the driver is missing, and after closegraph.
    Graphics never(build_drive_c());
    Graphics missing(empty.drive_c());
    auto [gd, gm] = init(missing);
    EXPECT_EQ(gd, Graphics::kDriverNotFound);
    EXPECT_EQ(gm, 0);
    EXPECT_FALSE(missing.active());
    Graphics closed(build_drive_c());
    init(closed);
    closed.closegraph();
    for (Graphics* g : {&never, &missing, &closed}) {
      g->closegraph();
      g->restorecrtmode();
      try {
        op(*g);
        ADD_FAILURE() << "no stop";
      } catch (const Stop& stop) {
        EXPECT_EQ(stop.kind(), StopKind::kGraphicsStop);
        EXPECT_EQ(stop.status(), 255);
      }
    }
  }
}

// A driver that cannot be loaded while graphics mode is on leaves graphics mode.
TEST(Graphics, FailedInitgraphLeavesGraphicsMode) {
  TestDrive drive(/*with_driver=*/false);
  CurrentDirectory cwd(drive.elsewhere());
  write_bytes(drive.bgi() / "VGA16.DRV", {'M', 'S', 'G', 'D', 1, 0});
  Graphics gfx(build_drive_c());
  CountingObserver watch;
  gfx.set_observer(&watch);
  init(gfx);
  auto [gd, gm] = init(gfx, (drive.drive_c().string() + "\\tc\\bgi"));
  EXPECT_EQ(gd, Graphics::kDriverNotFound);  // a host path is no DOS path here
  Graphics other(drive.drive_c());
  other.set_observer(&watch);
  EXPECT_EQ(init(other).first, Graphics::kDriverInvalid);
  EXPECT_NE(other.last_error(), "");
  EXPECT_FALSE(gfx.active());
  EXPECT_FALSE(other.active());
  EXPECT_EQ(watch.entered, 1);
  EXPECT_EQ(watch.left, 1);
}

// The driver and the font are looked for in c:\tc\bgi first (any case will do),
// then in the current directory; the first one found is used even if bad.
TEST(Graphics, DataFilesAreFoundInTheDirectoryThenTheCurrentOne) {
  struct Case {
    const char* name;
    const char* bgi_driver;  // the name the driver has in tc/bgi, or null
    const char* cwd_driver;  // the name it has in the current directory, or null
    bool bad_in_bgi;         // the one in tc/bgi is not well formed
    Integer expected;
  };
  const Case cases[] = {
      {"in bgi", "vga16.drv", nullptr, false, Graphics::kDetectedDriver},
      {"in bgi, upper case", "VGA16.DRV", nullptr, false, Graphics::kDetectedDriver},
      {"in the current directory", nullptr, "Vga16.Drv", false, Graphics::kDetectedDriver},
      {"in both", "vga16.drv", "vga16.drv", false, Graphics::kDetectedDriver},
      {"bad in bgi, good here", "vga16.drv", "vga16.drv", true, Graphics::kDriverInvalid},
      {"nowhere", nullptr, nullptr, false, Graphics::kDriverNotFound},
  };
  std::vector<unsigned char> driver = read_bytes(build_bgi_dir() / Graphics::kDriverFile);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDrive drive(false, false);
    fs::rename(drive.drive_c() / "tc", drive.drive_c() / "TC");
    if (c.bgi_driver)
      write_bytes(drive.drive_c() / "TC" / "bgi" / c.bgi_driver,
                  c.bad_in_bgi ? std::vector<unsigned char>{1, 2, 3} : driver);
    if (c.cwd_driver) write_bytes(drive.elsewhere() / c.cwd_driver, driver);
    CurrentDirectory cwd(drive.elsewhere());
    Graphics gfx(drive.drive_c());
    EXPECT_EQ(init(gfx).first, c.expected);
  }
}

TEST(Graphics, GothicFontIsFoundInTheCurrentDirectoryToo) {
  TestDrive drive(/*with_driver=*/true, /*with_font=*/false);
  fs::copy_file(build_bgi_dir() / Graphics::kGothicFontFile, drive.elsewhere() / "GOTHIC.STF");
  CurrentDirectory cwd(drive.elsewhere());
  Graphics gfx(drive.drive_c());
  init(gfx);
  gfx.settextstyle(4, 0, 4);
  gfx.outtextxy(10, 10, "Found");
  EXPECT_EQ(last_text(gfx).font, 4);
}

// The gothic font is read when a text in it is first looked at (its box, its
// pixels, or the error of its font), not when it is selected or drawn: a font
// that goes before that is not there, and its texts fall back to the 8x8 font.
// Its error comes in the order of the calls, before that of a driver that fails
// to load after it.
TEST(Graphics, GothicFontIsLoadedWhenItsTextIsFirstLookedAt) {
  TestDrive drive;
  CurrentDirectory cwd(drive.elsewhere());
  Graphics gfx(drive.drive_c());
  init(gfx);
  gfx.settextstyle(4, 0, 4);
  gfx.outtextxy(10, 10, "Late");
  fs::remove(drive.bgi() / Graphics::kGothicFontFile);
  EXPECT_NE(gfx.last_error().find(Graphics::kGothicFontFile), std::string::npos);
  EXPECT_EQ(last_text(gfx).font, 0);
  EXPECT_EQ(last_text(gfx).size, 1);

  Graphics other(drive.drive_c());
  init(other);
  other.settextstyle(4, 0, 4);
  other.outtextxy(10, 10, "Lost");
  EXPECT_EQ(init(other, "\\nowhere").first, Graphics::kDriverNotFound);
  EXPECT_NE(other.last_error().find(Graphics::kDriverFile), std::string::npos);
  EXPECT_EQ(last_text(other).font, 0);
}

// A layer that nothing will look at goes through the same modes, outcomes and
// stops as one that is looked at, and keeps nothing of what is drawn: no texts,
// a blank frame, and a gothic font that is never looked for (its error never comes).
TEST(Graphics, NeverLookedAtKeepsNothingButBehavesAlike) {
  TestDrive drive(/*with_driver=*/true, /*with_font=*/false);
  CurrentDirectory cwd(drive.elsewhere());
  Graphics seen(drive.drive_c());
  Graphics unseen(drive.drive_c(), Viewing::kNeverLooked);
  CountingObserver seen_watch, unseen_watch;
  seen.set_observer(&seen_watch);
  unseen.set_observer(&unseen_watch);
  for (Graphics* g : {&seen, &unseen}) {
    init(*g);
    g->setcolor(4);
    g->settextstyle(4, 0, 4);
    g->outtextxy(10, 10, "Gothic");
  }
  EXPECT_TRUE(unseen.texts().empty());
  EXPECT_EQ(colour_counts(unseen.frame())[0], 640L * 480);
  EXPECT_EQ(unseen.last_error(), "");
  EXPECT_NE(seen.last_error(), "");  // the same drive has no gothic font
  EXPECT_EQ(init(unseen), init(seen));
  EXPECT_EQ(unseen.getmaxx(), seen.getmaxx());

  EXPECT_EQ(init(unseen, "\\nowhere"), init(seen, "\\nowhere"));
  EXPECT_EQ(unseen.last_error(), seen.last_error());
  EXPECT_EQ(unseen.active(), seen.active());
  EXPECT_EQ(unseen_watch.entered, seen_watch.entered);
  EXPECT_EQ(unseen_watch.left, seen_watch.left);
  for (Graphics* g : {&seen, &unseen}) {
    try {
      g->outtextxy(10, 10, "Stopped");
      ADD_FAILURE() << "no stop";
    } catch (const Stop& stop) {
      EXPECT_EQ(stop.kind(), StopKind::kGraphicsStop);
    }
  }
}

// Each directory keeps the outcome of its own look, however the texts of the
// directories asked for compare: the same length, a difference in any byte
// (the first, one in the middle, the last), one the prefix of another, a
// spelling of the same folder. The texts all come in one buffer, as a caller
// that reuses a string gives them: what is found must depend on the text, not
// on where it is kept.
TEST(Graphics, EachDirectoryKeepsItsOwnDriverOutcome) {
  TestDrive drive;
  std::vector<unsigned char> driver = read_bytes(build_bgi_dir() / Graphics::kDriverFile);
  fs::path deeper = drive.bgi() / "drivers" / "vga16x";
  fs::path beside = drive.drive_c() / "tc" / "bgj";
  fs::create_directories(deeper);
  fs::create_directories(beside);
  write_bytes(deeper / "vga16.drv", driver);
  write_bytes(beside / "vga16.drv", {1, 2, 3});
  CurrentDirectory cwd(drive.elsewhere());
  struct Case {
    const char* directory;
    Integer expected;
  };
  const Case cases[] = {
      {"c:\\tc\\bgi", Graphics::kDetectedDriver},
      {"c:\\tc\\bgj", Graphics::kDriverInvalid},  // the same length, the last byte differs
      {"c:\\tc\\bgk", Graphics::kDriverNotFound},
      {"c:\\tc\\bgi", Graphics::kDetectedDriver},  // the first outcome, kept
      {"d:\\tc\\bgi", Graphics::kDriverNotFound},  // the first byte differs
      {"c:\\tc\\bg", Graphics::kDriverNotFound},
      {"C:\\TC\\BGI", Graphics::kDetectedDriver},  // the same folder spelt otherwise
      {"c:\\tc\\bgi\\drivers\\vga16x", Graphics::kDetectedDriver},
      {"c:\\tc\\bgi\\drivers\\vga16y", Graphics::kDriverNotFound},
      {"c:\\tc\\bgi\\drivers\\vga16", Graphics::kDriverNotFound},
      {"c:\\tc\\bgi\\dr1vers\\vga16x", Graphics::kDriverNotFound},  // in the middle
      {"", Graphics::kDriverNotFound},                              // the current directory alone
      {"c:\\tc\\bgj", Graphics::kDriverInvalid},
      {"c:\\tc\\bgi\\drivers\\vga16x", Graphics::kDetectedDriver},
      {"c:\\tc\\bgi", Graphics::kDetectedDriver},
  };
  Graphics gfx(drive.drive_c(), Viewing::kNeverLooked);
  std::string directory;
  directory.reserve(64);
  const char* kept_in = directory.data();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.directory);
    directory = c.directory;
    ASSERT_EQ(directory.data(), kept_in);
    EXPECT_EQ(init(gfx, directory).first, c.expected);
    EXPECT_EQ(gfx.active(), c.expected == Graphics::kDetectedDriver);
    EXPECT_EQ(gfx.last_error().empty(), c.expected == Graphics::kDetectedDriver);
  }
}

// A run that goes round the menus many times reads its files once: after the
// first title screen, the files can go and the screens stay the same.
TEST(Graphics, DataFilesAreReadOncePerGraphicsObject) {
  TestDrive drive;
  CurrentDirectory cwd(drive.elsewhere());
  ScriptedPc run("kk", drive.drive_c());
  mathsol::name(run.pc);
  fs::remove(drive.bgi() / Graphics::kDriverFile);
  fs::remove(drive.bgi() / Graphics::kGothicFontFile);
  mathsol::name(run.pc);
  ASSERT_EQ(run.input.snapshots.size(), 2u);
  EXPECT_EQ(run.input.snapshots[1].frame.pixels(), run.input.snapshots[0].frame.pixels());
  EXPECT_EQ(run.input.snapshots[1].texts.back().font, 4);
  // A new Graphics object does look again, and finds nothing now.
  Graphics fresh(drive.drive_c());
  EXPECT_EQ(init(fresh).first, Graphics::kDriverNotFound);
}

}  // namespace
}  // namespace mathsol::graphics::gfxtest
