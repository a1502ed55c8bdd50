#include "term/io/fd_io.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mathsol {

size_t FdSource::read(char* buf, size_t n) {
  for (;;) {
    ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

void FdSink::write(std::string_view bytes) {
  if (!buf_ || bytes.size() > kBuffer - used_) return write_beyond(bytes);
  std::memcpy(buf_.get() + used_, bytes.data(), bytes.size());
  used_ += bytes.size();
}

void FdSink::write_beyond(std::string_view bytes) {
  flush();
  if (bytes.size() >= kBuffer) return send(bytes.data(), bytes.size());
  // Left uninitialised: a short run touches only the pages its bytes land in.
  if (!buf_) buf_ = std::make_unique_for_overwrite<char[]>(kBuffer);
  std::memcpy(buf_.get(), bytes.data(), bytes.size());
  used_ = bytes.size();
}

void FdSink::flush() {
  send(buf_.get(), used_);
  used_ = 0;
}

void FdSink::send(const char* bytes, size_t size) {
  size_t done = 0;
  while (done < size && !failed_) {
    ssize_t n = ::write(fd_, bytes + done, size - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      failed_ = true;
  }
}

}  // namespace mathsol
