#include "term/session/keyboard_session.h"

#include <fcntl.h>
#include <unistd.h>

#include "face/io/write_all.h"

namespace mathsol {

std::unique_ptr<KeyboardSession> KeyboardSession::open(int in_fd, std::string* err) {
  std::unique_ptr<KeyboardSession> session(new KeyboardSession(in_fd));
  if (!session->modes_.save(in_fd, err)) return nullptr;
  session->modes_.arm();
  session->active_ = true;
  session->modes_.set_program_modes(session->modes_.saved());
  session->open_echo();
  return session;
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
  modes_.restore();
  if (owns_echo_fd_) ::close(echo_fd_);
  echo_fd_ = -1;
  owns_echo_fd_ = false;
}

void KeyboardSession::resume() {
  if (!active_) return;
  // Armed again (a stop may have given the modes back) before the program's
  // modes are set: a signal that ends the process in between gives them back.
  modes_.rearm();
  modes_.set_program_modes(modes_.saved());
}

void KeyboardSession::echo(std::string_view bytes) {
  if (echo_fd_ >= 0) write_all(echo_fd_, bytes);
}

}  // namespace mathsol
