/*
 * Runs the whole program on scripted keys and checks what it prints, the status it ends with and
 * the title texts it draws. Where a run enters a sub-menu, the expected output joins main's fixed
 * texts to the output of that sub-menu run alone on its share of the keys, so a change to a
 * sub-menu's own texts moves both sides together. The other tests look at the state a run leaves
 * behind: the rows of the text screen, the keys still in a keyboard and the list of graphics
 * texts.
 */
#include "shell/shell.h"

#include <gtest/gtest.h>

#include <deque>

#include "bases/bit.h"
#include "calc/cal.h"
#include "console/stream_output.h"
#include "lists/linkedlist.h"
#include "pc/navigation.h"
#include "strings/manipulat.h"
#include "support.h"

namespace mathsol {
namespace {

using namespace testing::texts;
using testing::run_keys;

const std::string kStart = std::string(kTitleScreens) + std::string(kStartQuestion);
const std::string kMenu = std::string(kMainMenu);
const std::string kPrevious = std::string(kBackToPrevious);
const std::string kMain = std::string(kBackToMain);
const std::string kAgain = std::string(kStartAgain);

/// What a sub-menu prints when it runs alone on these keys: main's own texts
/// around it are what these tests check.
std::string alone(Next (*menu)(Pc&), std::string keys) {
  // Pass just the keys meant for the sub-menu. For " yc\n3\nnn" that is "3\n": the space, y and c
  // lead main to it, and the two n answer main's prompts afterwards. The b case passes "3\nnn"
  // instead, because there the prompts are part of the list menu's own output.
  testing::Machine m(std::move(keys));
  m.run(menu);
  return m.out();
}

TEST(Shell, ScriptedRuns) {
  // A choice letter leaves the line end typed after it pending, while the yes/no prompts read
  // their key past it. In " yE\ny y" the first y after E answers start-again, the space and the
  // second y pass the title and the start question, and the menu then takes the old line end as
  // its choice, hence echo('\n').
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
    // Cases that leave this out expect 1; the b case alone sets another value, 3.
    int status = 1;
  } cases[] = {
      {"no at the start question, then no", " n", kStart + kMain},
      {"Escape at the start question, then another no", " \x1bq", kStart + kMain},
      {"no, then yes starts over", " nY n", kStart + kMain + kStart + kMain},
      {"upper-case yes, 1 ends", " Y1\n", kStart + kMenu + echo('1')},
      {"E: the start-again prompt, no", " yE\nn", kStart + kMenu + echo('E') + kAgain},
      {"E, then yes: the line end left pending is the next choice at once", " yE\ny y",
       kStart + kMenu + echo('E') + kAgain + kStart + kMenu + echo('\n') + kAgain},
      {"a blank first chooses the blank; the rest stays pending", " y x\ny y",
       kStart + kMenu + echo(' ') + kAgain + kStart + kMenu + echo('x') + kAgain},
      {"a: clrscr, the menu, then main's prompts; no, no ends", " ya\n18\nnn",
       kStart + kMenu + echo('a') + "\f" + alone(cal, "18\n") + kPrevious + kMain},
      {"A, yes at back-to-previous: clrscr, the menu again, then the closing key read",
       " yA\n18\ny18\nq",
       kStart + kMenu + echo('A') + "\f" + alone(cal, "18\n") + kPrevious + "\f" +
           alone(cal, "18\n")},
      {"b prints a line end before its menu", " yb\n3\nnn",
       kStart + kMenu + echo('b') + "\n" + alone(linkedlist, "3\nnn"), 3},
      {"c prints nothing before its menu", " yc\n3\nnn",
       kStart + kMenu + echo('c') + alone(bit, "3\n") + kPrevious + kMain},
      {"C again: nothing printed before the second call", " yC\n3\ny3\nn",
       kStart + kMenu + echo('C') + alone(bit, "3\n") + kPrevious + alone(bit, "3\n")},
      {"D", " yD\n7\nnn", kStart + kMenu + echo('D') + alone(manipulat, "7\n") + kPrevious + kMain},
      {"AB chooses A, and the menu's read takes the B at once", " yAB\nk",
       kStart + kMenu + echo('A') + "\f" + alone(cal, "B\nk")},
      {"yes at back-to-main starts over", " yc\n3\nnY n",
       kStart + kMenu + echo('c') + alone(bit, "3\n") + kPrevious + kMain + kStart + kMain},
      {"the keys run out at the second title screen", "", std::string(kTitleScreens)},
      {"the keys run out at the start question", " ", std::string(kStart)},
      {"formatted input ends: the choice is a blank", " y", kStart + kMenu + echo(' ') + kAgain},
      {"Ctrl-Z at the main menu", " y\x1a\nyqn",
       kStart + kMenu + echo(' ') + kAgain + kStart + kMain},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = run_keys(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.status, c.status);
    // The b case ends with 3, so its error output is not compared.
    if (c.status == 1) {
      EXPECT_EQ(result.err, "");
    }
  }
}

// The keys run out after y, with the main menu still on the screen when its rows are read.
TEST(Shell, MenuLettersStandInColumn18) {
  testing::Machine m(" y");
  m.run_program();
  auto screen = m.screen();
  int found = 0;
  for (int row = 0; row < TextScreen::kRows; ++row) {
    std::string text = screen.row_text(row);
    for (char letter : {'A', 'B', 'C', 'D'}) {
      // find counts from 0, so 17 is column 18. It gives the first match on the row, so the same
      // letter and point further left would keep the row from counting.
      if (text.find(std::string(1, letter) + ". ") == 17) ++found;
    }
  }
  EXPECT_EQ(found, 4);
}

using testing::Keyboard;

TEST(Shell, CursorKeyAtTheStartQuestionEndsWithoutWaiting) {
  Keyboard kb;
  // Two elements serve three reads: the space passes the title screen, and the single cursor key
  // answers both the start question and back-to-main. So both prompts are printed while kb gives
  // up just two of its three elements.
  kb.keys = {' ', kExtendedKey + 72, 'y'};
  StringSink out, err;
  // Wired by hand rather than through Machine, since the last check needs kb itself to count what
  // is left in it.
  StreamOutput screen(out, err);
  Console con(kb, screen);
  graphics::Graphics gfx(testing::test_drive_c());
  Pc pc{con, gfx};
  Stop stop = run_program(pc);
  EXPECT_EQ(stop.status(), 1);
  EXPECT_EQ(out.text, kStart + kMain);
  EXPECT_EQ(kb.keys.size(), 1u);  // the 72 ended it; the y was never read
}

TEST(Shell, TitleScreenTexts) {
  testing::Machine m(" n");
  m.run_program();
  std::vector<std::string> drawn;
  // The texts are still listed after graphics mode has been left, in the order they were drawn, so
  // one comparison covers both wording and order.
  for (const auto& t : m.gfx().texts()) drawn.push_back(t.text);
  std::vector<std::string> expected = {"<<<<<<*>>>>>>",
                                       "<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>",
                                       "<<<USING COMPUTER PROGRAMMING>>>",
                                       "COMPILER : TURBO C++",
                                       "<<N.B.View the source code>>",
                                       "default drive C:\\Program File\\ Quorla\\ SourceCode.txt",
                                       "Press any key to start....",
                                       "By",
                                       "Mr.Dorin Vell Kast",
                                       "Under the guidance of",
                                       "Miss.Mirel Tasso"};
  EXPECT_EQ(drawn, expected);
  const auto& texts = m.gfx().texts();
  // The check above lets the test go on when it fails; this one stops it, so that indexes 7 to 10
  // below exist.
  ASSERT_EQ(texts.size(), expected.size());
  // The centred texts' points on 640x480.
  EXPECT_EQ(std::make_pair(texts[7].x, texts[7].y), std::make_pair(304, 199));
  // This text stands at the middle of the screen: in whole numbers 639 / 2 is 319 and 479 / 2 is
  // 239.
  EXPECT_EQ(std::make_pair(texts[8].x, texts[8].y), std::make_pair(319, 239));
  EXPECT_EQ(std::make_pair(texts[9].x, texts[9].y), std::make_pair(319, 281));
  EXPECT_EQ(std::make_pair(texts[10].x, texts[10].y), std::make_pair(319, 319));
  EXPECT_FALSE(m.gfx().active());  // name leaves graphics mode
}

}  // namespace
}  // namespace mathsol
