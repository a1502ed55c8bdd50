#pragma once
// Byte sources and sinks on file descriptors, for the stream face.

#include <memory>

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
  /// write of bytes that the buffer cannot take (or before it is made); kept out
  /// of write, so that the common case saves no registers.
  [[gnu::noinline]] void write_beyond(std::string_view bytes);
  /// Writes size bytes to the descriptor, unless a write has failed before.
  void send(const char* bytes, size_t size);

  static constexpr size_t kBuffer = 65536;
  int fd_;
  std::unique_ptr<char[]> buf_;  // kBuffer bytes, made at the first write
  size_t used_ = 0;
  bool failed_ = false;  // once a write fails, the rest is dropped
};

}  // namespace mathsol
