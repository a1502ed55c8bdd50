#include "term/session/terminal_modes.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <pty.h>
#include <unistd.h>

#include <string>

#include "term/pty_terminal.h"

namespace mathsol {
namespace {

/// A pseudo-terminal of this process, closed at the end.
struct Pty {
  Pty() { EXPECT_EQ(::openpty(&master, &slave, nullptr, nullptr, nullptr), 0); }
  ~Pty() {
    ::close(master);
    ::close(slave);
  }
  struct termios modes() const {
    struct termios now {};
    tcgetattr(slave, &now);
    return now;
  }
  /// What the terminal has been sent so far (waits a little for the first byte).
  std::string sent() const {
    std::string text;
    char buf[256];
    pollfd in = {master, POLLIN, 0};
    while (::poll(&in, 1, text.empty() ? 1000 : 0) > 0) {
      ssize_t n = ::read(master, buf, sizeof buf);
      if (n <= 0) break;
      text.append(buf, static_cast<std::size_t>(n));
    }
    return text;
  }
  int master = -1, slave = -1;
};

TEST(TerminalModes, TheProgramsModesAndTheFoundOnesBack) {
  Pty pty;
  struct termios found = pty.modes();
  // Modes a shell might set once the program has given the terminal back.
  struct termios later = found;
  later.c_lflag &= ~static_cast<tcflag_t>(ECHO);
  {
    TerminalModes modes;
    ASSERT_TRUE(modes.save(pty.slave, nullptr));
    modes.set_program_modes(modes.saved());
    struct termios set = pty.modes();
    EXPECT_EQ(set.c_lflag & (ICANON | ECHO | IEXTEN), 0u);
    EXPECT_NE(set.c_lflag & ISIG, 0u);  // Ctrl-C and Ctrl-\ still end the program
    EXPECT_EQ(set.c_iflag & (IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP), 0u);
    EXPECT_EQ(set.c_cc[VSUSP], _POSIX_VDISABLE);  // Ctrl-Z is a key
    EXPECT_EQ(set.c_cc[VMIN], 1);
    EXPECT_EQ(set.c_cc[VTIME], 0);
    EXPECT_EQ(set.c_oflag, found.c_oflag);  // output is left as it was
    modes.restore();
    EXPECT_TRUE(testing::same_modes(pty.modes(), found));
    // Once given back, the modes are the terminal's: a second restore and the
    // destructor leave them alone.
    tcsetattr(pty.slave, TCSANOW, &later);
    modes.restore();
  }
  EXPECT_TRUE(testing::same_modes(pty.modes(), later));
}

TEST(TerminalModes, TheEmergencyRestoreOnlyWhileArmedAndOnce) {
  Pty pty;
  struct termios found = pty.modes();
  TerminalModes modes;
  ASSERT_TRUE(modes.save(pty.slave, nullptr));
  modes.set_program_modes(modes.saved());
  TerminalModes::emergency_restore();  // not armed: nothing
  EXPECT_FALSE(testing::same_modes(pty.modes(), found));
  modes.arm(pty.slave, "\x1b[0m\x1b[?25h");
  TerminalModes::emergency_restore();
  EXPECT_TRUE(testing::same_modes(pty.modes(), found));
  EXPECT_EQ(pty.sent(), "\x1b[0m\x1b[?25h");
  modes.set_program_modes(modes.saved());
  TerminalModes::emergency_restore();  // the second time: nothing
  EXPECT_FALSE(testing::same_modes(pty.modes(), found));
  modes.restore();
}

TEST(TerminalModes, AfterAStopTheEmergencyRestoreIsArmedAgainAtOnce) {
  // Given back for a stop; continued, the program may write on (leaving the
  // terminal in its state) and be ended before it takes the terminal again.
  Pty pty;
  struct termios found = pty.modes();
  TerminalModes modes;
  ASSERT_TRUE(modes.save(pty.slave, nullptr));
  TerminalModes::rearm_after_stop();  // nothing given back yet: nothing to arm
  TerminalModes::emergency_restore();
  modes.arm(pty.slave, "\x1b[?25h");
  modes.set_program_modes(modes.saved());
  EXPECT_FALSE(modes.given_back());
  TerminalModes::emergency_restore();
  EXPECT_TRUE(modes.given_back());
  TerminalModes::rearm_after_stop();
  EXPECT_TRUE(modes.given_back());  // resume() still takes the terminal again
  modes.set_program_modes(modes.saved());
  TerminalModes::emergency_restore();
  EXPECT_TRUE(testing::same_modes(pty.modes(), found));
  EXPECT_EQ(pty.sent(), "\x1b[?25h\x1b[?25h");
  modes.rearm();  // the terminal taken again
  EXPECT_FALSE(modes.given_back());
  modes.restore();
}

TEST(TerminalModes, APipeIsNoTerminal) {
  int fds[2];
  ASSERT_EQ(::pipe(fds), 0);
  TerminalModes modes;
  std::string why;
  EXPECT_FALSE(modes.save(fds[0], &why));
  EXPECT_EQ(why, "not a terminal: Inappropriate ioctl for device");
  modes.restore();  // nothing was saved: nothing to do
  ::close(fds[0]);
  ::close(fds[1]);
}

}  // namespace
}  // namespace mathsol
