#include "term/session/window_size.h"

#include <algorithm>

namespace mathsol {

namespace {

/// The pixels of cells out of the pixels of reported ones, the cell size kept.
int scaled(int pixels, int cells, int reported) {
  return reported > 0 ? static_cast<int>(static_cast<long long>(pixels) * cells / reported) : 0;
}

}  // namespace

std::optional<TerminalSize> window_size(const struct winsize& ws) {
  if (ws.ws_row == 0 || ws.ws_col == 0) return std::nullopt;
  TerminalSize size;
  size.rows = std::min<int>(ws.ws_row, kMaxRows);
  size.columns = std::min<int>(ws.ws_col, kMaxColumns);
  size.width_px = scaled(ws.ws_xpixel, size.columns, ws.ws_col);
  size.height_px = scaled(ws.ws_ypixel, size.rows, ws.ws_row);
  return size;
}

}  // namespace mathsol
