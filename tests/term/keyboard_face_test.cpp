// The keyboard face: keys from a terminal one at a time, the stream face's bytes
// out, and the terminal given back after every kind of end. Most tests run the
// built mathsol with standard input on a pseudo-terminal and standard output to a
// file; the first runs the face in this process with a program of its own.

#include "term/keyboard_face.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include "console/console.h"
#include "console/stop.h"
#include "graphics/graphics.h"
#include "pty_terminal.h"
#include "support.h"

namespace mathsol {
namespace {

using testing::PtyOptions;
using testing::PtyTerminal;

constexpr const char* kStartQuestion = "Do you want to start the application ?";
constexpr const char* kChoicePrompt = "Enter your choice? <E.g. press A for calculation>";

/// A file for the program's standard output, removed at the end.
class OutputFile {
 public:
  OutputFile()
      : path_(std::filesystem::temp_directory_path() /
              ("mathsol-kbd-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()))) {}
  ~OutputFile() { std::filesystem::remove(path_); }
  std::string path() const { return path_.string(); }
  std::string bytes() const {
    std::ifstream in(path_, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }
  bool has(std::string_view text) const { return bytes().find(text) != std::string::npos; }

 private:
  std::filesystem::path path_;
};

PtyOptions to_file(const OutputFile& out) {
  PtyOptions options;
  options.stdout_path = out.path();
  return options;
}

/// Waits until the program has set its modes: keys typed before that would be
/// taken and echoed by the terminal's own line mode.
void wait_for_modes(PtyTerminal& t) {
  ASSERT_TRUE(t.wait_until([&] { return !testing::same_modes(t.modes(), t.modes_before()); }));
}

void expect_modes_restored(const PtyTerminal& t) {
  EXPECT_TRUE(testing::same_modes(t.modes(), t.modes_before()));
}

/// What comes out of a pseudo-terminal's master until want bytes came, or
/// nothing more comes within a second.
std::string read_master(int master, std::size_t want) {
  std::string text;
  char buf[256];
  pollfd in = {master, POLLIN, 0};
  while (text.size() < want && ::poll(&in, 1, 1000) > 0) {
    ssize_t n = ::read(master, buf, sizeof buf);
    if (n <= 0) break;
    text.append(buf, static_cast<std::size_t>(n));
  }
  return text;
}

TEST(KeyboardFace, RunsTheProgramItIsHandedOnItsDescriptors) {
  int master = -1, slave = -1;
  ASSERT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0);
  // Raw modes before the keys are typed ahead, so that the terminal's own line
  // mode takes none of them; the face sets its modes over these and gives them back.
  struct termios before {};
  ASSERT_EQ(tcgetattr(slave, &before), 0);
  cfmakeraw(&before);
  ASSERT_EQ(tcsetattr(slave, TCSANOW, &before), 0);
  std::string keys =
      "4x\x7f"
      "2\r";
  ASSERT_EQ(::write(master, keys.data(), keys.size()), static_cast<ssize_t>(keys.size()));
  int out[2];
  ASSERT_EQ(::pipe(out), 0);
  Program program = [](Console& con, graphics::Graphics&) {
    Integer n = 0;
    con.scan_int(n);
    con.printf("got %d\n", {n});
    return Stop(StopKind::kExit, 5);
  };
  EXPECT_EQ(run_keyboard_face(testing::test_drive_c(), program, {slave, out[1], out[1]}), 5);
  ::close(out[1]);
  char buf[64];
  ssize_t n = ::read(out[0], buf, sizeof buf);
  EXPECT_EQ(std::string(buf, n > 0 ? static_cast<std::size_t>(n) : 0), "got 42\n");
  // The typed line's echo is on the terminal only; the output is all the pipe's.
  std::string echo = "4x\b \b2\r\n";
  EXPECT_EQ(read_master(master, echo.size()), echo);
  struct termios after {};
  ASSERT_EQ(tcgetattr(slave, &after), 0);
  EXPECT_TRUE(testing::same_modes(after, before));
  for (int fd : {master, slave, out[0]}) ::close(fd);
}

TEST(KeyboardFace, SameBytesAsTheStreamFaceOnTheSameKeys) {
  struct Case {
    const char* what;
    // On the terminal, in pieces typed a moment apart: Enter is "\r", Up is
    // ESC [ A, text is in UTF-8.
    std::vector<std::string> typed;
    std::string stream;  // the same keys as the stream face's bytes
  } cases[] = {
      {"A, the typical road", {" yA\r1\r2\r3 4\rNN"}, " yA\n1\n2\n3 4\nNN"},
      {"B, wrong choice, then abort", {" yB\r9\rnn"}, " yB\n9\nnn"},
      {"D, a word typed in UTF-8", {" yD\r1\rh\xc3\xa9llo\rNN"}, " yD\n1\nh\x82llo\nNN"},
      {"a line with Backspace and Escape",
       {" yD\r1\rab\x7f\x7f"
        "xyz\x1b",
        "hi\rNN"},
       " yD\n1\nhi\nNN"},
      {"Up at the start question: 0, then its scan code", {" \x1b[A"}, std::string(" \0H", 3)},
      {"divide error", {" yA\r4\r5 0\r"}, " yA\n4\n5 0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto expected = testing::run_binary(c.stream);
    OutputFile out;
    PtyTerminal t(to_file(out));
    wait_for_modes(t);
    for (const auto& piece : c.typed) {
      t.type(piece);
      t.settle(100);  // past the escape delay
    }
    EXPECT_EQ(t.wait_exit(), expected.status);
    EXPECT_EQ(out.bytes(), expected.out);
    expect_modes_restored(t);
    // Standard error stays on the terminal: the stop's text is shown there.
    std::string err = expected.err.substr(0, expected.err.find('\n'));
    EXPECT_NE(t.output().find(err), std::string::npos) << t.output();
  }
}

TEST(KeyboardFace, YesOrNoKeyIsTakenWithoutEnter) {
  OutputFile out;
  PtyTerminal t(to_file(out));
  wait_for_modes(t);
  t.type(" ");
  ASSERT_TRUE(t.wait_until([&] { return out.has(kStartQuestion); })) << out.bytes();
  t.type("y");  // no Enter: in the terminal's own line mode it would wait for one
  ASSERT_TRUE(t.wait_until([&] { return out.has(kChoicePrompt); })) << out.bytes();
  t.type("1\r");
  EXPECT_EQ(t.wait_exit(), 1);
  expect_modes_restored(t);
}

TEST(KeyboardFace, TypedLineEchoesOnTheTerminalOnly) {
  for (bool read_only : {false, true}) {
    SCOPED_TRACE(read_only ? "standard input opened for reading only" : "read-write");
    OutputFile out;
    PtyOptions options = to_file(out);
    options.stdin_read_only = read_only;
    PtyTerminal t(options);
    wait_for_modes(t);
    t.type(" y");
    ASSERT_TRUE(t.wait_until([&] { return out.has(kChoicePrompt); })) << out.bytes();
    t.type("qb\x7f\x01");
    ASSERT_TRUE(t.wait_until([&] { return t.output() == "qb\b \b^A"; })) << t.output();
    EXPECT_EQ(t.screen(), "q^A");
    t.type(
        "\x7f\x7f"
        "1\r");
    EXPECT_EQ(t.wait_exit(), 1);
    // Enter echoes "\r\n", to which the terminal's own output mode adds its "\r".
    EXPECT_EQ(t.output(), "qb\b \b^A\b \b\b \b\b \b1\r\r\n");
    EXPECT_EQ(out.bytes(), testing::run_binary(" y1\n").out);
    expect_modes_restored(t);
  }
}

TEST(KeyboardFace, SignalsEndItWithTheModesGivenBack) {
  struct Case {
    const char* what;
    int signo;  // sent to the program; 0: Ctrl-C typed
    int status;
  } cases[] = {
      {"Ctrl-C", 0, 130},
      {"SIGTERM", SIGTERM, 143},
      {"SIGHUP", SIGHUP, 129},
      {"a crash signal", SIGSEGV, 139},
      {"a broken pipe", SIGPIPE, 141},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    OutputFile out;
    PtyTerminal t(to_file(out));
    wait_for_modes(t);
    t.type(" y");
    ASSERT_TRUE(t.wait_until([&] { return out.has(kChoicePrompt); })) << out.bytes();
    t.type("1");  // halfway through a typed line
    ASSERT_TRUE(t.wait_until([&] { return t.output() == "1"; })) << t.output();
    EXPECT_FALSE(testing::same_modes(t.modes(), t.modes_before()));
    if (c.signo)
      t.send_signal(c.signo);
    else
      t.type("\x03");
    EXPECT_EQ(t.wait_exit(), c.status);
    expect_modes_restored(t);
    // What was printed before the signal is all there.
    EXPECT_EQ(out.bytes(), testing::run_binary(" y").out.substr(0, out.bytes().size()));
    EXPECT_TRUE(out.has(kChoicePrompt));
  }
}

TEST(KeyboardFace, CtrlZIsAKeyAndStoppedAndContinuedItTakesItsModesBack) {
  OutputFile out;
  PtyTerminal t(to_file(out));
  wait_for_modes(t);
  t.type(" ");
  ASSERT_TRUE(t.wait_until([&] { return out.has(kStartQuestion); })) << out.bytes();
  t.send_signal(SIGSTOP);
  t.settle(50);
  t.set_modes(t.modes_before());  // what a shell does while the program is stopped
  t.send_signal(SIGCONT);
  t.settle(100);
  EXPECT_FALSE(testing::same_modes(t.modes(), t.modes_before()));
  // Ctrl-Z, a key at once rather than the suspend character: not a yes, so the
  // program asks whether to go back to the main menu.
  t.type("\x1a");
  ASSERT_TRUE(t.wait_until([&] { return out.has("BACK TO MAIN MENU PRESS Y/N"); })) << out.bytes();
  t.type("n");
  int status = t.wait_exit();
  auto expected = testing::run_binary(" \x1an");
  EXPECT_EQ(status, expected.status);
  EXPECT_EQ(out.bytes(), expected.out);
  expect_modes_restored(t);
}

}  // namespace
}  // namespace mathsol
