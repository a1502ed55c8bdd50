#include "term/session/terminal_modes.h"

#include <fcntl.h>
#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "face/io/write_all.h"
#include "term/session/signals_held.h"

namespace mathsol {

namespace {

// What the emergency restore needs, kept where a signal handler can reach it
// without allocating or locking.
struct Emergency {
  struct termios modes {};
  int modes_fd = -1;  // where the modes are set
  int out_fd = -1;    // where the reset bytes go
  int quick_fd = -1;  // the same terminal opened non-blocking, for a bounded wait
  char reset[512] = {};
  std::size_t reset_length = 0;
  volatile std::sig_atomic_t armed = 0;
  volatile std::sig_atomic_t given_back = 0;  // by an emergency restore, since armed
};
Emergency g_emergency;

/// How long the emergency restore waits for a terminal to take its reset bytes.
constexpr int kEmergencyWriteMs = 500;

/// The terminal on fd opened anew, non-blocking (a description of its own, so
/// that the descriptors the program shares stay as they are); -1 when it cannot be.
int open_non_blocking(int fd) {
  char name[256];
  if (ttyname_r(fd, name, sizeof name) != 0) return -1;
  return ::open(name, O_WRONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
}

/// Milliseconds of a monotonic clock (async-signal-safe).
long long now_ms() {
  struct timespec t {};
  clock_gettime(CLOCK_MONOTONIC, &t);
  return static_cast<long long>(t.tv_sec) * 1000 + t.tv_nsec / 1000000;
}

/// Writes bytes to the non-blocking fd, waiting at most ms in all for the
/// terminal to take them; what it has not taken by then is given up.
void write_within(int fd, std::string_view bytes, int ms) noexcept {
  long long deadline = now_ms() + ms;
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0) {
      bytes.remove_prefix(static_cast<std::size_t>(n));
      continue;
    }
    if (n < 0 && errno != EAGAIN && errno != EINTR) return;
    long long left = deadline - now_ms();
    if (left <= 0) return;
    struct pollfd p = {fd, POLLOUT, 0};
    ::poll(&p, 1, static_cast<int>(left));
  }
}

}  // namespace

bool TerminalModes::save(int fd, std::string* err) {
  struct termios modes {};
  if (tcgetattr(fd, &modes) != 0) {
    if (err) *err = std::string("not a terminal: ") + std::strerror(errno);
    return false;
  }
  fd_ = fd;
  saved_ = modes;
  g_emergency.modes = modes;
  g_emergency.modes_fd = fd;
  return true;
}

struct termios TerminalModes::present() const {
  struct termios modes = saved_;
  tcgetattr(fd_, &modes);
  return modes;
}

void TerminalModes::set_program_modes(struct termios base) const {
  base.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  base.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  base.c_lflag |= ISIG;
  base.c_cc[VSUSP] = _POSIX_VDISABLE;
  base.c_cc[VMIN] = 1;
  base.c_cc[VTIME] = 0;
  tcsetattr(fd_, TCSANOW, &base);
}

void TerminalModes::arm(int out_fd, std::string_view reset) {
  g_emergency.out_fd = out_fd;
  if (g_emergency.quick_fd < 0) g_emergency.quick_fd = open_non_blocking(out_fd);
  g_emergency.reset_length = std::min(reset.size(), sizeof g_emergency.reset);
  if (g_emergency.reset_length > 0)
    std::memcpy(g_emergency.reset, reset.data(), g_emergency.reset_length);
  g_emergency.armed = 1;
  g_emergency.given_back = 0;
  armed_ = true;
}

void TerminalModes::disarm() {
  g_emergency.armed = 0;
  armed_ = false;
}

bool TerminalModes::given_back() const { return armed_ && g_emergency.given_back; }

void TerminalModes::rearm() {
  if (!armed_) return;
  g_emergency.armed = 1;
  g_emergency.given_back = 0;
}

void TerminalModes::rearm_after_stop() noexcept {
  if (g_emergency.given_back) g_emergency.armed = 1;
}

void TerminalModes::restore() {
  if (fd_ < 0) return;
  // The output waited for first, every signal let through: a terminal that has
  // stopped reading is left to the alarm, and the emergency restore still armed.
  tcdrain(fd_);
  {
    // Disarmed and the modes back as one step: an ending signal in between
    // would find nothing to give back and end the process in the program's modes.
    SignalsHeld held;
    disarm();
    tcsetattr(fd_, TCSANOW, &saved_);
    tcflush(fd_, TCIFLUSH);
  }
  fd_ = -1;
  if (g_emergency.quick_fd >= 0) ::close(g_emergency.quick_fd);
  g_emergency.quick_fd = -1;
}

void TerminalModes::emergency_restore() noexcept {
  if (!g_emergency.armed) return;
  g_emergency.armed = 0;
  g_emergency.given_back = 1;
  std::string_view reset(g_emergency.reset, g_emergency.reset_length);
  if (g_emergency.quick_fd >= 0)
    write_within(g_emergency.quick_fd, reset, kEmergencyWriteMs);
  else if (g_emergency.out_fd >= 0)
    write_all(g_emergency.out_fd, reset);
  // Not TCSAFLUSH: it would wait for the output to drain, for ever on a terminal
  // that has stopped reading. The input not yet read is dropped all the same.
  tcsetattr(g_emergency.modes_fd, TCSANOW, &g_emergency.modes);
  tcflush(g_emergency.modes_fd, TCIFLUSH);
}

}  // namespace mathsol
