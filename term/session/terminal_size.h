#pragma once
// The size of the terminal taken over, as the session reads it
// (term/session/window_size.h) and the screen lays out on it.

namespace mathsol {

/// A terminal's size in cells, and in pixels when the terminal tells it (else 0).
struct TerminalSize {
  int rows = 25;
  int columns = 80;
  int width_px = 0;
  int height_px = 0;
};

}  // namespace mathsol
