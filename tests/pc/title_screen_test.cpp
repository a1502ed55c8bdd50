// The two title screens as the shell draws them: every text in its colour, font
// and place on the 640x480 screen, the graphics stop when there is no driver, and
// the 8x8 fallback when the gothic font cannot be loaded. Each screen is also
// written as a PNG file beside the test binary, for a person to look at.

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "console/stop.h"
#include "graphics/graphics_test_support.h"
#include "graphics/png_writer.h"
#include "pc/title_screens.h"
#include "shell/shell.h"

namespace mathsol {
namespace {

using namespace graphics;
using namespace graphics::gfxtest;

namespace fs = std::filesystem;

struct Expected {
  const char* text;
  int x, y, colour;
};

// The first title screen: placed by their top-left corners.
const Expected kFirstScreen[] = {
    {"*****HALVERN STUDY HALL*****", 190, 30, 4},
    {"By", 290, 50, 1},
    {"***DORIN VELL KAST***", 220, 60, 1},
};

// The second title screen: seven texts placed by their top-left corners...
const Expected kSecondScreenTopLeft[] = {
    {"<<<<<<*>>>>>>", 260, 70, 2},
    {"<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>", 160, 80, 2},
    {"<<<USING COMPUTER PROGRAMMING>>>", 180, 90, 2},
    {"COMPILER : TURBO C++", 218, 110, 2},
    {"<<N.B.View the source code>>", 185, 130, 2},
    {"default drive C:\\Program File\\ Quorla\\ SourceCode.txt", 90, 150, 2},
    {"Press any key to start....", 200, 390, 2},
};
// ...and four centred on their points.
const Expected kSecondScreenCentred[] = {
    {"By", 304, 199, 4},
    {"Mr.Dorin Vell Kast", 319, 239, 1},
    {"Under the guidance of", 319, 281, 4},
    {"Miss.Mirel Tasso", 319, 319, 1},
};

/// The second title screen as name shows it while it waits for its key.
Snapshot second_screen(ScriptedPc& run) {
  mathsol::name(run.pc);
  EXPECT_EQ(run.input.snapshots.size(), 1u);
  return run.input.snapshots.empty() ? Snapshot{} : run.input.snapshots[0];
}

void save_png(const Framebuffer& fb, const char* name) {
  std::string err;
  fs::path path = fs::path(MATHSOL_TEST_SCREENSHOT_DIR) / name;
  EXPECT_TRUE(write_png(fb, path, &err)) << err;
}

const GlyphSet8x8& build_glyphs() {
  static Driver driver = [] {
    Driver d;
    std::string err;
    EXPECT_TRUE(parse_driver(read_bytes(build_bgi_dir() / Graphics::kDriverFile), d, &err)) << err;
    return d;
  }();
  return driver.glyphs;
}

/// Every pixel of the text's 8x8 box is what the glyphs say: the glyphs' pixels
/// in colour, the others blank. Returns the number of pixels in colour.
long expect_8x8_text_at(const Framebuffer& fb, std::string_view text, int left, int top,
                        int colour) {
  SCOPED_TRACE(std::string(text));
  const GlyphSet8x8& glyphs = build_glyphs();
  int width = 8 * static_cast<int>(text.size());
  int wrong = 0;
  long lit_pixels = 0;
  for (int y = top; y < top + 8; ++y) {
    for (int x = left; x < left + width; ++x) {
      unsigned char c = static_cast<unsigned char>(text[(x - left) / 8]);
      bool lit = glyphs[c][y - top] & (0x80 >> ((x - left) % 8));
      lit_pixels += lit;
      if (fb.at(x, y) != (lit ? colour : 0)) ++wrong;
    }
  }
  EXPECT_EQ(wrong, 0) << fb.dump(left - 8, top - 2, width + 16, 12);
  return lit_pixels;
}

/// The recorded text with that string, or a failure.
const DrawnText* find_text(const std::vector<DrawnText>& texts, std::string_view text) {
  for (const DrawnText& t : texts)
    if (t.text == text) return &t;
  ADD_FAILURE() << "not drawn: " << text;
  return nullptr;
}

TEST(TitleScreens, FirstScreenHasItsThreeTextsInTheDefaultFont) {
  // name follows at once in main and blanks it, so it is drawn here on its own.
  ScriptedPc run("", build_drive_c());
  first_title_screen(run.pc);
  const Graphics& gfx = run.gfx;
  ASSERT_TRUE(gfx.active());
  save_png(gfx.frame(), "first_title_screen.png");
  // Each text exactly where it belongs, and not one pixel drawn beside them.
  std::vector<long> expected(16, 0);
  for (const Expected& e : kFirstScreen)
    expected[e.colour] += expect_8x8_text_at(gfx.frame(), e.text, e.x, e.y, e.colour);
  std::vector<long> counts = colour_counts(gfx.frame());
  for (int c = 1; c < 16; ++c) EXPECT_EQ(counts[c], expected[c]) << "colour " << c;
}

TEST(TitleScreens, SecondScreenPlacesItsTextsAndCentresTheGothicOnes) {
  ScriptedPc run("k", build_drive_c());
  Snapshot shot = second_screen(run);
  ASSERT_TRUE(shot.active);
  save_png(shot.frame, "second_title_screen.png");
  long green = 0;
  for (const Expected& e : kSecondScreenTopLeft)
    green += expect_8x8_text_at(shot.frame, e.text, e.x, e.y, e.colour);
  EXPECT_EQ(colour_counts(shot.frame)[2], green) << "green pixels beside the texts";

  for (const Expected& e : kSecondScreenCentred) {
    SCOPED_TRACE(e.text);
    const DrawnText* t = find_text(shot.texts, e.text);
    ASSERT_NE(t, nullptr);
    EXPECT_EQ(t->font, 4);
    EXPECT_EQ(t->size, 4);
    EXPECT_EQ(t->colour, e.colour);
    EXPECT_NEAR(t->left + t->width / 2.0, e.x, 1.0);
    EXPECT_NEAR(t->top + t->height / 2.0, e.y, 1.0);
    EXPECT_GE(t->height, 30);  // capitals of a sensible height for size 4
    EXPECT_LE(t->height, 40);
    // The ink on the screen itself, in a band around the text's line: centred
    // across on the point, and its capitals from about y - 17 down to the
    // baseline at about y + 17 (descenders go lower).
    Ink ink = ink_of(shot.frame, static_cast<std::uint8_t>(e.colour), 0, e.y - 30, 640, 60);
    ASSERT_FALSE(ink.empty());
    EXPECT_NEAR(ink.centre_x(), e.x, 2.0);
    EXPECT_NEAR(ink.top, e.y - 17, 2.0);
    EXPECT_GE(ink.bottom, e.y + 15);
    EXPECT_GT(ink.right - ink.left, 40);  // the gothic letters, not the 8x8 ones
  }
  // Back in text mode after the key, and the graphics printed nothing.
  EXPECT_FALSE(run.gfx.active());
  EXPECT_EQ(run.out.text, "");
}

// No driver in c:\\tc\\bgi nor in the current directory: main's clrscr still
// comes, then its first drawing operation ends the program with status 255.
TEST(TitleScreens, NoDriverIsTheGraphicsStop) {
  TestDrive drive(/*with_driver=*/false);
  CurrentDirectory cwd(drive.elsewhere());
  ScriptedPc run("y", drive.drive_c());
  Stop stop = run_program(run.pc);
  EXPECT_EQ(stop.kind(), StopKind::kGraphicsStop);
  EXPECT_EQ(report_stop(stop, run.output), 255);
  EXPECT_EQ(run.out.text, "\f\nBGI Error: Graphics not initialized (use 'initgraph')\n\n");
  // The PC's text says nothing of the file: one line of standard error does.
  EXPECT_EQ(run.err.text, "mathsol: vga16.drv: not found in " + drive.bgi().string() +
                              " nor in the current directory (" + drive.elsewhere().string() +
                              ")\n");
  EXPECT_FALSE(run.gfx.active());
  EXPECT_TRUE(run.input.snapshots.empty()) << "no key is read";
}

// A driver file that is there but not well formed counts as no driver at all, and
// name, called from a menu in text mode, stops at its first drawing operation too.
TEST(TitleScreens, MalformedDriverIsTheGraphicsStop) {
  TestDrive drive;
  CurrentDirectory cwd(drive.elsewhere());
  std::vector<unsigned char> bytes = read_bytes(drive.bgi() / Graphics::kDriverFile);
  bytes.resize(bytes.size() / 2);
  write_bytes(drive.bgi() / Graphics::kDriverFile, bytes);
  ScriptedPc run("y", drive.drive_c());
  try {
    mathsol::name(run.pc);
    ADD_FAILURE() << "name returned";
  } catch (const Stop& stop) {
    EXPECT_EQ(stop.kind(), StopKind::kGraphicsStop);
    EXPECT_EQ(stop.status(), 255);
    std::string why(stop.note());
    EXPECT_TRUE(
        why.starts_with("mathsol: " + (drive.bgi() / Graphics::kDriverFile).string() + ": "))
        << why;
    EXPECT_EQ(why.find('\n'), why.size() - 1) << why;
  }
  EXPECT_TRUE(run.input.snapshots.empty());
}

// Without a usable gothic font the four centred texts come in the 8x8 font at
// size 1, still centred on their points; the rest of the screen is unchanged.
TEST(TitleScreens, GothicFontFallsBackTo8x8WhenMissingOrMalformed) {
  struct Case {
    const char* name;
    std::vector<unsigned char> (*font_bytes)(std::vector<unsigned char>);
  };
  const Case cases[] = {
      {"missing", nullptr},
      {"truncated",
       [](std::vector<unsigned char> b) {
         b.resize(b.size() - 1);
         return b;
       }},
      {"not a font",
       [](std::vector<unsigned char> b) {
         b[0] = 'X';
         return b;
       }},
      {"empty", [](std::vector<unsigned char>) { return std::vector<unsigned char>{}; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    TestDrive drive;
    CurrentDirectory cwd(drive.elsewhere());
    fs::path font = drive.bgi() / Graphics::kGothicFontFile;
    if (c.font_bytes)
      write_bytes(font, c.font_bytes(read_bytes(font)));
    else
      fs::remove(font);
    ScriptedPc run("k", drive.drive_c());
    Snapshot shot = second_screen(run);
    ASSERT_TRUE(shot.active);
    if (std::string(c.name) == "missing") save_png(shot.frame, "second_title_screen_8x8.png");
    for (const Expected& e : kSecondScreenTopLeft)
      expect_8x8_text_at(shot.frame, e.text, e.x, e.y, e.colour);
    for (const Expected& e : kSecondScreenCentred) {
      const DrawnText* t = find_text(shot.texts, e.text);
      ASSERT_NE(t, nullptr);
      EXPECT_EQ(t->font, 0);
      EXPECT_EQ(t->size, 1);
      int width = 8 * static_cast<int>(std::string_view(e.text).size());
      expect_8x8_text_at(shot.frame, e.text, e.x - width / 2, e.y - 4, e.colour);
    }
  }
}

}  // namespace
}  // namespace mathsol
