#pragma once
// The modes of a terminal (termios) as the program found them, the program's
// own modes set over them, and the found ones given back.
//
// The program's modes: no echo, no line editing, no flow control, CR kept as CR,
// the suspend character off (Ctrl-Z is a key), interrupt and quit kept (Ctrl-C
// and Ctrl-\ end the program), every byte read as it comes.
//
// One at a time: the saved modes are kept where a crash handler can reach them.
// Once armed, emergency_restore() writes the terminal's reset bytes (if any) and
// puts the saved modes back, with write, poll and tcsetattr only. A terminal
// that has stopped reading is waited for at most half a second: the modes come
// back without the bytes it did not take.

#include <termios.h>

#include <string>
#include <string_view>

namespace mathsol {

class TerminalModes {
 public:
  TerminalModes() = default;
  ~TerminalModes() { restore(); }
  TerminalModes(const TerminalModes&) = delete;
  TerminalModes& operator=(const TerminalModes&) = delete;

  /// Saves the modes of the terminal on fd; false, with the reason in err, when
  /// it is not a terminal.
  bool save(int fd, std::string* err);
  /// The modes saved.
  const struct termios& saved() const { return saved_; }
  /// The modes the terminal has now (after a library has changed some of them).
  struct termios present() const;
  /// Sets the program's modes, made from base.
  void set_program_modes(struct termios base) const;

  /// From now on a crash handler's emergency_restore() gives the terminal back,
  /// writing reset to out_fd first (a terminal's own reset strings; at most 512 bytes).
  void arm(int out_fd = -1, std::string_view reset = {});
  /// The emergency restore does nothing any more.
  void disarm();
  /// Whether, armed, an emergency restore has given the terminal back (for a
  /// stop, SIGTSTP); rearm() then makes it ready again once the program's
  /// modes are back.
  bool given_back() const;
  void rearm();
  /// Async-signal-safe, for the stop's handler once continued: armed again
  /// after a give-back (the program writes on until it resumes, and may be
  /// ended before), while given_back() still tells resume() what to take again.
  static void rearm_after_stop() noexcept;
  /// Puts the saved modes back (input not yet read is dropped) and disarms. Does
  /// nothing before save or the second time.
  void restore();

  /// Async-signal-safe: the reset bytes and the saved modes back; idempotent.
  static void emergency_restore() noexcept;

 private:
  int fd_ = -1;
  bool armed_ = false;
  struct termios saved_ {};
};

}  // namespace mathsol
