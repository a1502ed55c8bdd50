#include "term/session/terminal_session.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <langinfo.h>
#include <sys/ioctl.h>
#include <termios.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <clocale>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "console/devices.h"
#include "term/session/window_size.h"

namespace mathsol {

namespace {

// What the emergency restore needs, kept where a signal handler can reach it
// without allocating or locking.
struct Emergency {
  struct termios modes {};
  int modes_fd = -1;  // where the modes are set
  int out_fd = -1;    // where the reset strings go
  char reset[512] = {};
  std::size_t reset_length = 0;
  volatile std::sig_atomic_t armed = 0;
};
Emergency g_emergency;

/// A terminfo string without its padding ("$<5>"), which only ncurses' own output honours.
std::string unpadded(const char* cap) {
  std::string out;
  if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return out;
  for (const char* p = cap; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

std::string terminfo(const char* name) { return unpadded(tigetstr(const_cast<char*>(name))); }

void write_all(int fd, const char* data, std::size_t n) {
  while (n > 0) {
    ssize_t w = ::write(fd, data, n);
    if (w > 0) {
      data += w;
      n -= static_cast<std::size_t>(w);
    } else if (w < 0 && errno == EINTR) {
      continue;
    } else if (w < 0 && errno == EAGAIN) {
      // A non-blocking terminal that is full: wait until it takes more.
      fd_set set;
      FD_ZERO(&set);
      FD_SET(fd, &set);
      ::select(fd + 1, nullptr, &set, nullptr, nullptr);
    } else {
      return;  // the terminal is gone: nothing more can be shown
    }
  }
}

/// The character set is UTF-8 for ncursesw's output and the key decoder's input:
/// a locale that is not is left for C.UTF-8 (for character types only).
void use_utf8() {
  std::setlocale(LC_CTYPE, "");
  if (std::strcmp(nl_langinfo(CODESET), "UTF-8") != 0) std::setlocale(LC_CTYPE, "C.UTF-8");
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(int in_fd, int out_fd, std::string* err) {
  std::unique_ptr<TerminalSession> session(new TerminalSession(in_fd, out_fd));
  if (!session->take_over(err)) return nullptr;  // the destructor undoes what was done
  return session;
}

bool TerminalSession::take_over(std::string* err) {
  if (!save_modes(err) || !start_curses(err)) return false;
  set_program_modes();
  update_size();
  g_emergency.armed = 1;
  push_undo([] { g_emergency.armed = 0; });
  return true;
}

bool TerminalSession::save_modes(std::string* err) {
  struct termios modes {};
  if (tcgetattr(in_fd_, &modes) != 0) {
    if (err) *err = std::string("not a terminal: ") + std::strerror(errno);
    return false;
  }
  g_emergency.modes = modes;
  g_emergency.modes_fd = in_fd_;
  g_emergency.out_fd = out_fd_;
  int fd = in_fd_;
  push_undo([fd, modes] { tcsetattr(fd, TCSAFLUSH, &modes); });
  return true;
}

bool TerminalSession::start_curses(std::string* err) {
  use_utf8();
  // Streams of their own on copies of the descriptors, so that closing them
  // leaves the standard ones open.
  int in_copy = ::fcntl(in_fd_, F_DUPFD_CLOEXEC, 3);
  int out_copy = ::fcntl(out_fd_, F_DUPFD_CLOEXEC, 3);
  in_file_ = in_copy >= 0 ? ::fdopen(in_copy, "r") : nullptr;
  out_file_ = out_copy >= 0 ? ::fdopen(out_copy, "w") : nullptr;
  if (!in_file_ && in_copy >= 0) ::close(in_copy);
  if (!out_file_ && out_copy >= 0) ::close(out_copy);
  push_undo([this] {
    if (in_file_) std::fclose(in_file_);
    if (out_file_) std::fclose(out_file_);
    in_file_ = out_file_ = nullptr;
  });
  if (!in_file_ || !out_file_) {
    if (err) *err = "cannot open the terminal's streams";
    return false;
  }
  // The size comes from update_size, clamped, and not from ncurses' own look at
  // the window, which a huge one would overflow.
  use_env(FALSE);
  SCREEN* screen = newterm(nullptr, out_file_, in_file_);
  if (!screen) {
    const char* term = std::getenv("TERM");
    if (err) *err = std::string("unknown terminal type \"") + (term ? term : "") + "\"";
    return false;
  }
  push_undo([this, screen] {
    endwin();
    std::fflush(out_file_);
    delscreen(screen);
  });
  enter_ = terminfo("smcup") + terminfo("smkx");
  std::string reset = terminfo("sgr0") + terminfo("cnorm") + terminfo("rmkx") + terminfo("rmcup");
  g_emergency.reset_length = std::min(reset.size(), sizeof g_emergency.reset);
  std::memcpy(g_emergency.reset, reset.data(), g_emergency.reset_length);
  if (has_colors() && start_color() == OK) {
    use_default_colors();
    colours_ = COLORS;
  }
  return true;
}

void TerminalSession::set_program_modes() {
  cbreak();
  noecho();
  nonl();
  intrflush(stdscr, FALSE);
  keypad(stdscr, TRUE);  // the key strings of terminfo hold in keypad-transmit mode
  typeahead(-1);         // the key reader reads the terminal, not ncurses
  scrollok(stdscr, FALSE);
  struct termios modes {};
  tcgetattr(in_fd_, &modes);
  modes.c_iflag &= ~static_cast<tcflag_t>(IXON | IXOFF | ICRNL | INLCR | IGNCR | ISTRIP);
  modes.c_lflag &= ~static_cast<tcflag_t>(ICANON | ECHO | IEXTEN);
  modes.c_lflag |= ISIG;
  modes.c_cc[VSUSP] = _POSIX_VDISABLE;
  modes.c_cc[VMIN] = 1;
  modes.c_cc[VTIME] = 0;
  tcsetattr(in_fd_, TCSANOW, &modes);
  def_prog_mode();
}

void TerminalSession::restore() {
  while (!undo_.empty()) {
    auto undo = std::move(undo_.back());
    undo_.pop_back();
    undo();
  }
}

void TerminalSession::resume() {
  if (undo_.empty()) return;
  if (!g_emergency.armed) {
    // Given back for a stop (SIGTSTP): the alternate screen and the keypad's
    // mode again; the cursor is visible, as the restore left it.
    write(enter_);
    curs_set(1);
    g_emergency.armed = 1;
  }
  reset_prog_mode();
  update_size();
}

TerminalSize TerminalSession::update_size() {
  struct winsize ws {};
  std::optional<TerminalSize> told;
  if (ioctl(out_fd_, TIOCGWINSZ, &ws) == 0) told = window_size(ws);
  if (told) {
    size_ = *told;
    if (!undo_.empty() && (LINES != size_.rows || COLS != size_.columns))
      resizeterm(size_.rows, size_.columns);
  } else {
    size_ = {LINES > 0 ? LINES : 25, COLS > 0 ? COLS : 80, 0, 0};
  }
  return size_;
}

void TerminalSession::write(std::string_view bytes) {
  if (out_file_) std::fflush(out_file_);
  write_all(out_fd_, bytes.data(), bytes.size());
}

std::vector<KeySequence> TerminalSession::key_sequences() const {
  static constexpr struct {
    const char* cap;
    int scan;
  } kCaps[] = {
      {"kcuu1", 72}, {"kcud1", 80}, {"kcub1", 75}, {"kcuf1", 77}, {"khome", 71}, {"kend", 79},
      {"kpp", 73},   {"knp", 81},   {"kich1", 82}, {"kdch1", 83}, {"kf1", 59},   {"kf2", 60},
      {"kf3", 61},   {"kf4", 62},   {"kf5", 63},   {"kf6", 64},   {"kf7", 65},   {"kf8", 66},
      {"kf9", 67},   {"kf10", 68},  {"kf11", 133}, {"kf12", 134},
  };
  std::vector<KeySequence> out;
  for (const auto& c : kCaps) {
    std::string bytes = terminfo(c.cap);
    if (!bytes.empty()) out.push_back({bytes, kExtendedKey + c.scan});
  }
  return out;
}

void TerminalSession::emergency_restore() noexcept {
  if (!g_emergency.armed) return;
  g_emergency.armed = 0;
  write_all(g_emergency.out_fd, g_emergency.reset, g_emergency.reset_length);
  tcsetattr(g_emergency.modes_fd, TCSAFLUSH, &g_emergency.modes);
}

}  // namespace mathsol
