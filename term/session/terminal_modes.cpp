#include "term/session/terminal_modes.h"

#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstring>

#include "face/io/write_all.h"

namespace mathsol {

namespace {

// What the emergency restore needs, kept where a signal handler can reach it
// without allocating or locking.
struct Emergency {
  struct termios modes {};
  int modes_fd = -1;  // where the modes are set
  int out_fd = -1;    // where the reset bytes go
  char reset[512] = {};
  std::size_t reset_length = 0;
  volatile std::sig_atomic_t armed = 0;
};
Emergency g_emergency;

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
  g_emergency.reset_length = std::min(reset.size(), sizeof g_emergency.reset);
  if (g_emergency.reset_length > 0)
    std::memcpy(g_emergency.reset, reset.data(), g_emergency.reset_length);
  g_emergency.armed = 1;
  armed_ = true;
}

void TerminalModes::disarm() {
  g_emergency.armed = 0;
  armed_ = false;
}

bool TerminalModes::given_back() const { return armed_ && !g_emergency.armed; }

void TerminalModes::rearm() {
  if (armed_) g_emergency.armed = 1;
}

void TerminalModes::restore() {
  if (fd_ < 0) return;
  disarm();
  tcsetattr(fd_, TCSAFLUSH, &saved_);
  fd_ = -1;
}

void TerminalModes::emergency_restore() noexcept {
  if (!g_emergency.armed) return;
  g_emergency.armed = 0;
  if (g_emergency.out_fd >= 0)
    write_all(g_emergency.out_fd, {g_emergency.reset, g_emergency.reset_length});
  tcsetattr(g_emergency.modes_fd, TCSAFLUSH, &g_emergency.modes);
}

}  // namespace mathsol
