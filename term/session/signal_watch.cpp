#include "term/session/signal_watch.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <iterator>

#include "term/session/signals_held.h"

namespace mathsol {

namespace {

// Asynchronous signals whose default ends the process: recorded, for an orderly
// end at the next wait (the real-time ones, numbered at run time, join them).
constexpr int kEnding[] = {SIGINT,  SIGTERM,   SIGHUP,  SIGQUIT, SIGUSR1, SIGUSR2,
                           SIGALRM, SIGVTALRM, SIGPROF, SIGIO,   SIGPWR,  SIGSTKFLT};
// Signals that must end the process now: faults of the program, and the limits
// of its CPU time and file size.
constexpr int kCrash[] = {SIGSEGV, SIGBUS, SIGFPE, SIGILL, SIGABRT, SIGTRAP, SIGSYS, SIGXCPU};
// SIGWINCH, SIGCONT, SIGTSTP, SIGPIPE, SIGXFSZ and the real-time signals besides.
constexpr std::size_t kMostWatched = std::size(kEnding) + std::size(kCrash) + 5 + 64;

// How long an ending signal waits for the orderly end before the alarm forces it.
constexpr unsigned kGiveUpSeconds = 2;
// What the handlers record; a handler may touch nothing else.
volatile std::sig_atomic_t g_ending = 0;
volatile std::sig_atomic_t g_resized = 0;
volatile std::sig_atomic_t g_continued = 0;
SignalWatch::Emergency g_emergency = nullptr;
SignalWatch::Emergency g_continued_after_stop = nullptr;
int g_pipe[2] = {-1, -1};

struct Saved {
  int signo;
  struct sigaction action;
};
Saved g_saved[kMostWatched];
std::size_t g_saved_count = 0;

void wake() {
  int saved_errno = errno;
  if (g_pipe[1] >= 0) {
    [[maybe_unused]] ssize_t n = ::write(g_pipe[1], "", 1);  // a full pipe is awake already
  }
  errno = saved_errno;
}

void default_end(int signo) {
  // The handler holds the other ending signals back (the alarm ends the process
  // by the first one, held too): let this one through, by its default.
  ::signal(signo, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signo);
}

void on_ending(int signo) {
  if (g_ending != 0) {
    // The program did not stop for the first one: give the terminal back now.
    // The alarm set below is not a signal of its own: the end is the first one's.
    if (g_emergency) g_emergency();
    default_end(signo == SIGALRM ? g_ending : signo);
    return;
  }
  g_ending = signo;
  // The program ends at its next wait, and gives the terminal back on the way;
  // a terminal that has stopped reading can hold it in a write for ever. The
  // alarm ends it then all the same, the terminal's modes given back.
  ::alarm(kGiveUpSeconds);
  wake();
}

void on_resize(int) {
  g_resized = 1;
  wake();
}

void on_continue(int) {
  g_continued = 1;
  wake();
}

void on_crash(int signo) {
  if (g_emergency) g_emergency();
  default_end(signo);
}

void on_suspend(int signo);

/// The stop itself, unless a SIGCONT came since the handler began (held, so
/// pending): the stop is then over before it took effect. The stop is raised
/// held and let through: a SIGCONT after the raise drops it (as the kernel drops
/// a pending stop at a continue). One in the two calls between the look and the
/// raise is dropped by the raise and is lost; the window of the whole restore
/// before it is closed.
void stop_unless_continued(int signo) {
  sigset_t pending;
  sigemptyset(&pending);
  sigpending(&pending);
  if (sigismember(&pending, SIGCONT)) return;
  ::signal(signo, SIG_DFL);
  ::raise(signo);  // pending: the handler holds it
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);  // stopped here until SIGCONT
  sigprocmask(SIG_BLOCK, &set, nullptr);
}

void set_handler(int signo, void (*handler)(int), int flags, struct sigaction* old) {
  struct sigaction action {};
  action.sa_handler = handler;
  if (handler == on_ending || handler == on_crash || handler == on_suspend)
    action.sa_mask = signals_held_while_restoring();  // none cuts the restore short
  else
    sigemptyset(&action.sa_mask);
  // No SA_RESTART: a signal interrupts the wait for a key, which then looks.
  action.sa_flags = flags;
  sigaction(signo, &action, old);
}

/// A stop asked for by kill (Ctrl-Z is a key, not the suspend character): the
/// terminal given back, the stop itself, and on continuing the program's modes
/// and a repaint (by the SIGCONT handler's record).
void on_suspend(int signo) {
  int saved_errno = errno;
  if (g_emergency) g_emergency();
  stop_unless_continued(signo);
  if (g_continued_after_stop) g_continued_after_stop();
  set_handler(signo, on_suspend, 0, nullptr);
  g_continued = 1;
  wake();
  errno = saved_errno;
}

void install(int signo, void (*handler)(int), int flags) {
  struct sigaction old {};
  sigaction(signo, nullptr, &old);
  // A signal ignored by whoever started the program (nohup, a background job)
  // stays ignored, as a program is expected to leave it.
  if (old.sa_handler == SIG_IGN &&
      (handler == on_ending || handler == on_suspend || signo == SIGPIPE))
    return;
  if (g_saved_count == std::size(g_saved)) return;
  Saved& saved = g_saved[g_saved_count++];
  saved.signo = signo;
  set_handler(signo, handler, flags, &saved.action);
}

void make_pipe() {
  if (::pipe(g_pipe) != 0) {
    g_pipe[0] = g_pipe[1] = -1;
    return;
  }
  for (int fd : g_pipe) {
    ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK);
    ::fcntl(fd, F_SETFD, FD_CLOEXEC);
  }
}

}  // namespace

SignalWatch::SignalWatch(Emergency emergency, Emergency continued) {
  if (g_saved_count != 0) return;  // another watch is on: this one does nothing
  g_emergency = emergency;
  g_continued_after_stop = continued;
  g_ending = 0;
  g_resized = 0;
  g_continued = 0;
  make_pipe();
  for (int s : kEnding) install(s, on_ending, 0);
  for (int s = SIGRTMIN; s <= SIGRTMAX; ++s) install(s, on_ending, 0);
  for (int s : kCrash) install(s, on_crash, SA_NODEFER | SA_RESETHAND);
  install(SIGWINCH, on_resize, 0);
  install(SIGCONT, on_continue, 0);
  install(SIGTSTP, on_suspend, 0);
  // Standard output a pipe whose reader has gone (mathsol | head): the end a
  // stream program has, with the terminal given back first.
  install(SIGPIPE, on_crash, SA_NODEFER | SA_RESETHAND);
  // Past a file-size limit (the keyboard face writing to a file) the write fails
  // and is told as a write error.
  install(SIGXFSZ, SIG_IGN, 0);
  installed_ = true;
}

SignalWatch::~SignalWatch() { uninstall(); }

void SignalWatch::uninstall() {
  if (!installed_) return;
  installed_ = false;
  ::alarm(0);
  while (g_saved_count > 0) {
    const Saved& saved = g_saved[--g_saved_count];
    sigaction(saved.signo, &saved.action, nullptr);
  }
  g_emergency = nullptr;
  g_continued_after_stop = nullptr;
  for (int& fd : g_pipe) {
    if (fd >= 0) ::close(fd);
    fd = -1;
  }
}

int SignalWatch::wake_fd() const { return g_pipe[0]; }

void SignalWatch::drain() {
  char buf[64];
  while (g_pipe[0] >= 0 && ::read(g_pipe[0], buf, sizeof buf) > 0) {
  }
}

int SignalWatch::ending_signal() const { return g_ending; }

bool SignalWatch::take_resize() {
  bool r = g_resized != 0;
  g_resized = 0;
  return r;
}

bool SignalWatch::take_continue() {
  bool c = g_continued != 0;
  g_continued = 0;
  return c;
}

void SignalWatch::die_of(int signo) {
  ::signal(signo, SIG_DFL);
  sigset_t set;
  sigemptyset(&set);
  sigaddset(&set, signo);
  sigprocmask(SIG_UNBLOCK, &set, nullptr);
  ::raise(signo);
  // A signal whose default is not to end the process (none of the ending ones).
  std::_Exit(128 + signo);
}

}  // namespace mathsol
