#pragma once
// Writing every byte to a file descriptor, with write and poll only, so that a
// signal handler may call it too. Every face's writes to a descriptor end here.

#include <string_view>

namespace mathsol {

/// Waits until fd is ready for events (POLLIN, POLLOUT): a non-blocking
/// descriptor that said "try again" is neither at its end nor lost.
void wait_until_ready(int fd, short events) noexcept;

/// Writes all of bytes to fd: retried when a signal interrupts it, waiting when
/// a non-blocking descriptor is full. Returns 0, or the errno of the write that
/// failed (EIO for one that took nothing); async-signal-safe.
int write_all(int fd, std::string_view bytes) noexcept;

}  // namespace mathsol
