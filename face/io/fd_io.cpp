#include "face/io/fd_io.h"

#include <poll.h>
#include <unistd.h>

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
  if (!buf_ || bytes.size() > kBuffer - used_) return write_beyond(bytes);
  std::memcpy(buf_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void FdSink::write_beyond(std::string_view bytes) {
  flush();
  if (bytes.size() >= kBuffer) {
    send(bytes.data(), bytes.size());
    return complain();
  }
  // Left uninitialised: a short run touches only the pages its bytes land in.
  if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(kBuffer);
  std::memcpy(buf_.get(), bytes.data(), bytes.size());
  used_ = bytes.size();
}

char* FdSink::reserve(size_t n) {
  if (n > kBuffer) return nullptr;
  if (!buf_ || n > kBuffer - used_) {
    flush();
    if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(kBuffer);
  }
  return buf_.get() + used_;
}

void FdSink::flush() {
  send(buf_.get(), used_);
  used_ = 0;
  complain();
}

void FdSink::complain() const {
  if (error_ != 0 && on_error_ == OnError::kThrow) throw WriteError{error_};
}

void FdSink::send(const char* bytes, size_t size) {
  if (error_ == 0 && size > 0) error_ = write_all(fd_, std::string_view(bytes, size));
}

}  // namespace mathsol
