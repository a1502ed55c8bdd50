#pragma once
// The terminal's description (terminfo) as ncurses has read it for the terminal
// it was started on (term/session/terminal_session.h).

#include <string>

namespace mathsol {

/// The string capability cap (such as "sgr0") without its padding ("$<5>"),
/// which only ncurses' own output honours; empty when the terminal has none.
std::string terminfo_string(const char* cap);

/// When a terminal's description cannot be found, whether that is because no
/// file can be opened now (too many open files): that errno, else 0.
int descriptor_shortage();

}  // namespace mathsol
