#pragma once
// The size a terminal reports (TIOCGWINSZ), made safe to lay out on: a window
// of any size shows the PC's 80x25 screen, while ncurses keeps sizes in a short
// and allocates every cell it is told of. Sizes beyond kMaxRows x kMaxColumns
// are taken as that size, with the cells' pixel size kept.

#include <sys/ioctl.h>

#include <optional>

#include "term/session/terminal_size.h"

namespace mathsol {

inline constexpr int kMaxRows = 256;
inline constexpr int kMaxColumns = 512;

/// The reported size, clamped; nullopt when it reports no rows or no columns.
std::optional<TerminalSize> window_size(const struct winsize& ws);

}  // namespace mathsol
