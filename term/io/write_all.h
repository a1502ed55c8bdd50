#pragma once
// Writing every byte to a file descriptor, with write and poll only, so that
// a signal handler may call it too.

#include <string_view>

namespace mathsol {

/// Writes all of bytes to fd: retried when a signal interrupts it, waiting when
/// a non-blocking descriptor is full. Gives up when fd takes no more (a terminal
/// that has gone); async-signal-safe.
void write_all(int fd, std::string_view bytes) noexcept;

}  // namespace mathsol
