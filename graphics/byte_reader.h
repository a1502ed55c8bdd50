#pragma once
// Bounds-checked little-endian reading and writing of the data files' fields.
// Every read reports whether the bytes were there; nothing reads past the span.

#include <cstddef>
#include <cstdint>
#include <span>
#include <vector>

namespace mathsol::graphics {

class ByteReader {
 public:
  explicit ByteReader(std::span<const unsigned char> bytes) : bytes_(bytes) {}

  /// Bytes not yet read.
  std::size_t remaining() const { return bytes_.size() - pos_; }

  bool u8(std::uint8_t& v) {
    if (remaining() < 1) return false;
    v = bytes_[pos_++];
    return true;
  }
  bool i8(std::int8_t& v) {
    std::uint8_t u = 0;
    if (!u8(u)) return false;
    v = static_cast<std::int8_t>(u);
    return true;
  }
  bool u16(std::uint16_t& v) {
    if (remaining() < 2) return false;
    v = static_cast<std::uint16_t>(bytes_[pos_] | bytes_[pos_ + 1] << 8);
    pos_ += 2;
    return true;
  }
  /// The next n bytes as a span; false (and nothing consumed) when fewer are left.
  bool take(std::size_t n, std::span<const unsigned char>& out) {
    if (remaining() < n) return false;
    out = bytes_.subspan(pos_, n);
    pos_ += n;
    return true;
  }

 private:
  std::span<const unsigned char> bytes_;
  std::size_t pos_ = 0;
};

class ByteWriter {
 public:
  void u8(std::uint8_t v) { bytes_.push_back(v); }
  void i8(std::int8_t v) { u8(static_cast<std::uint8_t>(v)); }
  void u16(std::uint16_t v) {
    u8(static_cast<std::uint8_t>(v & 0xFF));
    u8(static_cast<std::uint8_t>(v >> 8));
  }
  void append(std::span<const unsigned char> v) { bytes_.insert(bytes_.end(), v.begin(), v.end()); }

  std::vector<unsigned char>& bytes() { return bytes_; }

 private:
  std::vector<unsigned char> bytes_;
};

}  // namespace mathsol::graphics
