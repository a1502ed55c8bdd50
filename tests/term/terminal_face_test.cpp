// The built mathsol in a pseudo-terminal: what a user sees, and the terminal
// given back after every kind of end.

#include <elf.h>
#include <gtest/gtest.h>
#include <signal.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "picture/sixel_decoder.h"
#include "pty_terminal.h"

namespace mathsol {
namespace {

using testing::PtyOptions;
using testing::PtyTerminal;

constexpr const char* kPressAnyKey = "Press any key to start....";
constexpr const char* kStartQuestion = "Do you want to start the application ?";
constexpr const char* kChoicePrompt = "Enter your choice? <E.g. press A for calculation>";

// Colours as the terminal gets them (curses' numbering: red 1, green 2, blue 4).
constexpr int kRed = 1, kGreen = 2, kBlue = 4;

/// The terminal given back: modes as before, main screen, cursor visible.
void expect_restored(const PtyTerminal& t) {
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor_visible());
}

/// Ends the program by SIGTERM: it ends by that signal (128 + 15), the terminal
/// given back.
void end_by_sigterm(PtyTerminal& t) {
  t.send_signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 143);
  expect_restored(t);
}

/// Runs to the main menu: the title screen's key, then yes.
void to_main_menu(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion)) << t.screen();
  t.type("y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
}

TEST(TerminalFace, TitleScreenAsTextAndBlockLetters) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  EXPECT_TRUE(t.alternate_screen());
  EXPECT_FALSE(t.cursor_visible());
  std::string screen = t.screen();
  // Each text of the 8x8 font at its own column (x / 8), in green, one under another.
  struct Line {
    const char* text;
    int column;
  } lines[] = {{"<<<<<<*>>>>>>", 32},
               {"<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>", 20},
               {"<<<USING COMPUTER PROGRAMMING>>>", 22},
               {"COMPILER : TURBO C++", 27},
               {"<<N.B.View the source code>>", 23},
               {"default drive C:\\Program File\\ Quorla\\ SourceCode.txt", 11},
               {kPressAnyKey, 25}};
  int last = -1;
  for (const auto& l : lines) {
    SCOPED_TRACE(l.text);
    int row = -1;
    for (int r = 0; r < 25 && row < 0; ++r)
      if (t.row(r).find(l.text) == static_cast<std::size_t>(l.column)) row = r;
    ASSERT_GT(row, last) << screen;
    EXPECT_EQ(t.colour(row, l.column), kGreen);
    last = row;
  }
  // The four large texts as block letters between them: red, blue, red, blue.
  std::vector<int> colours;
  for (int r = 0; r < 25; ++r)
    for (int c = 0; c < 80; ++c) {
      char32_t g = t.glyph(r, c);
      if (g < 0x2580 || g > 0x259F) continue;
      if (colours.empty() || colours.back() != t.colour(r, c)) colours.push_back(t.colour(r, c));
      break;
    }
  EXPECT_EQ(colours, (std::vector<int>{kRed, kBlue, kRed, kBlue})) << screen;
  t.send_signal(SIGTERM);
  t.wait_exit();
}

TEST(TerminalFace, StartQuestionAndMainMenu) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for(kPressAnyKey));
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion));
  // A blank screen from the top-left corner, as the text mode came back.
  EXPECT_EQ(t.row(0), "");
  EXPECT_EQ(t.row(2), std::string(18, ' ') + kStartQuestion);
  EXPECT_EQ(t.row(3), std::string(20, ' ') + "<<<Press Y/y for 'Yes' N/n for 'No'>>>");
  EXPECT_TRUE(t.cursor_visible());
  t.type("y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt));
  EXPECT_EQ(t.row(0), "                 *************MAIN MENU*************");
  for (int r = 3; r <= 6; ++r) EXPECT_EQ(t.row(r)[17], "ABCD"[r - 3]) << t.screen();
  EXPECT_EQ(t.row(8), std::string(10, ' ') + kChoicePrompt);
  EXPECT_EQ(t.cursor_row(), 9);
  EXPECT_EQ(t.cursor_column(), 1);
  t.send_signal(SIGTERM);
  t.wait_exit();
}

TEST(TerminalFace, TypedLineEchoesAndBackspaceErases) {
  PtyTerminal t;
  to_main_menu(t);
  t.type("ab");
  ASSERT_TRUE(t.wait_until([&] { return t.row(9) == " ab"; })) << t.screen();
  EXPECT_EQ(t.cursor_column(), 3);
  t.type("\x7f");
  ASSERT_TRUE(t.wait_until([&] { return t.row(9) == " a"; })) << t.screen();
  EXPECT_EQ(t.cursor_column(), 2);
  t.type("\x1a");  // Ctrl-Z, shown as ^Z: standard input ends at it
  ASSERT_TRUE(t.wait_until([&] { return t.row(9) == " a^Z"; })) << t.screen();
  t.type("\r");
  // The choice is the a; the calculation menu then finds no number (input has
  // ended) and takes 0: the title screen, which waits for its key.
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  t.send_signal(SIGTERM);
  t.wait_exit();
}

TEST(TerminalFace, PlainVt100WithoutColoursOrAlternateScreen) {
  PtyOptions options;
  options.term = "vt100";
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  EXPECT_NE(t.screen().find("<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>"), std::string::npos);
  EXPECT_EQ(t.colour(24, 30), -1);
  t.type(" y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  EXPECT_EQ(t.row(3)[17], 'A');
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

TEST(TerminalFace, CursorKeyAtTheStartQuestionEndsWithoutWaiting) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for(kPressAnyKey));
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion));
  t.type("\x1b[A");  // Up: 0 answers the question, 72 the prompt after it
  EXPECT_EQ(t.wait_exit(), 1);
  expect_restored(t);
}

TEST(TerminalFace, EverySessionAndEveryEnd) {
  struct Case {
    const char* what;
    std::string keys;       // typed from the start
    std::string shown;      // then on the screen
    std::string last_keys;  // typed after that
    int status;
    std::string after;  // on the terminal after the end ("" for nothing)
  } cases[] = {
      {"A, the typical road", " yA\r1\r2\r3 4\r", "The addition result is 7", "NN", 1, ""},
      {"B, wrong choice, then abort", " yB\r9\r", "Wrong choice", "nn", 3,
       "Abnormal program termination"},
      {"C, decimal to binary", " yC\r1\r5\r", "1  0  1", "NN", 1, ""},
      {"D, length of a word", " yD\r1\rhello\r", "The length of the string is=5", "NN", 1, ""},
      {"1 at the main menu", " y", kChoicePrompt, "1\r", 1, ""},
      {"divide error", " yA\r4\r", "Enter two values for division", "5 0\r", 3, "Divide error"},
      {"floating-point error", " yA\r5\r", "Enter Principal", "1e30\r1000\r1e30\r", 3,
       "Floating point error: Overflow."},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyTerminal t;
    t.type(c.keys);
    ASSERT_TRUE(t.wait_for(c.shown)) << t.screen();
    t.type(c.last_keys);
    EXPECT_EQ(t.wait_exit(), c.status) << t.screen();
    expect_restored(t);
    if (!c.after.empty()) {
      EXPECT_NE(t.screen().find(c.after), std::string::npos) << t.screen();
    }
  }
}

/// The row of the screen that holds text, from row from on; -1 when none does.
int row_with(const PtyTerminal& t, std::string_view text, int from = 0) {
  for (int r = from; r < 25; ++r)
    if (t.row(r).find(text) != std::string::npos) return r;
  return -1;
}

// The last screen stays on the normal screen, as on the PC's console, and the
// stop's message below it; after Ctrl-C the shell has its screen back as it was.
TEST(TerminalFace, LastScreenStaysAboveTheStopsMessage) {
  struct Case {
    const char* what;
    std::string keys;       // typed once the title screen is up
    std::string shown;      // then on the screen
    std::string last_keys;  // typed after that; "" for SIGTERM
    int status;
    std::vector<std::string> kept;  // on the normal screen after the end, top to bottom
  } cases[] = {
      {"1 at the main menu",
       " y",
       kChoicePrompt,
       "1\r",
       1,
       {"*************MAIN MENU*************", kChoicePrompt, "Ok ! U have pressed 1"}},
      {"divide error",
       " yA\r4\r",
       "Enter two values for division",
       "5 0\r",
       3,
       {"Enter two values for division", "5 0", "Divide error"}},
      {"a signal at the title screen",
       "",
       kPressAnyKey,
       "",
       128 + SIGTERM,
       {"<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>", "Mr.Dorin Vell Kast", kPressAnyKey}},
      {"Ctrl-C", " y", kChoicePrompt, "\x03", 128 + SIGINT, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyTerminal t;
    ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
    t.type(c.keys);
    ASSERT_TRUE(t.wait_for(c.shown)) << t.screen();
    if (c.last_keys.empty())
      t.send_signal(SIGTERM);
    else
      t.type(c.last_keys);
    EXPECT_EQ(t.wait_exit(), c.status) << t.screen();
    expect_restored(t);
    int row = 0;
    for (const auto& text : c.kept) {
      row = row_with(t, text, row);
      ASSERT_GE(row, 0) << text << " not in order on\n" << t.screen();
    }
    if (c.kept.empty()) {
      EXPECT_EQ(t.screen(), "");
    }
  }
}

TEST(TerminalFace, GraphicsStopLeavesItsMessage) {
  // A copy of the program, and of the terminal program it hands the terminal to,
  // with no driver file beside them.
  namespace fs = std::filesystem;
  auto dir = fs::temp_directory_path() / ("mathsol-nodata-" + std::to_string(getpid()));
  fs::path terminal = MATHSOL_TERMINAL_BINARY;
  fs::path build = fs::path(MATHSOL_BINARY).parent_path().parent_path();
  fs::path libexec = dir / fs::relative(terminal.parent_path(), build);
  fs::create_directories(dir / "bin");
  fs::create_directories(libexec);
  fs::copy_file(MATHSOL_BINARY, dir / "bin" / "mathsol", fs::copy_options::overwrite_existing);
  fs::copy_file(terminal, libexec / terminal.filename(), fs::copy_options::overwrite_existing);
  PtyOptions options;
  options.binary = (dir / "bin" / "mathsol").string();
  {
    PtyTerminal t(options);
    EXPECT_EQ(t.wait_exit(), 255);
    expect_restored(t);
    EXPECT_NE(t.screen().find("BGI Error: Graphics not initialized (use 'initgraph')"),
              std::string::npos)
        << t.screen();
    EXPECT_NE(t.screen().find("mathsol: vga16.drv: not found in "), std::string::npos)
        << t.screen();
  }
  fs::remove_all(dir);
}

// Without its terminal program beside it or in the tree it was built for,
// mathsol says so and ends as a shell does for a command it cannot run.
TEST(TerminalFace, MissingTerminalProgramIsStatus127) {
  namespace fs = std::filesystem;
  auto dir = fs::temp_directory_path() / ("mathsol-alone-" + std::to_string(getpid()));
  fs::create_directories(dir / "bin");
  fs::copy_file(MATHSOL_BINARY, dir / "bin" / "mathsol", fs::copy_options::overwrite_existing);
  PtyOptions options;
  options.binary = (dir / "bin" / "mathsol").string();
  {
    PtyTerminal t(options);
    EXPECT_EQ(t.wait_exit(), 127);
    // Beside it first, then in the tree it was built for: both named.
    // The line wraps at the screen's edge, where a blank that ends a row is
    // not kept: compare without blanks and line ends.
    auto squeezed = [](std::string text) {
      std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
      return text;
    };
    std::string beside = (dir / "libexec" / "mathsol" / "mathsol-terminal").string();
    EXPECT_NE(
        squeezed(t.screen())
            .find(squeezed("mathsol: cannot run " + beside + ": No such file or directory; nor ")),
        std::string::npos)
        << t.screen();
  }
  fs::remove_all(dir);
}

// An unknown TERM is named in its notice with its controls escaped: it cannot
// act on the terminal.
TEST(TerminalFace, UnknownTerminalTypeIsNamedWithItsControlsEscaped) {
  PtyOptions options;
  options.term =
      "\x1b]2;owned\x07\xc2\x9b"
      "31mx";
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  EXPECT_NE(t.output().find("unknown terminal type \"\\033]2;owned\\007\\302\\23331mx\""),
            std::string::npos)
      << t.output();
  EXPECT_EQ(t.output().find("\x1b]2;"), std::string::npos);
  t.send_signal(SIGTERM);
  t.wait_exit();
}

/// Whether the ELF program at path names a loader (PT_INTERP): shared libraries.
bool has_interpreter(const char* path) {
  std::ifstream binary(path, std::ios::binary);
  Elf64_Ehdr header{};
  if (!binary.read(reinterpret_cast<char*>(&header), sizeof header)) return false;
  for (int i = 0; i < header.e_phnum; ++i) {
    Elf64_Phdr segment{};
    binary.seekg(static_cast<std::streamoff>(header.e_phoff + i * header.e_phentsize));
    if (!binary.read(reinterpret_cast<char*>(&segment), sizeof segment)) return false;
    if (segment.p_type == PT_INTERP) return true;
  }
  return false;
}

// With no descriptor left to open, the terminal's description cannot be read:
// said as such, not as an unknown terminal, and the driver's file likewise.
TEST(TerminalFace, TooManyOpenFilesIsToldAsSuch) {
  // A program linked to shared libraries needs descriptors before it runs at all.
  if (has_interpreter(MATHSOL_BINARY)) GTEST_SKIP() << "the program is linked to shared libraries";
  PtyOptions options;
  options.open_files = 3;
  PtyTerminal t(options);
  EXPECT_EQ(t.wait_exit(), 255) << t.screen();
  // The lines wrap where the path's length puts them, and a wrap eats the
  // space it falls on: the texts are compared with no spaces at all.
  auto without_spaces = [](std::string text) {
    std::erase_if(text, [](char c) { return c == ' ' || c == '\n'; });
    return text;
  };
  const std::string screen = without_spaces(t.screen());
  const std::string too_many = std::strerror(EMFILE);
  EXPECT_NE(
      screen.find(without_spaces("cannot look up terminal type \"xterm-256color\": " + too_many)),
      std::string::npos)
      << t.screen();
  EXPECT_NE(screen.find(without_spaces("vga16.drv: " + too_many)), std::string::npos) << t.screen();
  EXPECT_EQ(screen.find(without_spaces("unknown terminal type")), std::string::npos) << t.screen();
}

// The mouse is reported while the program runs, and the reports are dropped: a
// wheel notch answers no question. At the end the terminal reports it no more.
TEST(TerminalFace, MouseWheelNeverBecomesKeys) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for(kPressAnyKey));
  EXPECT_NE(t.output().find("\x1b[?1000h\x1b[?1006h"), std::string::npos);
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion));
  for (int notch = 0; notch < 5; ++notch) t.type("\x1b[<64;40;12M\x1b[<65;40;12M");
  t.type("\x1b[M`((");  // the old encoding
  t.settle(100);
  EXPECT_EQ(t.screen().find(kChoicePrompt), std::string::npos) << t.screen();
  EXPECT_EQ(t.screen().find("BACK TO MAIN MENU"), std::string::npos) << t.screen();
  t.type("y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  EXPECT_NE(t.output().rfind("\x1b[?1006l\x1b[?1000l"), std::string::npos);
  EXPECT_GT(t.output().rfind("\x1b[?1006l\x1b[?1000l"), t.output().rfind("\x1b[?1000h"));
  expect_restored(t);
}

/// A signal that ends the program: sent to it (0: Ctrl-C typed).
struct EndingSignal {
  const char* name;
  int signo;
};

void PrintTo(const EndingSignal& s, std::ostream* os) { *os << s.name; }

class SignalEnds : public ::testing::TestWithParam<EndingSignal> {};

// Every signal whose default ends the process gives the terminal back first and
// then ends it by that same signal (a shell sees 128 + its number).
TEST_P(SignalEnds, WithTheTerminalGivenBack) {
  const EndingSignal& c = GetParam();
  PtyTerminal t;
  to_main_menu(t);
  t.type("1");  // halfway through a typed line
  t.settle(50);
  if (c.signo)
    t.send_signal(c.signo);
  else
    t.type("\x03");
  EXPECT_EQ(t.wait_exit(), 128 + (c.signo ? c.signo : SIGINT));
  expect_restored(t);
}

INSTANTIATE_TEST_SUITE_P(
    TerminalFace, SignalEnds,
    ::testing::Values(EndingSignal{"CtrlC", 0}, EndingSignal{"SIGTERM", SIGTERM},
                      EndingSignal{"SIGHUP", SIGHUP}, EndingSignal{"SIGQUIT", SIGQUIT},
                      EndingSignal{"SIGSEGV", SIGSEGV}, EndingSignal{"SIGABRT", SIGABRT},
                      EndingSignal{"SIGUSR1", SIGUSR1}, EndingSignal{"SIGUSR2", SIGUSR2},
                      EndingSignal{"SIGALRM", SIGALRM}, EndingSignal{"SIGVTALRM", SIGVTALRM},
                      EndingSignal{"SIGPROF", SIGPROF}, EndingSignal{"SIGXCPU", SIGXCPU},
                      EndingSignal{"SIGIO", SIGIO}, EndingSignal{"SIGPWR", SIGPWR},
                      EndingSignal{"SIGSTKFLT", SIGSTKFLT}, EndingSignal{"SIGRTMIN", SIGRTMIN},
                      EndingSignal{"SIGRTMAX", SIGRTMAX}),
    [](const ::testing::TestParamInfo<EndingSignal>& info) { return info.param.name; });

/// Whether the process is in the write system call now.
bool writing(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/syscall");
  std::string call;
  in >> call;
  return call == "1";
}

TEST(TerminalFace, ASecondSignalWhileItGivesTheTerminalBackStillGivesItBack) {
  PtyTerminal t;
  to_main_menu(t);
  // The orderly end waits on its way out: the terminal takes no output.
  t.stop_output(true);
  t.send_signal(SIGTERM);
  ASSERT_TRUE(t.wait_until([&] { return writing(t.program_id()); }));
  t.send_signal(SIGTERM);
  t.settle(50);
  t.stop_output(false);
  EXPECT_EQ(t.wait_exit(), 143);
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

TEST(TerminalFace, SuspendedByKillItGivesTheTerminalBackAndTakesItAgain) {
  PtyOptions options;
  options.as_job = true;
  PtyTerminal t(options);
  to_main_menu(t);
  t.send_signal(SIGTSTP);
  ASSERT_TRUE(t.wait_stopped());
  expect_restored(t);
  t.send_signal(SIGCONT);
  // The screen taken again and drawn anew, keys at once.
  ASSERT_TRUE(t.wait_until([&] { return t.alternate_screen(); })) << t.screen();
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  EXPECT_FALSE(testing::same_modes(t.modes(), t.modes_before()));
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  expect_restored(t);
}

TEST(TerminalFace, KeysThatComeWithAStopDoNotLeaveItReadingInTheShellsModes) {
  // A stop by kill gives the terminal back in its line mode and flushes what
  // was typed; keys that had just woken the program's wait must not leave it
  // reading a line there once it is continued.
  PtyOptions options;
  options.as_job = true;
  PtyTerminal t(options);
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion)) << t.screen();
  for (int i = 0; i < 20; ++i) {
    SCOPED_TRACE(i);
    t.type("\x1b[I");  // a focus report, which the program drops
    t.send_signal(SIGTSTP);
    ASSERT_TRUE(t.wait_stopped());
    t.send_signal(SIGCONT);
    ASSERT_TRUE(
        t.wait_until([&] { return !testing::same_modes(t.modes(), t.modes_before()); }, 2000));
  }
  t.type("y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  end_by_sigterm(t);
}

TEST(TerminalFace, OutputStoppedWhileItWasSuspendedDoesNotHoldItWhenContinued) {
  PtyOptions options;
  options.as_job = true;
  PtyTerminal t(options);
  to_main_menu(t);
  t.send_signal(SIGTSTP);
  ASSERT_TRUE(t.wait_stopped());
  t.type("\x13");  // Ctrl-S in the shell's modes: the terminal stops its output
  t.settle(50);
  t.send_signal(SIGCONT);
  ASSERT_TRUE(t.wait_until([&] { return t.alternate_screen(); })) << t.screen();
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  expect_restored(t);
}

TEST(TerminalFace, StoppedAndContinuedItTakesItsModesBack) {
  PtyTerminal t;
  ASSERT_TRUE(t.wait_for(kPressAnyKey));
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion));
  t.send_signal(SIGSTOP);
  t.settle(50);
  // What a shell does to the terminal while the program is stopped.
  struct termios cooked = t.modes_before();
  t.set_modes(cooked);
  t.send_signal(SIGCONT);
  t.settle(100);
  EXPECT_FALSE(testing::same_modes(t.modes(), cooked));
  t.type("y");  // one key, no Enter: taken at once only in the program's modes
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  end_by_sigterm(t);
}

/// A kind of terminal a user may have.
struct TerminalCase {
  const char* name;
  const char* term;  // "": TERM not set
};

void PrintTo(const TerminalCase& c, std::ostream* os) { *os << c.name; }

class EveryTerminal : public ::testing::TestWithParam<TerminalCase> {};

// Whatever the terminal: the title screen's key, the start question on the
// screen, a yes key acting without Enter, the main menu, and the terminal back
// as it was after the end.
TEST_P(EveryTerminal, ShowsTheProgramAndGivesTheTerminalBack) {
  PtyOptions options;
  options.term = GetParam().term;
  PtyTerminal t(options);
  // A kitty terminal gets the title screen as a picture, every other one as text.
  ASSERT_TRUE(t.wait_until([&] {
    return t.screen().find(kPressAnyKey) != std::string::npos ||
           t.output().find("\x1b_Ga=T") != std::string::npos;
  })) << t.screen();
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion)) << t.screen();
  t.type("y");
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
  EXPECT_FALSE(t.alternate_screen());
  EXPECT_TRUE(t.cursor_visible());
}

INSTANTIATE_TEST_SUITE_P(
    TerminalFace, EveryTerminal,
    ::testing::Values(TerminalCase{"xterm256color", "xterm-256color"},
                      TerminalCase{"kittyWithoutEntry", "xterm-kitty"},
                      TerminalCase{"footWithoutEntry", "foot"}, TerminalCase{"dumb", "dumb"},
                      TerminalCase{"unset", ""}, TerminalCase{"vt100", "vt100"},
                      TerminalCase{"linux", "linux"}, TerminalCase{"unknown", "no-such-terminal"}),
    [](const ::testing::TestParamInfo<TerminalCase>& info) { return info.param.name; });

TEST(TerminalFace, ResizeRepaintsAndKeepsTheCursorInView) {
  PtyTerminal t;
  to_main_menu(t);
  t.resize(8, 40);
  // The part of the screen around the cursor (row 9 of 25) is shown.
  ASSERT_TRUE(t.wait_until([&] {
    return t.row(6) == "          Enter your choice? <E.g. press" && t.cursor_row() == 7 &&
           t.cursor_column() == 1;
  })) << t.screen();
  // Larger: the whole screen, in the middle (2 rows down, 10 columns in).
  t.resize(30, 100);
  ASSERT_TRUE(t.wait_until([&] {
    return t.row(2) ==
               std::string(10, ' ') + "                 *************MAIN MENU*************" &&
           t.row(10) == std::string(20, ' ') + kChoicePrompt && t.cursor_row() == 11 &&
           t.cursor_column() == 11;
  })) << t.screen();
  t.send_signal(SIGTERM);
  t.wait_exit();
}

TEST(TerminalFace, AHugeSizeIsTakenAsTheLargestItLaysOut) {
  PtyTerminal t;
  to_main_menu(t);
  // Beyond what ncurses keeps in a short: the emulator stays at 80x25.
  t.report_size(40000, 40000);
  t.settle(100);
  t.report_size(25, 80);
  size_t before = t.output().size();
  // Drawn anew at the size it came back to.
  ASSERT_TRUE(t.wait_until([&] {
    return t.output().size() > before && t.row(8) == std::string(10, ' ') + kChoicePrompt &&
           t.cursor_row() == 9;
  })) << t.screen();
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  expect_restored(t);
}

TEST(TerminalFace, AHugeSizeAtTheStartIsTakenAsTheLargestItLaysOut) {
  for (const char* term : {"xterm-256color", "linux"}) {  // linux: an entry with no size
    SCOPED_TRACE(term);
    PtyOptions options;
    options.term = term;
    options.reported_rows = 40000;
    options.reported_columns = 40000;
    PtyTerminal t(options);
    // Laid out in the middle of the size told, beyond what the emulator shows.
    ASSERT_TRUE(t.wait_until([&] { return t.output().find(kPressAnyKey) != std::string::npos; }));
    EXPECT_TRUE(t.alternate_screen() || std::string(term) == "linux");
    t.type(" y1\r");
    EXPECT_EQ(t.wait_exit(), 1);
    EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
  }
}

TEST(TerminalFace, TheWindowsSizeWinsOverLinesAndColumnsInTheEnvironment) {
  // The shell's LINES and COLUMNS (a huge size among them) are not the window's.
  for (const char* size : {"40000", "7"}) {
    SCOPED_TRACE(size);
    PtyOptions options;
    options.env = {std::string("LINES=") + size, std::string("COLUMNS=") + size};
    PtyTerminal t(options);
    to_main_menu(t);
    EXPECT_EQ(t.row(8), std::string(10, ' ') + kChoicePrompt) << t.screen();
    t.type("1\r");
    EXPECT_EQ(t.wait_exit(), 1);
    expect_restored(t);
  }
}

TEST(TerminalFace, WhatTheLocaleAndTheTerminalCanShow) {
  struct Case {
    const char* what;
    const char* term;
    const char* lang;
    bool ascii_only;  // every byte written below 128
    bool quadrants;   // the block letters' quadrant glyphs on the screen
  } cases[] = {
      {"UTF-8", "xterm-256color", "C.UTF-8", false, true},
      {"not UTF-8", "xterm-256color", "C", true, false},
      {"the Linux console", "linux", "C.UTF-8", false, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyOptions options;
    options.term = c.term;
    options.env = {std::string("LANG=") + c.lang};
    PtyTerminal t(options);
    ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
    // The block letters' cells: blocks, or in ASCII characters of their shape.
    constexpr std::u32string_view kShapes = U"'\",|/F.\\7_LJ#";
    int quadrants = 0, blocks = 0, solid = 0;
    for (int r = 0; r < 25; ++r)
      for (int col = 0; col < 80; ++col) {
        char32_t g = t.glyph(r, col);
        if (t.colour(r, col) != kRed && t.colour(r, col) != kBlue) continue;
        quadrants += g >= 0x2596 && g <= 0x259F;
        blocks += kShapes.find(g) != std::u32string_view::npos || (g >= 0x2580 && g <= 0x259F);
        solid += g == U'#' || g == U'█';
      }
    EXPECT_EQ(quadrants > 0, c.quadrants);
    EXPECT_GT(blocks, 100) << t.screen();        // the large letters are there
    EXPECT_LT(solid * 2, blocks) << t.screen();  // letters, not blobs
    bool ascii = true;
    for (unsigned char b : t.output()) ascii = ascii && b < 0x80;
    EXPECT_EQ(ascii, c.ascii_only);
    t.send_signal(SIGTERM);
    t.wait_exit();
  }
}

TEST(TerminalFace, ASmallWindowIsToldOnceThatThePcScreenNeeds80x25) {
  constexpr const char* kNotice = "The PC screen needs 80x25 (here 40x8).";
  PtyOptions options;
  options.rows = 8;
  options.columns = 40;
  PtyTerminal t(options);
  // Over the title screen's block picture, on the first row.
  ASSERT_TRUE(t.wait_until([&] { return t.row(0) == kNotice; })) << t.screen();
  EXPECT_NE(t.row(7).find("Press any key"), std::string::npos) << t.screen();
  t.type(" ");  // a key: gone
  ASSERT_TRUE(t.wait_for("Do you want to start")) << t.screen();
  EXPECT_EQ(t.screen().find("The PC screen needs"), std::string::npos) << t.screen();
  t.type("y");
  ASSERT_TRUE(t.wait_until([&] { return t.cursor_row() == 7 && t.cursor_column() == 1; }))
      << t.screen();
  EXPECT_EQ(t.screen().find("The PC screen needs"), std::string::npos) << t.screen();
  // Still small: not said again. Grown: nothing to say; smaller again: said again,
  // on the first row, since the cursor stands on the last.
  t.resize(8, 50);
  t.settle(100);
  EXPECT_EQ(t.screen().find("The PC screen needs"), std::string::npos) << t.screen();
  t.resize(25, 80);
  ASSERT_TRUE(t.wait_for(kChoicePrompt)) << t.screen();
  t.resize(8, 40);
  ASSERT_TRUE(t.wait_until([&] { return t.row(0) == kNotice; })) << t.screen();
  EXPECT_EQ(t.cursor_row(), 7);
  t.type("1");
  ASSERT_TRUE(t.wait_until([&] { return t.row(0).find("The PC") == std::string::npos; }))
      << t.screen();
  t.type("\r");
  EXPECT_EQ(t.wait_exit(), 1);
  expect_restored(t);
}

TEST(TerminalFace, NoAnswerToTheQueryStillStarts) {
  PtyOptions options;
  options.answer = false;
  PtyTerminal t(options);
  EXPECT_TRUE(t.wait_for(kPressAnyKey, 3000)) << t.screen();
  t.send_signal(SIGTERM);
  t.wait_exit();
}

/// The first string that starts with begin and ends with end in the output.
std::string between(const std::string& out, std::string_view begin, std::string_view end) {
  auto a = out.find(begin);
  if (a == std::string::npos) return {};
  auto b = out.find(end, a + begin.size());
  return b == std::string::npos ? std::string() : out.substr(a, b + end.size() - a);
}

/// A sixel terminal (a VT340's device attributes) of 80 x rows cells of 10 x
/// cell_height pixels.
PtyOptions sixel_terminal(int rows = 25, int cell_height = 20) {
  PtyOptions options;
  options.answer = false;
  options.attributes_answer = "\x1b[?63;1;2;4;6c";
  options.rows = rows;
  options.width_px = 800;
  options.height_px = cell_height * rows;
  return options;
}

/// Waits for the first sixel picture in the output.
bool wait_for_picture(PtyTerminal& t) {
  return t.wait_until([&] { return !between(t.output(), "\x1bP", "\x1b\\").empty(); });
}

TEST(TerminalFace, SixelTerminalGetsThePicture) {
  PtyTerminal t(sixel_terminal());
  ASSERT_TRUE(wait_for_picture(t)) << t.screen();
  auto picture = testing::decode_sixel(between(t.output(), "\x1bP", "\x1b\\"));
  ASSERT_TRUE(picture);
  // 640x480 fits in 800x480 (24 rows, one short of the bottom) at scale 1.
  EXPECT_EQ(picture->width, 640);
  EXPECT_EQ(picture->height, 480);
  int green = 0;
  for (const auto& p : picture->pixels) green += p.r == 0 && p.g > 150 && p.b == 0;
  EXPECT_GT(green, 1000);
  EXPECT_EQ(t.screen(), "");  // no text under the picture
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion)) << t.screen();
  end_by_sigterm(t);
}

TEST(TerminalFace, ASixelPictureIsNeverLargerThanTheTerminalTakesAndIsCentred) {
  // 160x60 cells of 10x20 pixels: room for 1573x1180, more than either limit.
  struct Case {
    const char* what;
    std::string graphics_answer;
    int width, height;
    std::string placed;  // the cursor move before the picture
  } cases[] = {
      {"limit told", "\x1b[?2;0;800;600S", 800, 600, "\x1b[15;41H"},
      {"not told: 1000x1000", "", 1000, 750, "\x1b[11;31H"},
      {"a failure told", "\x1b[?2;3;0S", 1000, 750, "\x1b[11;31H"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    PtyOptions options;
    options.answer = false;
    options.attributes_answer = "\x1b[?63;1;2;4;6c";
    options.graphics_answer = c.graphics_answer;
    options.rows = 60;
    options.columns = 160;
    options.width_px = 1600;
    options.height_px = 1200;
    PtyTerminal t(options);
    ASSERT_TRUE(t.wait_until([&] { return !between(t.output(), "\x1bP", "\x1b\\").empty(); }));
    std::string sixel = between(t.output(), "\x1bP", "\x1b\\");
    auto picture = testing::decode_sixel(sixel);
    ASSERT_TRUE(picture);
    EXPECT_EQ(picture->width, c.width);
    EXPECT_EQ(picture->height, c.height);
    auto at = t.output().find(sixel);
    EXPECT_EQ(t.output().substr(at - c.placed.size(), c.placed.size()), c.placed);
    // Shrunk: the screen erased whole before the smaller picture.
    t.resize(25, 80);
    ASSERT_TRUE(t.wait_until(
        [&] { return t.output().find("\x1bP", at + sixel.size()) != std::string::npos; }));
    std::string after = t.output().substr(at + sixel.size());
    EXPECT_LT(after.find("\x1b[2J"), after.find("\x1bP"));
    t.send_signal(SIGTERM);
    t.wait_exit();
  }
}

// A window smaller than 80x25 is told so under a sixel picture too, on the row
// the picture leaves free, until the next key.
TEST(TerminalFace, SmallWindowNoticeUnderASixelPicture) {
  // Cells of 10x21: 23 rows still hold the picture at full size.
  PtyTerminal t(sixel_terminal(24, 21));
  ASSERT_TRUE(wait_for_picture(t));
  ASSERT_TRUE(t.wait_until([&] { return t.row(23) == "The PC screen needs 80x25 (here 80x24)."; }))
      << t.screen();
  t.type(" ");
  ASSERT_TRUE(t.wait_for(kStartQuestion)) << t.screen();
  EXPECT_EQ(t.screen().find("The PC screen needs"), std::string::npos) << t.screen();
  t.send_signal(SIGTERM);
  t.wait_exit();
}

// A picture that would be scaled below the frame's size garbles its 8x8 texts:
// the block picture is shown instead, every text in it legible.
TEST(TerminalFace, NoSixelPictureBelowFullSize) {
  PtyTerminal t(sixel_terminal(24));  // 23 rows of 20 pixels: 460 of the 480
  ASSERT_TRUE(t.wait_for(kPressAnyKey)) << t.screen();
  EXPECT_NE(t.screen().find("<<<<MATHEMATICAL PROBLEM SOLUTIONS>>>>"), std::string::npos);
  EXPECT_EQ(t.output().find("\x1bP"), std::string::npos);
  // Grown to hold it: the picture.
  t.resize(25, 80);
  ASSERT_TRUE(wait_for_picture(t)) << t.screen();
  t.send_signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 143);
}

// A storm of resizes (a window dragged) is drawn once it has settled: a picture
// for the size it ends at, not one for each.
TEST(TerminalFace, AResizeStormGetsOnePictureAtItsEnd) {
  PtyTerminal t(sixel_terminal());
  ASSERT_TRUE(wait_for_picture(t));
  std::size_t before = t.output().size();
  // A resize every 20 ms or so, for most of a second: each would have its picture
  // if the program drew at once.
  for (int i = 0; i < 40; ++i) {
    t.report_size(i % 2 ? 25 : 30, i % 2 ? 80 : 100, i % 2 ? 800 : 1000, i % 2 ? 500 : 600);
    t.settle(20);
  }
  ASSERT_TRUE(t.wait_until([&] { return t.output().find("\x1bP", before) != std::string::npos; }));
  t.settle(300);
  std::size_t pictures = 0;
  for (auto at = t.output().find("\x1bP", before); at != std::string::npos;
       at = t.output().find("\x1bP", at + 1))
    ++pictures;
  EXPECT_LE(pictures, 5u);
  t.send_signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(), 143);
}

// A terminal that stops reading (its output held full) cannot keep a signal
// from ending the program: after a bounded wait it ends by that signal, the
// terminal's modes given back.
TEST(TerminalFace, ASignalEndsTheProgramWhenTheTerminalStopsReading) {
  PtyTerminal t(sixel_terminal());
  ASSERT_TRUE(wait_for_picture(t));
  // Pictures at new sizes until the output fills what the terminal holds.
  // Pictures at a new size, which the terminal does not take: the program is
  // held in its write when the signal comes.
  t.report_size(30, 100, 1000, 600);
  EXPECT_EQ(t.wait_exit(500, /*reading=*/false), -1);
  t.send_signal(SIGTERM);
  EXPECT_EQ(t.wait_exit(10000, /*reading=*/false), 128 + SIGTERM);
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

TEST(TerminalFace, KittyAndItermTerminalsGetAPng) {
  struct Case {
    const char* env;
    std::string begin, end, removed;
  } cases[] = {
      {"KITTY_WINDOW_ID=1", "\x1b_Ga=T,f=100,", "\x1b\\", "\x1b_Ga=d,d=A,q=2\x1b\\"},
      {"TERM_PROGRAM=iTerm.app", "\x1b]1337;File=inline=1;", "\a", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.env);
    PtyOptions options;
    options.env = {c.env};
    options.width_px = 800;  // cells of 10x20: room for the picture at full size
    options.height_px = 500;
    PtyTerminal t(options);
    ASSERT_TRUE(t.wait_until([&] { return !between(t.output(), c.begin, c.end).empty(); }));
    std::string escape = between(t.output(), c.begin, c.end);
    // The payload is base64 of a PNG: it begins with the PNG signature's base64.
    EXPECT_NE(escape.find("iVBORw0KGgo"), std::string::npos);
    t.type(" ");
    ASSERT_TRUE(t.wait_for(kStartQuestion));
    if (!c.removed.empty()) {
      EXPECT_NE(t.output().find(c.removed), std::string::npos);
    }
    t.send_signal(SIGTERM);
    t.wait_exit();
  }
}

}  // namespace
}  // namespace mathsol
