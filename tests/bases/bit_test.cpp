/*
 * Checks the number-base menu, first alone on a test machine, then through the main menu's letters
 * C and c, and last in the built program. The expected output is put together from the shared menu
 * and conversion texts, so a run reads as the sequence of screens it passes. Much of it turns on
 * the input a number read leaves behind: a line end that stays pending can become a later menu's
 * choice.
 */
#include "bases/bit.h"

#include <gtest/gtest.h>

#include <string>

#include "bases/bases_texts.h"
#include "console/stop.h"
#include "support.h"

namespace mathsol {
namespace {

using testing::bases::digits;
using testing::bases::kBtod;
using testing::bases::kDtob;
using testing::bases::kMenu;
using testing::bases::kWrongChoice;

// Choices that return to the caller, with what the menu printed.
TEST(Bit, ChoicesThatReturn) {
  // Each row gives the keys, the whole output and what stays unread. 65537 is 65536 + 1, so it
  // chooses as 1 does. With "1.5" the choice's read stops at the point; dtob then finds ".5",
  // which is no number, takes 0 and shows just the leading digit, and ".5\n" is still pending.
  struct Case {
    const char* what;
    const char* keys;
    std::string out;
    const char* pending;
  } cases[] = {
      {"1: decimal to binary", "1\n5\n", kMenu + kDtob + digits("0101"), "\n"},
      {"2: binary to decimal", "2\n101\n", kMenu + kBtod + "5", "\n"},
      {"the conversion's number on the choice's line", "2 11\n", kMenu + kBtod + "3", "\n"},
      {"+1 is 1", "+1\n-7\n", kMenu + kDtob + digits("0"), "\n"},
      {"3: wrong choice", "3\n", kMenu + kWrongChoice, "\n"},
      {"-1: wrong choice", "-1\n", kMenu + kWrongChoice, "\n"},
      {"65537 wraps to 1", "65537\n1\n", kMenu + kDtob + digits("01"), "\n"},
      {"65538 wraps to 2", "65538\n1\n", kMenu + kBtod + "1", "\n"},
      {"1.5 is 1, and .5 is no number for dtob: 0", "1.5\n", kMenu + kDtob + digits("0"), ".5\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m(c.keys);
    // No value from run means that bit returned to its caller and did not end the program.
    EXPECT_FALSE(m.run(bit).has_value());
    EXPECT_EQ(m.out(), c.out);
    EXPECT_EQ(m.con().input().pending(), c.pending);
    EXPECT_EQ(m.err(), "");
    EXPECT_FALSE(m.gfx().active());
  }
}

// Choice 0 shows the second title screen, waits for its key and ends the program.
TEST(Bit, ChoiceZeroShowsTheTitleScreenAndExits) {
  // The number's own line end does not count as the title screen's key: with "0\n" the screen is
  // still waiting when the keys run out. After \x1a formatted input gives no number, which counts
  // as 0, yet the key for the title screen still arrives.
  struct Case {
    const char* what;
    const char* keys;
    bool key_comes;  // false: the keys run out while the title screen waits
  } cases[] = {
      {"0", "0\n k", true},
      {"00", "00\n k", true},
      {"-0", "-0\n k", true},
      {"no number is 0", "x\n k", true},
      {"formatted input has ended", "\x1a\n k", true},
      {"the keys run out at the title screen", "0\n", false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    testing::Machine m(c.keys);
    auto stop = m.run(bit);
    // ASSERT and not EXPECT, because stop is dereferenced next; the check for empty texts guards
    // back() below in the same way.
    ASSERT_TRUE(stop.has_value());
    EXPECT_EQ(stop->kind(), StopKind::kExit);
    EXPECT_EQ(stop->status(), 1);
    // The title screen draws its text in graphics mode, so the text output ends with the menu.
    EXPECT_EQ(m.out(), kMenu);
    EXPECT_EQ(m.err(), "");
    ASSERT_FALSE(m.gfx().texts().empty());
    EXPECT_EQ(m.gfx().texts().back().text, "Miss.Mirel Tasso");
    // name leaves graphics mode once its key has come.
    EXPECT_EQ(m.gfx().active(), !c.key_comes);
  }
}

// The whole program through main-menu letters C and c.
const std::string kStart =
    std::string(testing::texts::kTitleScreens) + std::string(testing::texts::kStartQuestion);
const std::string kMain = std::string(testing::texts::kMainMenu);
const std::string kPrevious = std::string(testing::texts::kBackToPrevious);
const std::string kToMain = std::string(testing::texts::kBackToMain);
const std::string kAgain = std::string(testing::texts::kStartAgain);
using testing::texts::echo;

// One whole run: all the keys typed from the program's start, and all the text it must print until
// it ends.
struct Run {
  const char* what;
  std::string keys;
  std::string out;
};

// The rows are built at start-up from the strings above, which must stay above them to be ready in
// time. In " yC\n1\n5\nnn" the blank passes the title screens, y answers the start question, C
// opens the menu, 1 picks decimal to binary, 5 is the number (shown as 0101), and the two n
// decline the two prompts.
const Run kRuns[] = {
    {"C, 1, 5, no and no", " yC\n1\n5\nnn",
     kStart + kMain + echo('C') + kMenu + kDtob + digits("0101") + kPrevious + kToMain},
    {"c, 2, 1010, no and no", " yc\n2\n1010\nnn",
     kStart + kMain + echo('c') + kMenu + kBtod + "10" + kPrevious + kToMain},
    {"C, 3: the wrong-choice line, then main's prompts", " yC\n3\nnn",
     kStart + kMain + echo('C') + kMenu + kWrongChoice + kPrevious + kToMain},
    {"c, -1: the same", " yc\n-1\nnn",
     kStart + kMain + echo('c') + kMenu + kWrongChoice + kPrevious + kToMain},
    {"yes at back-to-previous calls bit again, then the closing key read", " yC\n3\ny2\n101\nq",
     kStart + kMain + echo('C') + kMenu + kWrongChoice + kPrevious + kMenu + kBtod + "5"},
    {"yes at the closing key read starts over", " yc\n1\n2\nY2\n11\nY n",
     kStart + kMain + echo('c') + kMenu + kDtob + digits("010") + kPrevious + kMenu + kBtod + "3" +
         kStart + kToMain},
    {"C, 0: the title screen, then the end", " yC\n0\n ", kStart + kMain + echo('C') + kMenu},
    {"c, 00: the same", " yc\n00\n ", kStart + kMain + echo('c') + kMenu},
    {"0 at the menu shown again", " yC\n3\ny00\n ",
     kStart + kMain + echo('C') + kMenu + kWrongChoice + kPrevious + kMenu},
    // The line end behind the number is still pending when main is called anew:
    // the next main menu takes it as its choice at once; after yes at the
    // start-again prompt the menu waits for a typed choice.
    {"the pending line end is the next main menu's choice", " yC\n1\n5\nnY yy y1\n",
     kStart + kMain + echo('C') + kMenu + kDtob + digits("0101") + kPrevious + kToMain + kStart +
         kMain + echo('\n') + kAgain + kStart + kMain + echo('1')},
    {"a number's line ended by a word: the word is the next choice", " yc\n2 101 d\nnY y",
     kStart + kMain + echo('c') + kMenu + kBtod + "5" + kPrevious + kToMain + kStart + kMain +
         echo(' ') + kAgain},
};

TEST(Bit, WholeProgram) {
  for (const auto& r : kRuns) {
    SCOPED_TRACE(r.what);
    auto result = testing::run_keys(r.keys);
    EXPECT_EQ(result.out, r.out);
    EXPECT_EQ(result.err, "");
    // These runs all end with status 1, whether by a declined prompt, the closing key or choice 0.
    EXPECT_EQ(result.status, 1);
  }
}

TEST(Bit, BuiltProgram) {
  // The two rows are picked by position: the first, and the tenth, where the pending line end
  // becomes a choice. A row put in before the tenth changes which run is checked here.
  for (const auto& r : {kRuns[0], kRuns[9]}) {
    SCOPED_TRACE(r.what);
    auto result = testing::run_binary(r.keys);
    EXPECT_EQ(result.out, r.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
  }
}

}  // namespace
}  // namespace mathsol
