#pragma once
// Byte sources and sinks on file descriptors, for the faces.
//
// A descriptor in non-blocking mode (a pipe another program left so) is waited
// for with poll: its "try again" is neither the end of the bytes nor a lost
// write.

#include <memory>

#include "console/devices.h"

namespace mathsol {

/// Thrown by an FdSource, or a face's key reader, that cannot read its
/// descriptor (EIO after a hang-up, a directory as standard input): not the end
/// of the bytes, a fault; error is the errno of the failed read.
struct ReadError {
  int error = 0;
};

/// Writes "mathsol: read error: <reason>" to err_fd (standard error); returns
/// the exit status for it, 2.
int report_read_error(const ReadError& e, int err_fd = 2);

/// Reads a file descriptor; throws ReadError when it cannot.
class FdSource : public ByteSource {
 public:
  explicit FdSource(int fd) : fd_(fd) {}
  size_t read(char* buf, size_t n) override;

 private:
  int fd_;
};

/// Thrown by an FdSink that cannot write its descriptor (a full disk, a closed
/// descriptor); error is the errno of the failed write.
struct WriteError {
  int error = 0;
};

/// Writes "mathsol: write error: <reason>" to err_fd (standard error); returns
/// the exit status for it, 2.
int report_write_error(const WriteError& e, int err_fd = 2);

/// Writes a file descriptor through a buffer; flush sends what is buffered.
class FdSink : public ByteSink {
 public:
  /// What a failed write does: throw WriteError (standard output), or drop this
  /// and every later write (standard error, which has nowhere to complain to).
  enum class OnError { kThrow, kDrop };

  explicit FdSink(int fd, OnError on_error = OnError::kThrow) : fd_(fd), on_error_(on_error) {}
  /// Sends what is buffered; a failure here is dropped (a destructor may not throw).
  ~FdSink() override { send(buf_.get(), used()); }
  void write(std::string_view bytes) override;
  void flush() override;
  char* reserve(size_t n) override;
  void commit(size_t n) override { room_.next += n; }
  OutputRoom* room() override { return &room_; }

 private:
  /// write of bytes that the buffer cannot take (or before it is made); kept out
  /// of write, so that the common case saves no registers.
  [[gnu::noinline]] void write_beyond(std::string_view bytes);
  /// Writes size bytes to the descriptor, unless a write has failed before.
  void send(const char* bytes, size_t size);
  /// Throws WriteError after a failed write, when this sink is to.
  void complain() const;
  /// Makes the buffer, at the first write.
  void make_buffer();
  size_t used() const { return static_cast<size_t>(room_.next - buf_.get()); }

  static constexpr size_t kBuffer = 65536;
  int fd_;
  OnError on_error_;
  std::unique_ptr<char[]> buf_;  // kBuffer bytes, made at the first write
  OutputRoom room_;              // of buf_: used() bytes written, room_.size() free
  int error_ = 0;                // the errno of the write that failed; the rest is then dropped
};

}  // namespace mathsol
