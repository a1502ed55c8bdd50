#pragma once
// A 640x480 screen of 16-colour pixels (palette indexes 0..15).

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

namespace mathsol::graphics {

class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Framebuffer() : pixels_(kWidth * kHeight, 0) {}

  void clear() { std::fill(pixels_.begin(), pixels_.end(), 0); }
  /// Sets one pixel; points off the screen are ignored.
  void set(int x, int y, std::uint8_t colour) {
    if (on_screen(x, y)) pixels_[y * kWidth + x] = colour & 15;
  }
  /// The colour of one pixel; 0 for points off the screen.
  std::uint8_t at(int x, int y) const { return on_screen(x, y) ? pixels_[y * kWidth + x] : 0; }
  /// Row-major, kWidth pixels per row.
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

  /// A straight line from (x0, y0) to (x1, y1), both ends included (Bresenham);
  /// the parts off the screen are left out. A line that crosses the screen takes
  /// as many steps as it is long, so callers keep lines near the screen.
  void line(int x0, int y0, int x1, int y1, std::uint8_t colour);

  /// A region as text for tests: one line per row, "." for colour 0 and a hex
  /// digit for the others; points off the screen read as 0.
  std::string dump(int left, int top, int width, int height) const;

 private:
  static bool on_screen(int x, int y) { return x >= 0 && y >= 0 && x < kWidth && y < kHeight; }

  std::vector<std::uint8_t> pixels_;
};

}  // namespace mathsol::graphics
