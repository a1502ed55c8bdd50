#pragma once
// Byte sources and sinks on file descriptors, for the stream face.

#include <string>

#include "console/devices.h"

namespace mathsol {

/// Reads a file descriptor; a read error counts as the end of the bytes.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  size_t read(char* buf, size_t n) override;

 private:
  int fd_;
};

/// Writes a file descriptor through a buffer; flush sends what is buffered.
class FdSink : public ByteSink {
 public:
  explicit FdSink(int fd) : fd_(fd) {}
  ~FdSink() override { flush(); }
  void write(std::string_view bytes) override;
  void flush() override;

 private:
  static constexpr size_t kBuffer = 65536;
  int fd_;
  std::string buf_;
  bool failed_ = false;  // once a write fails, the rest is dropped
};

}  // namespace mathsol
