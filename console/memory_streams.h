#pragma once
// Bytes in memory behind the console's byte interfaces: keys from a string,
// output kept in a string or thrown away. Tests and fuzz targets run the
// program on them, and a face whose bytes are not a file descriptor can too.

#include <cstddef>
#include <string>
#include <string_view>

#include "console/devices.h"

namespace mathsol {

/// Bytes from a string, handed out at most chunk bytes per read (1 shows that
/// nothing depends on how reads are cut).
class StringSource : public ByteSource {
 public:
  explicit StringSource(std::string data, size_t chunk = 4096)
      : data_(std::move(data)), chunk_(chunk) {}
  size_t read(char* buf, size_t n) override;
  /// How many bytes have been handed out.
  size_t consumed() const { return pos_; }

 private:
  std::string data_;
  size_t chunk_;
  size_t pos_ = 0;
};

/// Keeps everything written to it.
class StringSink : public ByteSink {
 public:
  void write(std::string_view bytes) override { text += bytes; }
  char* reserve(size_t n) override;
  void commit(size_t n) override;
  std::string text;

 private:
  size_t reserved_at_ = 0;
};

/// Throws everything written to it away; what is written in place goes to a
/// scratch buffer, so that the in-place writes are made as into a real one.
class DiscardSink : public ByteSink {
 public:
  void write(std::string_view) override {}
  char* reserve(size_t n) override {
    if (scratch_.size() < n) scratch_.resize(n);
    return scratch_.data();
  }

 private:
  std::string scratch_;
};

}  // namespace mathsol
