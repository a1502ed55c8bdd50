#include "term/session/keyboard_session.h"

#include <fcntl.h>
#include <termios.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>

namespace mathsol {

namespace {

// What the emergency restore needs, kept where a signal handler can reach it.
struct Emergency {
  struct termios modes {};
  int fd = -1;
  volatile std::sig_atomic_t armed = 0;
};
Emergency g_emergency;

void write_all(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w > 0) {
      data += w;
      n -= static_cast<std::size_t>(w);
    } else if (w < 0 && errno == EINTR) {
      continue;
    } else {
      return;  // the echo is only for the eye: a terminal that will not take it loses it
    }
  }
}

}  // namespace

std::unique_ptr<KeyboardSession> KeyboardSession::open(int in_fd, std::string* err) {
  std::unique_ptr<KeyboardSession> session(new KeyboardSession(in_fd));
  if (!session->save_modes(err)) return nullptr;
  session->set_program_modes();
  session->open_echo();
  return session;
}

bool KeyboardSession::save_modes(std::string* err) {
  struct termios modes {};
  if (tcgetattr(in_fd_, &modes) != 0) {
    if (err) *err = std::string("not a terminal: ") + std::strerror(errno);
    return false;
  }
  g_emergency.modes = modes;
  g_emergency.fd = in_fd_;
  g_emergency.armed = 1;
  active_ = true;
  return true;
}

void KeyboardSession::set_program_modes() {
  struct termios modes = g_emergency.modes;
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSANOW, &modes);
}

void KeyboardSession::open_echo() {
  int flags = ::fcntl(in_fd_, F_GETFL);
  if (flags >= 0 && (flags & O_ACCMODE) == O_RDWR) {
    echo_fd_ = in_fd_;
    return;
  }
  // Standard input opened for reading only (a shell's "< /dev/pts/N"): the same
  // terminal by its name, for writing.
  char name[256];
  if (::ttyname_r(in_fd_, name, sizeof name) != 0) return;
  echo_fd_ = ::open(name, O_WRONLY | O_NOCTTY | O_CLOEXEC);
  owns_echo_fd_ = echo_fd_ >= 0;
}

void KeyboardSession::restore() {
  if (!active_) return;
  active_ = false;
  g_emergency.armed = 0;
  tcsetattr(in_fd_, TCSAFLUSH, &g_emergency.modes);
  if (owns_echo_fd_) ::close(echo_fd_);
  echo_fd_ = -1;
  owns_echo_fd_ = false;
}

void KeyboardSession::resume() {
  if (!active_) return;
  set_program_modes();
  g_emergency.armed = 1;  // a stop may have given the modes back
}

void KeyboardSession::echo(std::string_view bytes) {
  if (echo_fd_ >= 0) write_all(echo_fd_, bytes.data(), bytes.size());
}

void KeyboardSession::emergency_restore() noexcept {
  if (!g_emergency.armed) return;
  g_emergency.armed = 0;
  tcsetattr(g_emergency.fd, TCSAFLUSH, &g_emergency.modes);
}

}  // namespace mathsol
