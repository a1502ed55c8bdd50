#pragma once
// Which face a terminal gets, from TERM and its terminfo description.
//
//   a description with cursor addressing (cup)   the terminal face, on it
//   no description, but a name of the xterm       the terminal face on a stand-in:
//   family (xterm*, kitty, ghostty, foot,         xterm-256color, else xterm
//   wezterm, alacritty, contour, konsole, vte,    (tmux* and screen*:
//   gnome, rio, st) or a multiplexer              screen-256color, else screen)
//   TERM unset or empty, dumb, a description      the plain face: lines in order
//   without cursor addressing, or an unknown      (an unknown name with a notice)
//   name
// The device-attributes answers, not the description, decide about pictures.

#include <string>

namespace mathsol {

struct TerminalType {
  bool full_screen = false;  ///< the terminal can address its cursor
  std::string entry;         ///< the terminfo entry to drive it with (full_screen only)
  std::string notice;        ///< one line for standard error before the face starts, or ""
};

/// The face for a terminal named term (TERM's value; nullptr when it is unset).
TerminalType terminal_type(const char* term);

}  // namespace mathsol
