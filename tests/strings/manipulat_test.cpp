/*
 * Checks the string menu at three levels: called directly, reached through main on scripted keys,
 * and in the built program on a pipe. The direct runs go through run_menu, which reduces a run to
 * its output, the way it ended and the input still pending. The runs through main compare output,
 * error output and exit status instead, and show how the menu's result decides whether main goes
 * on with its own prompts, starts anew or ends. Expected outputs are put together from shared
 * prompt texts, in the order the keys bring them up.
 */
#include "strings/manipulat.h"

#include <gtest/gtest.h>

#include <string>

#include "pc/navigation.h"
#include "strings_texts.h"
#include "support.h"

namespace mathsol {
namespace {

using namespace testing::strings_texts;
using namespace testing::texts;

const std::string kPrevious(kBackToPrevious);
const std::string kMain(kBackToMain);

/// How a run of the string menu on its own ended.
enum class End { kReturned, kExit1, kRestartMain };

// The strings are copies, so a result stays valid after the machine that produced it is gone.
struct MenuRun {
  std::string out;
  End end;
  std::string pending;
};

// A caller that wants to look at the machine afterwards passes its own, which must be fresh and
// built on the same keys: keys feeds just the local machine, and out is everything the machine has
// printed.
MenuRun run_menu(const std::string& keys, testing::Machine* machine = nullptr) {
  testing::Machine local(keys);
  testing::Machine& m = machine ? *machine : local;
  // Stays kReturned unless the menu asks for a restart or the run is stopped. A stop leaves the
  // lambda before it can set end, so the stop is examined after the run.
  End end = End::kReturned;
  auto stop = m.run([&](Pc& pc) {
    if (manipulat(pc) == Next::kRestartMain) end = End::kRestartMain;
  });
  // Exit with status 1 becomes kExit1. Another kind of stop or status falls back to kReturned,
  // which the check below tells from a real return because stop is set, and reports as a failure.
  if (stop)
    end = (stop->kind() == StopKind::kExit && stop->status() == 1) ? End::kExit1 : End::kReturned;
  EXPECT_TRUE(!stop || end == End::kExit1) << "an unexpected stop";
  return {m.out(), end, std::string(m.con().input().pending())};
}

// The line end belongs to the length routine's output, so a prompt that follows starts on a new
// line; the vowel count in the cases below has none.
std::string length_out(int n) {
  return length_prompt() + "The length of the string is=" + std::to_string(n) + "\n";
}

TEST(Manipulat, Choices) {
  // Numbers and words leave the line end after them pending, and the prompts read their keys past
  // it. With "1\nab\ny7\n" the line end after ab stays pending while y answers back-to-previous;
  // the next choice skips it and reads 7, leaving the last line end, so pending is "\n". Text that
  // is no number is not consumed: "abc\nk" leaves "abc\n" pending, and k serves as the title
  // screen's key.
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
    End end;
    std::string pending;
  } cases[] = {
      {"7: the wrong-choice text, no line end, and back", "7\n", menu() + wrong_choice(),
       End::kReturned, "\n"},
      {"-1", "-1\n", menu() + wrong_choice(), End::kReturned, "\n"},
      {"998", "998\n", menu() + wrong_choice(), End::kReturned, "\n"},
      {"text that holds no number is 0: the title screen's key, the end", "abc\nk", menu(),
       End::kExit1, "abc\n"},
      {"the input has ended: 0 as well", "", menu(), End::kExit1, ""},
      {"0: the second title screen, a key, the end", "0\n ", menu(), End::kExit1, "\n"},
      {"00 as 0", "00\n ", menu(), End::kExit1, "\n"},
      {"999: the change-case notice and the prompts", "999\nnn", menu() + kUtol + kPrevious + kMain,
       End::kExit1, "\n"},
      {"66535 is 999 modulo 2^16", "66535\nnn", menu() + kUtol + kPrevious + kMain, End::kExit1,
       "\n"},
      {"1: length; the word may follow on the choice's line", "1 hello\nnn",
       menu() + length_out(5) + kPrevious + kMain, End::kExit1, "\n"},
      {"2: vowel", "2\nEducation\nnn",
       menu() + vowel_prompt() + "No of vowels=4" + kPrevious + kMain, End::kExit1, "\n"},
      {"4: join", "4\nfoot ball\nnn",
       menu() + kJoinPrompts[0] + kJoinPrompts[1] + "After concatination the string is=football\n" +
           kPrevious + kMain,
       End::kExit1, "\n"},
      {"5: rdisplay", "5\nabc\nnn",
       menu() + kRdisplayPrompt + "After reversing the string is=cba" + kPrevious + kMain,
       End::kExit1, "\n"},
      {"6: pelin", "6\nlevel\nnn", menu() + pelin_prompt() + palindrome(true) + kPrevious + kMain,
       End::kExit1, "\n"},
      {"y at back-to-previous: the menu again, on a cleared screen", "1\nab\ny7\n",
       menu() + length_out(2) + kPrevious + menu() + wrong_choice(), End::kReturned, "\n"},
      {"Y as y", "1\nab\nY7\n", menu() + length_out(2) + kPrevious + menu() + wrong_choice(),
       End::kReturned, "\n"},
      {"Enter at back-to-previous is no; y at back-to-main restarts main", "1\nab\n\ny",
       menu() + length_out(2) + kPrevious + kMain, End::kRestartMain, "\n"},
      {"Y at back-to-main", "1\nab\nNY", menu() + length_out(2) + kPrevious + kMain,
       End::kRestartMain, "\n"},
      {"no at both ends the program", "1\nab\nnq", menu() + length_out(2) + kPrevious + kMain,
       End::kExit1, "\n"},
      {"round the menu twice, then no at both", "1\nab\ny5\nxy\nnn",
       menu() + length_out(2) + kPrevious + menu() + kRdisplayPrompt +
           "After reversing the string is=yx" + kPrevious + kMain,
       End::kExit1, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_menu(c.keys);
    EXPECT_EQ(run.out, c.out);
    EXPECT_EQ(run.end, c.end);
    // Catches a routine that takes too much or too little input even when its output is right.
    EXPECT_EQ(run.pending, c.pending);
  }
}

TEST(Manipulat, ChoiceZeroShowsTheSecondTitleScreen) {
  for (const char* keys : {"0\n ", "00\n "}) {
    SCOPED_TRACE(keys);
    // Given to run_menu so that the texts drawn during the run can be examined here; the keys must
    // match those passed along with it.
    testing::Machine m(keys);
    auto run = run_menu(keys, &m);
    EXPECT_EQ(run.end, End::kExit1);
    // Calling back() on an empty list is undefined, so the test has to stop here if nothing was
    // drawn.
    ASSERT_FALSE(m.gfx().texts().empty());
    EXPECT_EQ(m.gfx().texts().back().text, "Miss.Mirel Tasso");
    EXPECT_FALSE(m.gfx().active());
  }
}

// The whole program through main-menu letters D and d.
TEST(Manipulat, ThroughTheMainMenu) {
  // Everything printed up to the moment the string menu takes over, the echoed letter included;
  // the lower-case form differs in that echo alone.
  const std::string to_menu_d = testing::texts::to_main_menu() + echo('D');
  const std::string to_menu_d_lower = testing::texts::to_main_menu() + echo('d');
  const std::string start = std::string(kTitleScreens) + std::string(kStartQuestion);
  // The same two prompts can come from either side. After choice 1 the string menu prints them
  // itself, and no to both ends the program there. After choice 7 the menu returns without
  // prompting and main prints them, so y at back-to-previous is then answered by main calling the
  // menu again.
  struct Case {
    const char* what;
    std::string keys;
    std::string out;
  } cases[] = {
      {"D, 5, abc, no, no", " yD\n5\nabc\nnn",
       to_menu_d + menu() + kRdisplayPrompt + "After reversing the string is=cba" + kPrevious +
           kMain},
      {"d, 3: the chart, then the string menu's prompts", " yd\n3\nnn",
       to_menu_d_lower + menu() + "\f" + blanks(23) + "***********ASCII CHART***********\n\n\n" +
           "Capital letters are->\nAnd their ASCII values->\n\n" +
           "A=65\tB=66\tC=67\tD=68\tE=69\tF=70\tG=71\tH=72\tI=73\tJ=74\tK=75\tL=76\tM=77\t"
           "N=78\tO=79\tP=80\tQ=81\tR=82\tS=83\tT=84\tU=85\tV=86\tW=87\tX=88\tY=89\tZ=90\t" +
           "\n\nSmall letters are->\nAnd their ASCII values\n\n" +
           "a=97\tb=98\tc=99\td=100\te=101\tf=102\tg=103\th=104\ti=105\tj=106\tk=107\tl=108\t"
           "m=109\tn=110\to=111\tp=112\tq=113\tr=114\ts=115\tt=116\tu=117\tv=118\tw=119\t"
           "x=120\ty=121\tz=122\t" +
           kPrevious + kMain},
      {"7: the wrong choice, then main's own prompts", " yD\n7\nnn",
       to_menu_d + menu() + wrong_choice() + kPrevious + kMain},
      {"7, y at main's back-to-previous: the menu again, then main's closing key read",
       " yd\n7\ny8\nn",
       to_menu_d_lower + menu() + wrong_choice() + kPrevious + menu() + wrong_choice()},
      {"y at the string menu's back-to-main: main anew", " yD\n1\nab\nny n",
       to_menu_d + menu() + length_out(2) + kPrevious + kMain + start + kMain},
      // Text instead of a number reads as 0: the second title screen, then the end.
      {"text instead of a number is choice 0", " yD\nxyz\nk", to_menu_d + menu()},
      {"00 ends after the second title screen's key", " yd\n00\n ", to_menu_d_lower + menu()},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto result = testing::run_keys(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    // Holds for every case here, the restart included: main runs anew and ends with 1 when its own
    // back-to-main gets no yes.
    EXPECT_EQ(result.status, 1);
  }
}

// The built program on a pipe.
TEST(Manipulat, BinaryOnAPipe) {
  // Both prompts are expected although the two words arrive on one line: the second prompt is
  // printed even when its word is already waiting.
  const std::string join_out =
      kJoinPrompts[0] + kJoinPrompts[1] + "After concatination the string is=football\n";
  // In the second case the length routine keeps 19 of the 600 letters, and the two n after the
  // word must still reach the prompts, which shows that the rest of the word was dropped.
  struct Case {
    std::string keys;
    std::string out;
  } cases[] = {
      {" yD\n4\nfoot ball\nnn",
       testing::texts::to_main_menu() + echo('D') + menu() + join_out + kPrevious + kMain},
      {" yd\n1\n" + std::string(600, 'w') + "\nnn",
       testing::texts::to_main_menu() + echo('d') + menu() + length_out(19) + kPrevious + kMain},
  };
  for (const auto& c : cases) {
    // Cuts the 600-letter input down in failure messages; the first case has just 18 characters
    // and is shown whole.
    SCOPED_TRACE(c.keys.substr(0, 20));
    auto result = testing::run_binary(c.keys);
    EXPECT_EQ(result.out, c.out);
    EXPECT_EQ(result.err, "");
    EXPECT_EQ(result.status, 1);
  }
}

}  // namespace
}  // namespace mathsol
