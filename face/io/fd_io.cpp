#include "face/io/fd_io.h"

#include <poll.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "face/io/write_all.h"

namespace mathsol {

size_t FdSource::read(char* buf, size_t n) {
  for (;;) {
    ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno == EAGAIN || errno == EWOULDBLOCK)
      wait_until_ready(fd_, POLLIN);
    else if (errno != EINTR)
      throw ReadError{errno};
  }
}

int report_read_error(const ReadError& e, int err_fd) {
  std::string text = std::string("mathsol: read error: ") + std::strerror(e.error) + "\n";
  write_all(err_fd, text);
  return 2;
}

int report_write_error(const WriteError& e, int err_fd) {
  std::string text = std::string("mathsol: write error: ") + std::strerror(e.error) + "\n";
  write_all(err_fd, text);
  return 2;
}

void FdSink::write(std::string_view bytes) {
  // No buffer yet: no room either, so the first write makes it (an empty one
  // copies nothing to nowhere, which copy_n allows and memcpy does not).
  if (bytes.size() > room_.size()) return write_beyond(bytes);
  room_.next = std::copy_n(bytes.data(), bytes.size(), room_.next);
}

void FdSink::write_beyond(std::string_view bytes) {
  flush();
  if (bytes.size() >= kBuffer) {
    send(bytes.data(), bytes.size());
    return complain();
  }
  make_buffer();
  std::memcpy(room_.next, bytes.data(), bytes.size());
  room_.next += bytes.size();
}

char* FdSink::reserve(size_t n) {
  if (n > kBuffer) return nullptr;
  if (n > room_.size()) {
    flush();
    make_buffer();
  }
  return room_.next;
}

void FdSink::make_buffer() {
  if (buf_) return;
  // Left uninitialised: a short run touches only the pages its bytes land in.
  buf_ = std::make_unique_for_overwrite<char[]>(kBuffer);
  room_ = {buf_.get(), buf_.get() + kBuffer};
}

void FdSink::flush() {
  send(buf_.get(), used());
  room_.next = buf_.get();
  complain();
}

void FdSink::complain() const {
  if (error_ != 0 && on_error_ == OnError::kThrow) throw WriteError{error_};
}

void FdSink::send(const char* bytes, size_t size) {
  if (error_ == 0 && size > 0) error_ = write_all(fd_, std::string_view(bytes, size));
}

}  // namespace mathsol
