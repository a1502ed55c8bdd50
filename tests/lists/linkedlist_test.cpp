// The linked-list menu: in-process on scripted keys, through the whole program
// (main-menu letters B and b), and as the built program on a pipe.

#include "lists/linkedlist.h"

#include <gtest/gtest.h>

#include <string>

#include "support.h"

namespace mathsol {
namespace {

using namespace testing::texts;

// Opens with the form feed that stands for a cleared screen, so each showing of the menu in an
// expected text starts a new screen. The tests compare output whole, so blanks, tabs and odd
// spellings in these strings all count.
const std::string kMenu =
    "\f"
    "         *******************SUBMENU*******************\n\n"
    "                  1. Implementation of Stack (LIFO)\n"
    "\t          2. Implementation of Queue(FIFO)\n"
    "                      Press 0 to Main Window\n"
    "                      Press 00 to exit\n\n"
    "                    Enter your choice..............\n";
const std::string kWrong = "Wrong choice\n";
// Asked after a wrong choice and after either exercise: y or Y shows the menu again, and another
// answer such as n or q leads on to kMain.
const std::string kPrevious = "\n              <<<||| BACK TO PREVIOUS PRESS Y/y|||>>>\n";
const std::string kMain = "              <<<|| BACK TO MAIN MENU PRESS Y/y\n";
const std::string kAbort = "Abnormal program termination\n";

// Clears the screen first. The queue prints no title, so in its cases kElement follows kMenu
// directly.
const std::string kStackTitle = "\f\t\t**********************STACK(LIFO)********************\n\n";
const std::string kElement = "Enter an integer data\n";
// The element prompt is shared, but each exercise words its question differently, so an expected
// text also shows which of the two ran.
const std::string kStackQuestion = "Do u want to continue?\n";
const std::string kQueueQuestion = "Do u continune?\n";

// Runs the menu function alone, without main. For "3\ny0\n " the 3 is a wrong choice, y brings the
// menu back, 0 picks the title screen and the blank is the key it waits for. The line end after a
// number is not taken as an answer, and "y0" shows that the next choice may follow its answer
// directly.
TEST(LinkedList, MenuRuns) {
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
    // 1 when choice 0 ends the run by way of the title screen, 3 when both prompts are declined.
    int status;
  } cases[] = {
      {"0: the second title screen, a key, the end", "0\n ", kMenu, 1},
      {"00 as 0", "00\n ", kMenu, 1},
      {"3: wrong choice and the prompts; y shows the menu again", "3\ny0\n ",
       kMenu + kWrong + kPrevious + kMenu, 1},
      {"n at both prompts ends abnormally", "3\nnn", kMenu + kWrong + kPrevious + kMain, 3},
      {"negative numbers are wrong; Y is yes, q is no", "-1\nY-5\nqn",
       kMenu + kWrong + kPrevious + kMenu + kWrong + kPrevious + kMain, 3},
      {"text that holds no number is 0: the title screen's key, the end", "x1\n ", kMenu, 1},
      {"the input has ended: 0 as well, and no key comes for the title screen", "", kMenu, 1},
      {"Ctrl-Z at the menu: 0 as well", "\x1a\n ", kMenu, 1},
      {"1: the stack, then the prompts", "1\n5\nn\nnn",
       kMenu + kStackTitle + kElement + kStackQuestion +
           "\fThe linked list is as follows->\n 5-> " + kPrevious + kMain,
       3},
      {"2: the queue, printed below the menu", "2\n5\ny6\nn\nnn",
       kMenu + kElement + kQueueQuestion + kElement + kQueueQuestion +
           "\flinked list is as follows\n 5-> 6->" + kPrevious + kMain,
       3},
      {"the stack again starts empty", "1\n5\ny6\nn\ny1\n7\nn\nnN",
       kMenu + kStackTitle + kElement + kStackQuestion + kElement + kStackQuestion +
           "\fThe linked list is as follows->\n 6->  5-> " + kPrevious + kMenu + kStackTitle +
           kElement + kStackQuestion + "\fThe linked list is as follows->\n 7-> " + kPrevious +
           kMain,
       3},
      {"the queue again starts empty", "2\n5\nn\ny2\n7\nn\nnn",
       kMenu + kElement + kQueueQuestion + "\flinked list is as follows\n 5->" + kPrevious + kMenu +
           kElement + kQueueQuestion + "\flinked list is as follows\n 7->" + kPrevious + kMain,
       3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m(c.keys);
    m.con().set_read_limit(1000);  // a menu that keeps reading fails, not hangs
    auto stop = m.run(linkedlist);
    // The menu ends by a stop and not by returning, so an empty result is a failure. This has to
    // be asserted before stop is dereferenced below.
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(m.out(), c.out);
    EXPECT_EQ(stop->status(), c.status);
    // Only the abnormal end writes to standard error.
    EXPECT_EQ(m.err(), c.status == 3 ? kAbort : "");
  }
}

// The title screen is drawn as graphics and leaves nothing in the text output, so the table above
// cannot tell that it came up. Here the recorded texts and the count of keys show it.
TEST(LinkedList, ChoiceZeroShowsTheSecondTitleScreen) {
  testing::Machine m("0\n ");
  auto stop = m.run(linkedlist);
  ASSERT_TRUE(stop.has_value());
  EXPECT_EQ(stop->kind(), StopKind::kExit);
  // The 0, its line end and the blank.
  EXPECT_EQ(m.keys_consumed(), 3u);  // the title screen waited for its key
  bool shown = false;
  // The first title screen writes this name in capitals between asterisks, so an exact match can
  // only come from the second.
  for (const auto& t : m.gfx().texts()) shown = shown || t.text == "Mr.Dorin Vell Kast";
  EXPECT_TRUE(shown);
  // The screen is back in text mode once the key has been read.
  EXPECT_FALSE(m.gfx().active());
}

// What a return to the main menu prints before the menu itself, since yes at kMain runs the
// program from its beginning.
const std::string kStart = std::string(kTitleScreens) + std::string(kStartQuestion);

// The whole program on the stream face, through main-menu letters B and b.
TEST(LinkedList, ThroughTheMainMenu) {
  struct Case {
    const char* what;
    // The leading blank is the title screen's key and y answers the start question; the letter
    // after them is the main menu's choice. In the second case the pending line end is the one
    // after the stack's n: the answers n and y, the blank and the next y are all read past it, and
    // the final n answers the start-again prompt.
    std::string keys;
    std::string out;
    int status;
  } cases[] = {
      {"B, the queue, no and no: abnormal end", " yB\n2\n1\ny2\nn\nnn",
       testing::texts::to_main_menu() + echo('B') + "\n" + kMenu + kElement + kQueueQuestion +
           kElement + kQueueQuestion + "\flinked list is as follows\n 1-> 2->" + kPrevious + kMain,
       3},
      // The line end after the last answer stays pending, and the main menu shown
      // again takes it as its choice.
      {"b, the stack, yes at back-to-main starts over", " yb\n1\n-1\nn\nny yn",
       testing::texts::to_main_menu() + echo('b') + "\n" + kMenu + kStackTitle + kElement +
           kStackQuestion + "\fThe linked list is as follows->\n -1-> " + kPrevious + kMain +
           kStart + std::string(kMainMenu) + echo('\n') + std::string(kStartAgain),
       1},
      {"b, then 00 ends", " yb\n00\n ", testing::texts::to_main_menu() + echo('b') + "\n" + kMenu,
       1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = testing::run_keys(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
    EXPECT_EQ(result.err, c.status == 3 ? kAbort : "");
  }
}

// Repeats both exercises in the real executable, so its exit status and its two output streams are
// checked as a caller sees them. The first run enters 3, -4 and 5, listed newest first, and
// declines both prompts with n and q.
TEST(LinkedList, BuiltProgramOnAPipe) {
  auto result = testing::run_binary(" yB\n1\n3\ny-4\nY5\nn\nnq");
  EXPECT_EQ(result.out, testing::texts::to_main_menu() + echo('B') + "\n" + kMenu + kStackTitle +
                            kElement + kStackQuestion + kElement + kStackQuestion + kElement +
                            kStackQuestion + "\fThe linked list is as follows->\n 5->  -4->  3-> " +
                            kPrevious + kMain);
  EXPECT_EQ(result.err, kAbort);
  EXPECT_EQ(result.status, 3);

  // The other way out: y returns to the menu after the queue, then 0 and a key end the run with
  // status 1 and nothing on standard error.
  result = testing::run_binary(" yb\n2\n8\nn\ny0\n ");
  EXPECT_EQ(result.out, testing::texts::to_main_menu() + echo('b') + "\n" + kMenu + kElement +
                            kQueueQuestion + "\flinked list is as follows\n 8->" + kPrevious +
                            kMenu);
  EXPECT_EQ(result.err, "");
  EXPECT_EQ(result.status, 1);
}

}  // namespace
}  // namespace mathsol
