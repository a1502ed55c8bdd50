#pragma once
// Signals while the terminal face runs. The handlers only record what came and
// wake the key reader through a pipe; the reader then stops the program in order
// (the terminal is restored on the way out) or repaints.
//
//   SIGINT, SIGTERM, SIGHUP, SIGQUIT,  recorded: the program ends at its next wait
//   SIGUSR1, SIGUSR2, SIGALRM,         and the process then dies of the signal
//   SIGVTALRM, SIGPROF, SIGIO, SIGPWR, (a shell reports 128 + its number, 130 for
//   SIGSTKFLT, SIGRTMIN..SIGRTMAX      Ctrl-C). A second one before that: the
//                                      emergency restore, and the signal's own end;
//                                      the same by an alarm 2 s after the first
//                                      (a terminal that stopped reading holds the
//                                      program in a write), ending by the first.
//                                      One ignored at start (nohup) stays ignored.
//   SIGWINCH                           recorded: repaint at the new size
//   SIGCONT                            recorded: the terminal modes again, repaint
//   SIGTSTP                            (only by kill: Ctrl-Z is a key here, as on
//                                      the PC) the emergency restore, then the
//                                      stop (none when a SIGCONT came meanwhile);
//                                      on SIGCONT the emergency restore armed
//                                      again, and as above. One ignored at start
//                                      (a shell without job control) stays so
//   SIGSEGV, SIGBUS, SIGFPE, SIGILL,   the emergency restore (async-signal-safe
//   SIGABRT, SIGTRAP, SIGSYS, SIGXCPU  calls only), then the signal's own end
//   SIGXFSZ                            ignored: a write past the file-size limit
//                                      fails, and is told as a write error
//   SIGPIPE                            the same (standard output a pipe that lost
//                                      its reader); one ignored at start stays so
// The handlers that give the terminal back hold every other signal from outside
// while they run (signals_held.h): a second Ctrl-C, a SIGTERM or a SIGCONT that
// comes meanwhile takes effect after the restore, never in the middle of it.
// So every signal whose default ends the process (all but SIGKILL and SIGSTOP,
// which cannot be caught, and SIGXFSZ) gives the terminal back before it ends it.
// One SignalWatch at a time; its destructor puts back the handlers it found.

#include <csignal>

namespace mathsol {

class SignalWatch {
 public:
  /// Called from a signal handler: must use async-signal-safe calls only.
  using Emergency = void (*)() noexcept;

  /// emergency gives the terminal back; continued (if any) runs in the stop's
  /// handler once the process is continued.
  explicit SignalWatch(Emergency emergency, Emergency continued = nullptr);
  ~SignalWatch();
  SignalWatch(const SignalWatch&) = delete;
  SignalWatch& operator=(const SignalWatch&) = delete;

  /// Becomes readable when a signal has come (for poll).
  int wake_fd() const;
  /// Empties the wake pipe.
  void drain();
  /// The first ending signal that came; 0 when none.
  int ending_signal() const;
  /// Whether the terminal was resized (or the process continued) since last asked.
  bool take_resize();
  bool take_continue();
  /// Puts back the handlers found (the destructor does it too).
  void uninstall();

  /// Ends the process by signo as its default action does (for after the restore).
  [[noreturn]] static void die_of(int signo);

 private:
  bool installed_ = false;
};

}  // namespace mathsol
