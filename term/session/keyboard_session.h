#pragma once
// A terminal taken over for its keyboard only, while standard output is not a
// terminal (a pipe, a file): its modes saved and the program's set
// (term/session/terminal_modes.h), then keys one at a time. Given back exactly
// as it was found by restore() (and the destructor), once.
//
// The echo of typed lines goes to the terminal itself, never to standard output:
// to the input descriptor when it is open for writing, or else to the terminal
// device it names, opened for writing (and not as the controlling terminal).
// When neither can be had, lines are typed unseen.

#include <memory>
#include <string>
#include <string_view>

#include "term/session/terminal_modes.h"

namespace mathsol {

class KeyboardSession {
 public:
  /// Takes over the terminal on in_fd; nullptr, with the reason in err, when it
  /// is not a terminal.
  static std::unique_ptr<KeyboardSession> open(int in_fd, std::string* err);
  ~KeyboardSession() { restore(); }
  KeyboardSession(const KeyboardSession&) = delete;
  KeyboardSession& operator=(const KeyboardSession&) = delete;

  /// Gives the terminal its modes back and closes the echo's descriptor. Does
  /// nothing the second time.
  void restore();
  /// After the process was stopped and continued: the program's modes again.
  void resume();
  /// Sends echo bytes to the terminal (dropped when it has no way to show them).
  void echo(std::string_view bytes);

  int in_fd() const { return in_fd_; }

 private:
  explicit KeyboardSession(int in_fd) : in_fd_(in_fd) {}
  void open_echo();

  int in_fd_;
  TerminalModes modes_;
  int echo_fd_ = -1;
  bool owns_echo_fd_ = false;
  bool active_ = false;
};

}  // namespace mathsol
