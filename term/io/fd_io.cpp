/*
 * Moves bytes through file descriptors, retrying calls that a signal interrupts and polling when a
 * non-blocking descriptor is not ready. Output gathers in a buffer until a flush; the first failed
 * write is remembered, so later bytes are dropped and every later flush of a throwing sink throws
 * again.
 */
#include "term/io/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mathsol {

namespace {

/// Waits until fd is ready for events (a non-blocking descriptor that said EAGAIN).
void wait_for(int fd, short events) {
  pollfd p{fd, events, 0};
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

}  // namespace

size_t FdSource::read(char* buf, size_t n) {
  for (;;) {
    ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      wait_for(fd_, POLLIN);
    else if (errno != EINTR)
      return 0;
  }
}

int report_write_error(const WriteError& e) {
  std::string text = std::string("mathsol: write error: ") + std::strerror(e.error) + "\n";
  FdSink err(2, FdSink::OnError::kDrop);
  err.write(text);
  return 2;
}

void FdSink::write(std::string_view bytes) {
  // Sending what is held first keeps the bytes in order: with 65,000 held, 1,000 more would pass
  // 65,536, so the 65,000 go out before the 1,000 are stored.
  if (buf_.size() + bytes.size() > kBuffer) flush();
  if (bytes.size() >= kBuffer) {
    buf_ = bytes;
    flush();
    return;
  }
  buf_ += bytes;
}

void FdSink::flush() {
  int error = send();
  if (error != 0 && on_error_ == OnError::kThrow) throw WriteError{error};
}

int FdSink::send() {
  size_t done = 0;
  while (done < buf_.size() && error_ == 0) {
    ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      wait_for(fd_, POLLOUT);
    else if (n < 0 && errno != EINTR)
      error_ = errno;
    else if (n == 0)
      error_ = EIO;
  }
  // Cleared after a failure too, so unsent bytes are not retried.
  buf_.clear();
  return error_;
}

}  // namespace mathsol
