#pragma once
// The terminal taken over for the program, and given back exactly as it was found.
//
// Each step of the take-over pushes the step that undoes it; restore() (and the
// destructor) runs them last first, once. A take-over that fails part way undoes
// the steps made. The steps:
//   1. the terminal modes saved (tcgetattr); undone by tcsetattr with them
//   2. ncursesw started on the terminal (newterm): the alternate screen (smcup),
//      keypad transmit (smkx); undone by endwin (sgr0, cnorm, rmkx, rmcup, the
//      cursor to the last line) and delscreen
//   3. the program's modes: no echo, no line editing, no flow control, CR kept
//      as CR, the suspend character off (Ctrl-Z is a key), interrupt and quit
//      kept (Ctrl-C and Ctrl-\ end the program)
// Escape sequences written straight to the terminal besides ncurses' own: ESC [ c
// (device attributes, from the key reader) and the pictures (term/display.h).
//
// For crash handlers, emergency_restore() puts the saved modes back and writes
// the terminal's own sgr0, cnorm, rmkx and rmcup strings, with write and
// tcsetattr only.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "term/keys/key_decoder.h"
#include "term/picture/picture_fit.h"

namespace mathsol {

class TerminalSession {
 public:
  /// Takes over the terminal on in_fd and out_fd; nullptr, with the reason in
  /// err, when it cannot (not a terminal, a terminal type ncurses does not know).
  static std::unique_ptr<TerminalSession> open(int in_fd, int out_fd, std::string* err);
  ~TerminalSession() { restore(); }
  TerminalSession(const TerminalSession&) = delete;
  TerminalSession& operator=(const TerminalSession&) = delete;

  /// Gives the terminal back as it was found. Does nothing the second time.
  void restore();
  /// After the process was stopped and continued: the program's modes again,
  /// and the alternate screen when a stop gave the terminal back.
  void resume();
  /// Reads the terminal's size and has ncurses take it on; returns it.
  TerminalSize update_size();
  const TerminalSize& size() const { return size_; }
  /// Sends bytes straight to the terminal, after everything ncurses has sent.
  void write(std::string_view bytes);
  /// The key sequences of the terminal's description (terminfo), for the key decoder.
  std::vector<KeySequence> key_sequences() const;
  /// Whether the terminal shows colours (and how many; 16 or more: bright ones too).
  bool has_colours() const { return colours_ >= 8; }
  int colours() const { return colours_; }

  int in_fd() const { return in_fd_; }
  int out_fd() const { return out_fd_; }

  /// Async-signal-safe: the saved modes back and the terminal reset; idempotent.
  static void emergency_restore() noexcept;

 private:
  TerminalSession(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}
  bool take_over(std::string* err);
  bool save_modes(std::string* err);
  bool start_curses(std::string* err);
  void set_program_modes();
  void push_undo(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

  int in_fd_;
  int out_fd_;
  std::FILE* in_file_ = nullptr;
  std::FILE* out_file_ = nullptr;
  int colours_ = 0;
  std::string enter_;  // smcup and smkx: the screen taken again after a stop
  TerminalSize size_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace mathsol
