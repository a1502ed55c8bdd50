/*
 * Loops on write, dropping from the view what each call took until nothing is left, and sleeps in
 * poll while a non-blocking descriptor is full.
 */
#include "face/io/write_all.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>

namespace mathsol {

void wait_until_ready(int fd, short events) noexcept {
  pollfd p{fd, events, 0};
  // The timeout of -1 sets no limit; a signal just restarts the wait.
  while (::poll(&p, 1, -1) < 0 && errno == EINTR) {
  }
}

int write_all(int fd, std::string_view bytes) noexcept {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0)
      bytes.remove_prefix(static_cast<std::size_t>(n));
    else if (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK))
      wait_until_ready(fd, POLLOUT);
    else if (n < 0 && errno != EINTR)
      return errno;
    else if (n == 0)
      return EIO;
  }
  return 0;
}

}  // namespace mathsol
