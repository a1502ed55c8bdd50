#include "term/io/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace mathsol {

void write_all(int fd, std::string_view bytes) noexcept {
  const char* data = bytes.data();
  std::size_t n = bytes.size();
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w > 0) {
      data += w;
      n -= static_cast<std::size_t>(w);
    } else if (w < 0 && errno == EINTR) {
      continue;
    } else if (w < 0 && errno == EAGAIN) {
      // A non-blocking descriptor that is full: wait until it takes more.
      pollfd out = {fd, POLLOUT, 0};
      ::poll(&out, 1, -1);
    } else {
      return;
    }
  }
}

}  // namespace mathsol
