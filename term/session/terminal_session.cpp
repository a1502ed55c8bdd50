#include "term/session/terminal_session.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <sys/ioctl.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <optional>

#include "face/control_escapes.h"
#include "face/io/write_all.h"
#include "term/session/glyph_range.h"
#include "term/session/terminfo.h"
#include "term/session/window_size.h"

namespace mathsol {

namespace {

// Mouse reports, in the SGR encoding (ESC [ < b;x;y M), for as long as the
// program runs: a terminal that reports the mouse does not turn the wheel into
// cursor keys (as kitty does on the alternate screen, and xterm with its
// alternate scroll on), and the key decoder drops the reports. Text is selected
// with Shift held, as in every program that takes the mouse.
constexpr std::string_view kMouseReportsOn = "\x1b[?1000h\x1b[?1006h";
constexpr std::string_view kMouseReportsOff = "\x1b[?1006l\x1b[?1000l";

/// ncursesw writes in the user's character set: UTF-8 where the locale is UTF-8;
/// in any other, the painter keeps to ASCII and the line-drawing set.
void use_users_locale() { std::setlocale(LC_CTYPE, ""); }

/// An environment variable set for a while, then as it was.
class EnvironmentFor {
 public:
  EnvironmentFor(const char* name, const std::string& value) : name_(name) {
    const char* old = std::getenv(name);
    if (old) old_ = old;
    had_ = old != nullptr;
    ::setenv(name, value.c_str(), 1);
  }
  ~EnvironmentFor() {
    if (had_)
      ::setenv(name_, old_.c_str(), 1);
    else
      ::unsetenv(name_);
  }
  EnvironmentFor(const EnvironmentFor&) = delete;
  EnvironmentFor& operator=(const EnvironmentFor&) = delete;

 private:
  const char* name_;
  std::string old_;
  bool had_ = false;
};

/// newterm, told a window too large to lay out as the largest it lays out
/// (ncurses keeps sizes in a short: a window of 32768 columns would overflow it).
SCREEN* start_screen(const char* entry, std::FILE* out, std::FILE* in, int out_fd) {
  struct winsize ws {};
  std::optional<TerminalSize> size;
  if (ioctl(out_fd, TIOCGWINSZ, &ws) == 0) size = window_size(ws);
  if (!size || (size->rows == ws.ws_row && size->columns == ws.ws_col))
    return newterm(entry, out, in);
  EnvironmentFor lines("LINES", std::to_string(size->rows));
  EnvironmentFor columns("COLUMNS", std::to_string(size->columns));
  return newterm(entry, out, in);
}

}  // namespace

std::unique_ptr<TerminalSession> TerminalSession::open(int in_fd, int out_fd,
                                                       const std::string& entry, std::string* err) {
  std::unique_ptr<TerminalSession> session(new TerminalSession(in_fd, out_fd));
  if (!session->take_over(entry, err)) return nullptr;  // the destructor undoes what was done
  return session;
}

bool TerminalSession::take_over(const std::string& entry, std::string* err) {
  if (!save_modes(err)) return false;
  // Armed from the first change on, and until the saved modes are back (their
  // restore disarms it): a signal that ends the process while the terminal is
  // taken over or given back still gives it back.
  modes_.arm();
  if (!start_curses(entry, err)) return false;
  modes_.arm(out_fd_, terminfo_string("sgr0") + terminfo_string("cnorm") + terminfo_string("rmkx") +
                          terminfo_string("rmcup"));
  set_program_modes();
  take_mouse();
  update_size();
  modes_.arm(out_fd_, std::string(mouse_off_) + terminfo_string("sgr0") + terminfo_string("cnorm") +
                          terminfo_string("rmkx") + terminfo_string("rmcup"));
  return true;
}

void TerminalSession::take_mouse() {
  // Only a terminal whose description has a mouse (kmous) is asked to report it.
  if (terminfo_string("kmous").empty()) return;
  mouse_on_ = kMouseReportsOn;
  mouse_off_ = kMouseReportsOff;
  write(mouse_on_);
  push_undo([this] { write(mouse_off_); });
}

bool TerminalSession::save_modes(std::string* err) {
  if (!modes_.save(in_fd_, err)) return false;
  push_undo([this] { modes_.restore(); });
  return true;
}

bool TerminalSession::start_curses(const std::string& entry, std::string* err) {
  use_users_locale();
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
    if (err) *err = std::string("cannot open the terminal's streams: ") + std::strerror(errno);
    return false;
  }
  SCREEN* screen = start_screen(entry.c_str(), out_file_, in_file_, out_fd_);
  if (!screen) {
    std::string name = "\"" + escape_controls(entry) + "\"";
    int error = descriptor_shortage();
    if (err)
      *err = error ? "cannot look up terminal type " + name + ": " + std::strerror(error)
                   : "unknown terminal type " + name;
    return false;
  }
  push_undo([this, screen] {
    endwin();
    std::fflush(out_file_);
    delscreen(screen);
  });
  glyphs_ = glyph_range(locale_is_utf8(), entry.c_str());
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
  // Over the modes ncurses has set (newterm's and cbreak's), not the saved ones.
  modes_.set_program_modes(modes_.present());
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
  bool given_back = modes_.given_back();
  // The program's modes first: in the found ones the terminal may have been
  // told to stop its output (Ctrl-S) meanwhile, and turning flow control off
  // starts it again, so that the writes below cannot wait for ever.
  reset_prog_mode();
  if (given_back) {
    // Given back for a stop (SIGTSTP): the alternate screen and the keypad's
    // mode again; the cursor is visible, as the restore left it.
    write(terminfo_string("smcup") + terminfo_string("smkx") + std::string(mouse_on_));
    curs_set(1);
  }
  modes_.rearm();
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
  write_all(out_fd_, bytes);
}

}  // namespace mathsol
