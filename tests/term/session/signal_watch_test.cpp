#include "term/session/signal_watch.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <string>

namespace mathsol {
namespace {

// What the emergency restore of a child does: it marks its start and its end
// on a pipe, and between them a signal comes (as from a paste of Ctrl-C and
// Ctrl-\, or a kill). Only the first restore sends one, as the real restore
// does its work once.
int g_marks = -1;
int g_signal_during_restore = 0;

void mark(char c) { [[maybe_unused]] ssize_t n = ::write(g_marks, &c, 1); }

void restore_with_a_signal_in_it() noexcept {
  mark('<');
  if (int signo = g_signal_during_restore) {
    g_signal_during_restore = 0;
    ::kill(::getpid(), signo);
  }
  mark('>');
}

struct ChildEnd {
  std::string marks;
  int stops = 0;
  int status = 0;
};

/// Runs body in a child of its own process group (so that a stop is not lost to
/// an orphaned group), with the handlers' defaults; what it marked and how it
/// ended. A child that stops is continued, and its stops counted.
template <class Body>
ChildEnd in_child(Body body) {
  int p[2];
  EXPECT_EQ(::pipe(p), 0);
  pid_t pid = ::fork();
  if (pid == 0) {
    ::close(p[0]);
    ::setpgid(0, 0);
    for (int s : {SIGTSTP, SIGCONT, SIGINT, SIGTERM, SIGQUIT, SIGHUP, SIGALRM})
      ::signal(s, SIG_DFL);
    g_marks = p[1];
    body();
    ::_exit(0);
  }
  ::close(p[1]);
  ChildEnd end;
  for (;;) {
    ::waitpid(pid, &end.status, WUNTRACED);
    if (!WIFSTOPPED(end.status)) break;
    ++end.stops;
    ::kill(pid, SIGCONT);
  }
  char buf[64];
  for (ssize_t n; (n = ::read(p[0], buf, sizeof buf)) > 0;) end.marks.append(buf, n);
  ::close(p[0]);
  return end;
}

TEST(SignalWatch, ASignalDuringTheEmergencyRestoreWaitsForItsEnd) {
  // The first ending signal is recorded; the second gives the terminal back and
  // ends the process. Whatever comes during that restore must not end it first.
  struct Case {
    int second;
    int during;
    int dies_of;
  } cases[] = {
      {SIGINT, SIGQUIT, SIGINT},  {SIGINT, SIGINT, SIGINT},  {SIGQUIT, SIGTERM, SIGQUIT},
      {SIGINT, SIGHUP, SIGINT},   {SIGINT, SIGTSTP, SIGINT}, {SIGINT, SIGABRT, SIGINT},
      {SIGALRM, SIGINT, SIGTERM},  // the alarm's end is the first signal's
  };
  for (const Case& c : cases) {
    SCOPED_TRACE("second " + std::to_string(c.second) + ", during " + std::to_string(c.during));
    ChildEnd end = in_child([&] {
      g_signal_during_restore = c.during;
      SignalWatch signals(&restore_with_a_signal_in_it);
      ::raise(SIGTERM);
      ::raise(c.second);
      mark('!');  // not reached: the second signal ends the process
    });
    EXPECT_EQ(end.marks, "<>");
    ASSERT_TRUE(WIFSIGNALED(end.status));
    EXPECT_EQ(WTERMSIG(end.status), c.dies_of);
  }
}

TEST(SignalWatch, AStopGivesTheTerminalBackAndEndsAtTheContinueEvenOneBeforeIt) {
  // A SIGCONT that comes while the stop's handler gives the terminal back
  // continues a process not yet stopped: the stop must then not take effect,
  // or nothing would continue it.
  struct Case {
    int during;
    int stops;
  } cases[] = {{0, 1}, {SIGCONT, 0}, {SIGWINCH, 1}};
  for (const Case& c : cases) {
    SCOPED_TRACE("during " + std::to_string(c.during));
    ChildEnd end = in_child([&] {
      g_signal_during_restore = c.during;
      SignalWatch signals(&restore_with_a_signal_in_it);
      ::raise(SIGTSTP);
      // The stop is over: told once, and the process runs on.
      mark(signals.take_continue() && !signals.take_continue() ? '=' : '?');
    });
    EXPECT_EQ(end.marks, "<>=");
    EXPECT_EQ(end.stops, c.stops);
    ASSERT_TRUE(WIFEXITED(end.status));
    EXPECT_EQ(WEXITSTATUS(end.status), 0);
  }
}

}  // namespace
}  // namespace mathsol
