/*
 * Checks the calculation menu: its layout, the item behind each choice, the prompts after an item,
 * and the ways out of it. An item is followed by the back-to-previous and back-to-main prompts,
 * whose answers show the menu again, restart main or end the program. A choice outside the items
 * returns to the caller without those prompts. The first tests call cal alone; the later ones go
 * through the main menu, where leftover input and the running values carry over between trips, and
 * at last through the built program.
 */
#include "calc/cal.h"

#include <gtest/gtest.h>

#include <cctype>

#include "calc/arithmetic.h"
#include "calc/array_sort.h"
#include "calc/interest.h"
#include "calc/matrix.h"
#include "calc/number_checks.h"
#include "calc_test_support.h"
#include "pc/navigation.h"

namespace mathsol {
namespace {

using namespace testing::texts;
using testing::kCalMenu;
using testing::run_keys;
using testing::run_routine;
using testing::selected;

const std::string kMenu(kCalMenu);
const std::string kPrevious(kBackToPrevious);
const std::string kMain(kBackToMain);
const std::string kWrong = "                     Wrong choice!";

TEST(Cal, MenuColumnsLineUp) {
  // 18 is no item, so cal returns at once and the menu is still on the screen to be measured.
  testing::Machine m("18\n");
  m.run(cal);
  auto screen = m.screen();
  // The points after the item numbers stand one under another, in column 17.
  int items = 0;
  for (int row = 0; row < TextScreen::kRows; ++row) {
    std::string text = screen.row_text(row);
    // Index 16 is column 17 and must hold the point, with a digit right before it. Nothing but
    // blanks may stand before index 14, which leaves room for a number of two digits and keeps out
    // other lines that happen to have a point there.
    if (text.size() > 17 && text[16] == '.' && std::isdigit(static_cast<unsigned char>(text[15])) &&
        text.find_first_not_of(' ') >= 14)
      ++items;
  }
  EXPECT_EQ(items, 17);
}

TEST(Cal, ChoicesOutsideTheItemsReturnAtOnce) {
  // shown is the number the menu repeats after the 16-bit read: 70017 less 65536 is 4481.
  struct Case {
    std::string keys;
    int shown;
  } cases[] = {{"18\n", 18}, {"-1\n", -1}, {"32767\n", 32767}, {"70017\n", 4481}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    // The extra q is there to be left alone; a wait for a key after the message would take it and
    // raise the count of reads.
    testing::Machine m(c.keys + "q");
    EXPECT_FALSE(m.run(cal));  // cal returned
    EXPECT_EQ(m.out(), kMenu + selected(c.shown) + kWrong);
    EXPECT_EQ(m.con().reads(), 1u);  // the choice, and no key after the message
  }
}

TEST(Cal, ChoiceZeroShowsTheTitleScreenAndEnds) {
  // x is no number and \x1a ends formatted input, so both count as choice 0, like 0 and 00.
  for (std::string keys : {"0\nk", "00\nk", "x\nk", "\x1a\nk"}) {
    SCOPED_TRACE(keys);
    testing::Machine m(keys);
    auto stop = m.run(cal);
    ASSERT_TRUE(stop);
    EXPECT_EQ(stop->status(), 1);
    EXPECT_EQ(m.out(), kMenu);       // no "you have selected"
    EXPECT_EQ(m.con().reads(), 2u);  // the choice, then the title screen's key
    ASSERT_FALSE(m.gfx().texts().empty());
    EXPECT_EQ(m.gfx().texts().back().text, "Miss.Mirel Tasso");
    EXPECT_FALSE(m.gfx().active());
  }
}

TEST(Cal, ReturnPrompts) {
  const std::string fib =
      "\f\n\n"
      "                        Fibbonaccy Series is ->\n"
      "         [The addition of first two digit is the third digit]\n\n"
      " 0 1  1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597 2584 4181 6765 10946\n";
  // Item 13 reads no input of its own, so the keys after "13\n" go straight to the prompts.
  const std::string item13 = selected(13) + fib + kPrevious;
  // In "13\ny13\nyq\nk" each y brings the menu back, q is no number and so chooses 0, and k is the
  // title screen's key; that is why the output ends with a bare menu. In "13\n\r\x1b" Enter and
  // Esc serve as the two refusals.
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
    int status;  // -1: cal returned
  } cases[] = {
      {"no, no ends", "13\nnn", kMenu + item13 + kMain, 1},
      {"yes shows the menu again; after its wrong choice cal returns", "13\nY18\n",
       kMenu + item13 + kMenu + selected(18) + kWrong, -1},
      {"yes twice, then a choice that is no number: 0", "13\ny13\nyq\nk",
       kMenu + item13 + kMenu + item13 + kMenu, 1},
      {"any key but y is no", "13\n\r\x1b", kMenu + item13 + kMain, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_routine(cal, c.keys);
    EXPECT_EQ(run.status, c.status);
    EXPECT_EQ(run.out, c.out);
  }
}

// The expected text comes from running the item alone on the same input, so this test checks which
// item a choice runs and what is printed around it. What the items themselves print is not checked
// here.
TEST(Cal, EachChoiceRunsItsItem) {
  struct Case {
    int choice;
    void (*item)(Pc&);
    std::string input;
  } cases[] = {
      {1, addition, "2 3 4\n"},
      {2, subtraction, "5 8\n"},
      {3, multiplication, "1 6\n"},
      {4, division, "9 2\n"},
      {5, si, "1000 2 5\n"},
      {6, ci, "1000 5 3\n"},
      {7, tri, "4 3\n"},
      {8, cir, "2\n"},
      {9, circum, "2\n"},
      {10, cylin, "2 3\n"},
      {11, mtable, "7\n"},
      {12, arms, "153\n"},
      {13, fibbo, ""},
      {14, arraysort, "5 3 9 1 7\n"},
      {15, matmult, "1 2 3 4 5 6 7 8\n"},
      {16, prime, "97\n"},
      {17, trans, "1 2 3 4 5 6 7 8 9\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.choice);
    std::string item_out = run_routine(c.item, c.input).out;
    // The two n decline both prompts, which ends the program with status 1.
    auto run = run_routine(cal, std::to_string(c.choice) + "\n" + c.input + "nn");
    EXPECT_EQ(run.status, 1);
    EXPECT_EQ(run.out, kMenu + selected(c.choice) + item_out + kPrevious + kMain);
  }
}

TEST(Cal, YesAtBackToMainRestartsMain) {
  // n declines the way back to this menu and Y accepts the one to main. cal is called directly,
  // without run, because its return value is what counts: it asks the caller to restart main and
  // does not do so itself.
  testing::Machine m("13\nnY");
  EXPECT_EQ(cal(m.pc()), Next::kRestartMain);
  EXPECT_TRUE(m.out().ends_with(kPrevious + kMain));
}

// Stops just before the number, so that each case can add its own sum.
const std::string kAddition =
    "\n\f                     Enter no of operands for addition\n"
    "                     Enter operands one by one\n"
    "                     The addition result is ";

TEST(Cal, WholeProgramRuns) {
  const std::string start = testing::texts::to_main_menu();
  // Coming through main, a form feed stands before the calculation menu that cal alone does not
  // print. In the longest run 3 + 4 gives 7; n and Y lead back to the start, the pending line end
  // is taken as a choice, and y, the blank, y and a reach the menu again, where one operand of 5
  // gives 12.
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
    int status;
    std::string err;
  } cases[] = {
      {"the typical road through A", " YA\n1\n2\n3 4\nNN",
       start + echo('A') + "\f" + kMenu + selected(1) + kAddition + "7" + kPrevious + kMain, 1, ""},
      {"a, a wrong choice, then main's own prompts", " ya\n18\nnn",
       start + echo('a') + "\f" + kMenu + selected(18) + kWrong + kPrevious + kMain, 1, ""},
      {"a, wrong choice, yes at main's back-to-previous: the menu again, then main's closing key",
       " ya\n-1\ny-2\nn",
       start + echo('a') + "\f" + kMenu + selected(-1) + kWrong + kPrevious + "\f" + kMenu +
           selected(-2) + kWrong,
       1, ""},
      {"the running sum survives two trips back to the main menu",
       // The line end left after "3 4" is the next main menu's choice; yes at the
       // start-again prompt, and the menu after that takes the typed a.
       " ya\n1\n2\n3 4\nnY yy ya\n1\n1\n5\nnn",
       start + echo('a') + "\f" + kMenu + selected(1) + kAddition + "7" + kPrevious + kMain +
           start + echo('\n') + std::string(kStartAgain) + start + echo('a') + "\f" + kMenu +
           selected(1) + kAddition + "12" + kPrevious + kMain,
       1, ""},
      {"division by 0 through A", " yA\n4\n7 0\nnn",
       start + echo('A') + "\f" + kMenu + selected(4) +
           "\f\n                     Enter two values for division\n",
       3, "Divide error\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = run_keys(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, c.err);
    EXPECT_EQ(result.status, c.status);
  }
}

TEST(Cal, RunningProductStaysZeroAcrossTrips) {
  // 256 * 256 wraps to 0; after a trip back to the main menu 5 still gives 0.
  auto result = run_keys(" yA\n3\n2\n256 256\nnY yy yA\n3\n1 5\nnn");
  const std::string line = "The multiplication result is ";
  auto first = result.out.find(line);
  // If the first search fails, first + 1 wraps round to 0 and the second search fails as well, so
  // the one ASSERT below covers both.
  auto second = result.out.find(line, first + 1);
  ASSERT_NE(second, std::string::npos);
  // Two characters are compared so that the line end right after the 0 shows it to be the whole
  // number.
  EXPECT_EQ(result.out.substr(first + line.size(), 2), "0\n");
  EXPECT_EQ(result.out.substr(second + line.size(), 2), "0\n");
  EXPECT_EQ(result.status, 1);
}

TEST(Cal, TheBinaryOnAPipe) {
  // The same keys as in the first run above, with the same text expected when the built program
  // reads them from a pipe.
  auto road = testing::run_binary(" YA\n1\n2\n3 4\nNN");
  EXPECT_EQ(road.status, 1);
  EXPECT_EQ(road.err, "");
  EXPECT_EQ(road.out, testing::texts::to_main_menu() + echo('A') + "\f" + kMenu + selected(1) +
                          kAddition + "7" + kPrevious + kMain);

  // The interest item stops on numbers too large for it. The output ends with the rate prompt, so
  // no result was printed, and both message lines go to standard error with status 3.
  auto overflow = testing::run_binary(" ya\n5\n3e38\n2\n1000\n");
  EXPECT_EQ(overflow.status, 3);
  EXPECT_EQ(overflow.err, "Floating point error: Overflow.\nAbnormal program termination\n");
  EXPECT_TRUE(overflow.out.ends_with("Enter Rate of Interest\n"));
}

}  // namespace
}  // namespace mathsol
