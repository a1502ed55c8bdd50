#pragma once
// A 640x480 screen of 16-colour pixels (palette indexes 0..15).

#include <array>
#include <cstring>
#include <cstdint>
#include <vector>

namespace mathsol::graphics {

class Framebuffer {
 public:
  static constexpr int kWidth = 640;
  static constexpr int kHeight = 480;

  Framebuffer() : pixels_(kWidth * kHeight, 0) {}

  void clear() { std::memset(pixels_.data(), 0, pixels_.size()); }
  /// Sets one pixel; points off the screen are ignored.
  void set(int x, int y, std::uint8_t colour) {
    if (x >= 0 && y >= 0 && x < kWidth && y < kHeight) pixels_[y * kWidth + x] = colour & 15;
  }
  std::uint8_t at(int x, int y) const { return pixels_[y * kWidth + x]; }
  const std::vector<std::uint8_t>& pixels() const { return pixels_; }

 private:
  std::vector<std::uint8_t> pixels_;
};

}  // namespace mathsol::graphics
