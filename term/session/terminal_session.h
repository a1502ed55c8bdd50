#pragma once
// The terminal taken over for the program, and given back exactly as it was found.
//
// Each step of the take-over pushes the step that undoes it; restore() (and the
// destructor) runs them last first, once. A take-over that fails part way undoes
// the steps made. The steps:
//   1. the terminal modes saved (term/session/terminal_modes.h); undone by
//      setting them again
//   2. ncursesw started on the terminal (newterm): the alternate screen (smcup),
//      keypad transmit (smkx); undone by endwin (sgr0, cnorm, rmkx, rmcup, the
//      cursor to the last line) and delscreen
//   3. the program's modes (term/session/terminal_modes.h)
//   4. on a terminal whose description has a mouse (kmous), mouse reports
//      (ESC [ ? 1000 h, ESC [ ? 1006 h), so that the wheel never becomes keys;
//      undone by ESC [ ? 1006 l, ESC [ ? 1000 l
// Escape sequences written straight to the terminal besides ncurses' own: ESC [ c
// (device attributes, from the key reader) and the pictures (term/screen/display.h).
//
// For crash handlers, TerminalModes::emergency_restore() puts the saved modes
// back and writes the terminal's own sgr0, cnorm, rmkx and rmcup strings, with
// write, poll and tcsetattr only.

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "term/session/glyph_range.h"
#include "term/session/terminal_modes.h"
#include "term/session/terminal_size.h"

namespace mathsol {

class TerminalSession {
 public:
  /// Takes over the terminal on in_fd and out_fd, driven by the terminfo entry
  /// named entry; nullptr, with the reason in err, when it cannot (not a
  /// terminal, an entry ncurses cannot find).
  static std::unique_ptr<TerminalSession> open(int in_fd, int out_fd, const std::string& entry,
                                               std::string* err);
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
  /// How many colours the terminal shows (0: none; 16 or more: bright ones too).
  int colours() const { return colours_; }
  /// What the terminal can show of the PC's glyphs, from the locale and the entry.
  GlyphRange glyphs() const { return glyphs_; }

  int in_fd() const { return in_fd_; }

 private:
  TerminalSession(int in_fd, int out_fd) : in_fd_(in_fd), out_fd_(out_fd) {}
  bool take_over(const std::string& entry, std::string* err);
  bool save_modes(std::string* err);
  bool start_curses(const std::string& entry, std::string* err);
  void set_program_modes();
  /// Mouse reports on, where the terminal has a mouse, and off again at the end.
  void take_mouse();
  void push_undo(std::function<void()> undo) { undo_.push_back(std::move(undo)); }

  int in_fd_;
  int out_fd_;
  TerminalModes modes_;
  std::FILE* in_file_ = nullptr;
  std::FILE* out_file_ = nullptr;
  int colours_ = 0;
  GlyphRange glyphs_ = GlyphRange::kUnicode;
  std::string_view mouse_on_, mouse_off_;  // empty: the mouse is not taken
  TerminalSize size_;
  std::vector<std::function<void()>> undo_;
};

}  // namespace mathsol
