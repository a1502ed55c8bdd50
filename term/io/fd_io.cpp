#include "term/io/fd_io.h"

#include <unistd.h>

#include <cerrno>

namespace mathsol {

size_t FdSource::read(char* buf, size_t n) {
  for (;;) {
    ssize_t got = ::read(fd_, buf, n);
    if (got >= 0) return static_cast<size_t>(got);
    if (errno != EINTR) return 0;
  }
}

void FdSink::write(std::string_view bytes) {
  if (buf_.size() + bytes.size() > kBuffer) flush();
  if (bytes.size() >= kBuffer) {
    buf_ = bytes;
    flush();
    return;
  }
  buf_ += bytes;
}

void FdSink::flush() {
  size_t done = 0;
  while (done < buf_.size() && !failed_) {
    ssize_t n = ::write(fd_, buf_.data() + done, buf_.size() - done);
    if (n > 0)
      done += static_cast<size_t>(n);
    else if (n < 0 && errno == EINTR)
      continue;
    else
      failed_ = true;
  }
  buf_.clear();
}

}  // namespace mathsol
