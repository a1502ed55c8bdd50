/*
 * Draws lines into the pixel store and renders regions as text, relying on set and at for
 * clipping.
 */
#include "graphics/framebuffer.h"

#include <cstdlib>

namespace mathsol::graphics {

void Framebuffer::line(int x0, int y0, int x1, int y1, std::uint8_t colour) {
  if (std::max(x0, x1) < 0 || std::max(y0, y1) < 0 || std::min(x0, x1) >= kWidth ||
      std::min(y0, y1) >= kHeight)
    return;
  // In long long so that no difference of two ints can overflow.
  long long dx = std::llabs(static_cast<long long>(x1) - x0);
  long long dy = -std::llabs(static_cast<long long>(y1) - y0);
  int sx = x0 < x1 ? 1 : -1;
  int sy = y0 < y1 ? 1 : -1;
  long long error = dx + dy;
  for (;;) {
    set(x0, y0, colour);
    if (x0 == x1 && y0 == y1) return;
    // Both tests use this one value, so a step may move diagonally. From (0,0) to (3,1), error
    // starts at 2 and the pixels are (0,0), (1,0), (2,1), (3,1).
    long long e2 = 2 * error;
    if (e2 >= dy) {
      error += dy;
      x0 += sx;
    }
    if (e2 <= dx) {
      error += dx;
      y0 += sy;
    }
  }
}

std::string Framebuffer::dump(int left, int top, int width, int height) const {
  static constexpr char kDigits[] = ".123456789abcdef";
  std::string out;
  for (int y = top; y < top + height; ++y) {
    // set masks colours to 0..15, which keeps this index inside kDigits.
    for (int x = left; x < left + width; ++x) out += kDigits[at(x, y)];
    out += '\n';
  }
  return out;
}

}  // namespace mathsol::graphics
