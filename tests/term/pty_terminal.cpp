/*
 * Runs a program on the slave side of a pseudo-terminal and plays the terminal on the master side.
 * The constructor opens the pair, sets up the libvterm emulator and forks the child; pump then
 * moves what the program wrote into output_ and the emulator, whose callbacks keep the cursor
 * fields and send its replies back. Nothing is read in the background: the screen advances only
 * while a waiting or typing method calls pump, so a test waits for a text before looking at cells.
 * Once the child is reaped, status_ holds its exit status, and the destructor kills a child not
 * yet reaped.
 */
#include "pty_terminal.h"

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <signal.h>
#include <sys/ioctl.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>
#include <vterm.h>

#include <chrono>
#include <cstring>
#include <fstream>
#include <iterator>

#include "console/cp437.h"

namespace mathsol::testing {

namespace {

using Clock = std::chrono::steady_clock;

// Continues after a partial write and retries when interrupted or when the non-blocking master is
// full; any other error drops the rest without a report.
void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n > 0)
      bytes.remove_prefix(static_cast<std::size_t>(n));
    else if (n < 0 && errno != EINTR && errno != EAGAIN)
      return;
  }
}

/// In the session leader: starts the program as a job in the foreground and
/// waits for it, ending as it ends; the program's id goes to report_fd.
[[noreturn]] void run_as_job(const std::string& binary, char** argv, char** envp, int report_fd) {
  pid_t job = fork();
  if (job == 0) {
    setpgid(0, 0);
    // tcsetpgrp from a background group raises SIGTTOU, which would stop the job before it starts.
    // The default is put back before execve because an ignored signal stays ignored across it.
    signal(SIGTTOU, SIG_IGN);
    tcsetpgrp(0, getpgrp());
    signal(SIGTTOU, SIG_DFL);
    execve(binary.c_str(), argv, envp);
    _exit(127);
  }
  // The test's process gets the id through the pipe, as it knows only the session leader's, and
  // signals must reach the program itself.
  [[maybe_unused]] ssize_t n = write(report_fd, &job, sizeof job);
  int wstatus = 0;
  while (waitpid(job, &wstatus, 0) < 0 && errno == EINTR) {
  }
  // Passes the job's end on as its own exit status, so wait_exit gives the same number with or
  // without as_job: a job killed by SIGKILL (9) ends this process with 137.
  _exit(WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus));
}

}  // namespace

struct PtyCallbacks {
  static int movecursor(VTermPos pos, VTermPos, int visible, void* user) {
    auto* t = static_cast<PtyTerminal*>(user);
    t->cursor_row_ = pos.row;
    t->cursor_column_ = pos.col;
    t->cursor_visible_ = visible != 0;
    return 1;
  }
  static int settermprop(VTermProp prop, VTermValue* val, void* user) {
    auto* t = static_cast<PtyTerminal*>(user);
    if (prop == VTERM_PROP_ALTSCREEN) t->alternate_screen_ = val->boolean != 0;
    if (prop == VTERM_PROP_CURSORVISIBLE) t->cursor_visible_ = val->boolean != 0;
    return 1;
  }
  static void output(const char* s, size_t len, void* user) {
    auto* t = static_cast<PtyTerminal*>(user);
    if (t->options_.answer) write_all(t->master_, std::string_view(s, len));
  }
};

PtyTerminal::PtyTerminal(PtyOptions options) : options_(std::move(options)) {
  // Only the kernel's idea of the size takes the reported values; the emulator below is always
  // made with rows and columns.
  struct winsize ws {};
  ws.ws_row =
      static_cast<unsigned short>(options_.reported_rows ? options_.reported_rows : options_.rows);
  ws.ws_col = static_cast<unsigned short>(options_.reported_columns ? options_.reported_columns
                                                                    : options_.columns);
  ws.ws_xpixel = static_cast<unsigned short>(options_.width_px);
  ws.ws_ypixel = static_cast<unsigned short>(options_.height_px);
  if (openpty(&master_, &slave_, nullptr, nullptr, &ws) != 0) return;
  ::fcntl(master_, F_SETFL, ::fcntl(master_, F_GETFL) | O_NONBLOCK);
  ::fcntl(master_, F_SETFD, FD_CLOEXEC);
  ::fcntl(slave_, F_SETFD, FD_CLOEXEC);
  // Taken before the fork, so nothing the program does to the modes can be in it.
  tcgetattr(slave_, &before_);

  vt_ = vterm_new(options_.rows, options_.columns);
  vterm_set_utf8(vt_, 1);
  vterm_output_set_callback(vt_, PtyCallbacks::output, this);
  screen_ = vterm_obtain_screen(vt_);
  // Static because libvterm keeps the pointer, not a copy, and calls through it for as long as the
  // screen lives.
  static const VTermScreenCallbacks callbacks = {
      nullptr, nullptr, PtyCallbacks::movecursor, PtyCallbacks::settermprop, nullptr, nullptr,
      nullptr, nullptr};
  vterm_screen_set_callbacks(screen_, &callbacks, this);
  vterm_screen_enable_altscreen(screen_, 1);
  vterm_screen_reset(screen_, 1);

  std::string binary = options_.binary.empty() ? MATHSOL_BINARY : options_.binary;
  std::vector<std::string> env = {"LANG=C.UTF-8", "PATH=/usr/bin:/bin"};
  if (!options_.term.empty()) env.push_back("TERM=" + options_.term);
  // The extra entries first: the first of a name is the one a program sees.
  env.insert(env.begin(), options_.env.begin(), options_.env.end());
  std::vector<char*> envp;
  // The pointers lead into the strings of env, which must not change or grow from here until
  // execve.
  for (auto& e : env) envp.push_back(e.data());
  envp.push_back(nullptr);
  char* argv[] = {binary.data(), nullptr};

  const char* slave_name = ttyname(slave_);
  std::string slave_path = slave_name ? slave_name : "";
  int job_pipe[2] = {-1, -1};
  if (options_.as_job && pipe(job_pipe) != 0) return;
  pid_ = fork();
  if (pid_ == 0) {
    // The order matters: only a session leader without a controlling terminal can take one with
    // TIOCSCTTY.
    setsid();
    ioctl(slave_, TIOCSCTTY, 0);
    dup2(slave_, 0);
    dup2(slave_, 1);
    dup2(slave_, 2);
    if (options_.stdin_read_only) {
      // Opened anew by its path, since a duplicate of slave_ would share its read-write mode.
      // Status 126 marks a failed redirection, 127 a failed execve.
      int in = open(slave_path.c_str(), O_RDONLY | O_NOCTTY);
      if (in < 0 || dup2(in, 0) < 0) _exit(126);
    }
    if (!options_.stdout_path.empty()) {
      int out = open(options_.stdout_path.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
      if (out < 0 || dup2(out, 1) < 0) _exit(126);
    }
    struct rlimit no_core {};
    setrlimit(RLIMIT_CORE, &no_core);
    if (options_.open_files) {
      struct rlimit files = {static_cast<rlim_t>(options_.open_files),
                             static_cast<rlim_t>(options_.open_files)};
      setrlimit(RLIMIT_NOFILE, &files);
    }
    // The signals a test runner may have blocked or ignored go back to their defaults.
    sigset_t none;
    sigemptyset(&none);
    sigprocmask(SIG_SETMASK, &none, nullptr);
    for (int s : {SIGINT, SIGQUIT, SIGTERM, SIGHUP, SIGTSTP, SIGPIPE}) signal(s, SIG_DFL);
    if (options_.as_job) run_as_job(binary, argv, envp.data(), job_pipe[1]);
    execve(binary.c_str(), argv, envp.data());
    _exit(127);
  }
  program_ = pid_;
  if (options_.as_job) {
    // With the parent's write end closed, a child that ends before reporting gives end of file
    // here, and program_ becomes -1 instead of the read hanging.
    close(job_pipe[1]);
    if (read(job_pipe[0], &program_, sizeof program_) != sizeof program_) program_ = -1;
    close(job_pipe[0]);
  }
}

PtyTerminal::~PtyTerminal() {
  // A negative status_ means the child was not reaped, so its id is still its own. The program is
  // killed first, since as a job it would outlive its parent.
  if (pid_ > 0 && status_ < 0) {
    if (program_ > 0) kill(program_, SIGKILL);
    kill(pid_, SIGKILL);
    waitpid(pid_, nullptr, 0);
  }
  if (vt_) vterm_free(vt_);
  if (master_ >= 0) close(master_);
  if (slave_ >= 0) close(slave_);
}

bool PtyTerminal::type(std::string_view keys, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!keys.empty()) {
    ssize_t n = ::write(master_, keys.data(), keys.size());
    if (n > 0) {
      keys.remove_prefix(static_cast<std::size_t>(n));
    } else if (n < 0 && errno != EINTR && errno != EAGAIN) {
      return false;
    } else {
      // The program may be writing rather than reading: its output is read meanwhile.
      if (Clock::now() >= deadline) return false;
      pump(10);
    }
  }
  return true;
}

bool PtyTerminal::pump(int timeout_ms) {
  pollfd fd{master_, POLLIN, 0};
  // The timeout bounds only the wait for the first bytes; after that the loop reads until the
  // non-blocking master has no more.
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  char buf[65536];
  bool got_any = false;
  for (;;) {
    ssize_t n = read(master_, buf, sizeof buf);
    if (n <= 0) return got_any;
    got_any = true;
    std::string_view got(buf, static_cast<std::size_t>(n));
    output_ += got;
    if (options_.emulate) vterm_input_write(vt_, buf, static_cast<std::size_t>(n));
    if (!options_.attributes_answer.empty() || !options_.graphics_answer.empty()) answer(got);
  }
}

void PtyTerminal::answer(std::string_view got) {
  constexpr std::string_view kAttributes = "\x1b[c", kGraphics = "\x1b[?2;1S";
  // Only the last 7 bytes, the length of the longer query, are kept between calls, enough for any
  // unfinished one. Answered queries are erased, so none is answered twice.
  query_seen_ += got;
  // The queries answered in the order they came.
  for (;;) {
    auto a = options_.attributes_answer.empty() ? std::string::npos : query_seen_.find(kAttributes);
    auto g = options_.graphics_answer.empty() ? std::string::npos : query_seen_.find(kGraphics);
    if (a == std::string::npos && g == std::string::npos) break;
    // A query not found is npos, the largest value, so the comparison also picks the right one
    // when only one is there.
    if (g < a) {
      write_all(master_, options_.graphics_answer);
      query_seen_.erase(0, g + kGraphics.size());
    } else {
      write_all(master_, options_.attributes_answer);
      query_seen_.erase(0, a + kAttributes.size());
    }
  }
  // A query split across reads: its beginning is kept.
  if (query_seen_.size() > kGraphics.size())
    query_seen_.erase(0, query_seen_.size() - kGraphics.size());
}

bool PtyTerminal::wait_until(const std::function<bool()>& pred, int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  while (!pred()) {
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0) return false;
    // The wait is cut into steps of at most 50 ms, so pred is tried again even when no output
    // comes.
    pump(static_cast<int>(std::min<long long>(left.count(), 50)));
  }
  // The text has come, but the rest of its frame may still be on its way (a
  // frame can reach the reader in pieces on a loaded machine): read on until
  // the program has been quiet for a moment.
  while (Clock::now() < deadline && pump(kQuietMs)) {
  }
  return true;
}

// Looks at the screen as it stands, not at all output: a text already overwritten, or wrapped onto
// a second row, is not found.
bool PtyTerminal::wait_for(std::string_view text, int timeout_ms) {
  return wait_until([&] { return screen().find(text) != std::string::npos; }, timeout_ms);
}

void PtyTerminal::settle(int ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(ms);
  while (Clock::now() < deadline) pump(10);
}

std::string PtyTerminal::row(int r) const {
  std::string out;
  int columns = 0, rows = 0;
  vterm_get_size(vt_, &rows, &columns);
  for (int c = 0; c < columns; ++c) {
    VTermScreenCell cell;
    vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
    if (cell.width == 0) continue;
    append_utf8(cell.chars[0] ? cell.chars[0] : U' ', out);
  }
  // In a blank row nothing is found, and npos + 1 wraps to 0, so the whole row is erased.
  out.erase(out.find_last_not_of(' ') + 1);
  return out;
}

std::string PtyTerminal::screen() const {
  int rows = 0, columns = 0;
  vterm_get_size(vt_, &rows, &columns);
  std::string out;
  // Row 0 is kept even when empty, so a blank screen gives an empty string.
  int last = rows - 1;
  while (last > 0 && row(last).empty()) --last;
  for (int r = 0; r <= last; ++r) {
    if (r) out += '\n';
    out += row(r);
  }
  return out;
}

char32_t PtyTerminal::glyph(int r, int c) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
  // A cell never written gives 0 here, where row() shows a space.
  return cell.chars[0];
}

int PtyTerminal::colour(int r, int c) const {
  VTermScreenCell cell;
  vterm_screen_get_cell(screen_, VTermPos{r, c}, &cell);
  if (VTERM_COLOR_IS_DEFAULT_FG(&cell.fg) || !VTERM_COLOR_IS_INDEXED(&cell.fg)) return -1;
  return cell.fg.indexed.idx;
}

void PtyTerminal::resize(int rows, int columns) {
  // The emulator changes first, so that what the program redraws after SIGWINCH meets the new
  // size.
  vterm_set_size(vt_, rows, columns);
  // The pixel size told for cells of the size told at the start, as a terminal does.
  int width_px = options_.columns > 0 ? columns * options_.width_px / options_.columns : 0;
  // Multiplied before dividing, to keep cells of a fractional size: 400 pixels for 25 rows become
  // 40 * 400 / 25 = 640 for 40 rows.
  int height_px = options_.rows > 0 ? rows * options_.height_px / options_.rows : 0;
  report_size(rows, columns, width_px, height_px);
}

void PtyTerminal::report_size(int rows, int columns, int width_px, int height_px) {
  struct winsize ws {};
  ws.ws_row = static_cast<unsigned short>(rows);
  ws.ws_col = static_cast<unsigned short>(columns);
  ws.ws_xpixel = static_cast<unsigned short>(width_px);
  ws.ws_ypixel = static_cast<unsigned short>(height_px);
  ioctl(master_, TIOCSWINSZ, &ws);
}

void PtyTerminal::send_signal(int signo) {
  // The guard matters: kill with -1 would signal every process the user may signal.
  if (program_ > 0) kill(program_, signo);
}

bool PtyTerminal::wait_stopped(int timeout_ms) {
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  std::string stat_path = "/proc/" + std::to_string(program_) + "/stat";
  for (;;) {
    // The state is the field after the command's name in parentheses.
    std::ifstream in(stat_path);
    std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto close = stat.rfind(')');
    // Searched from the end because the name may itself hold a parenthesis; in "12 (a) T" the
    // state is two characters after the last one.
    if (close != std::string::npos && close + 2 < stat.size() && stat[close + 2] == 'T') {
      settle(50);  // what it wrote last
      return true;
    }
    if (Clock::now() >= deadline) return false;
    pump(20);
  }
}

int PtyTerminal::wait_exit(int timeout_ms, bool reading) {
  // A child can be reaped only once, so later calls return the stored status.
  if (status_ >= 0) return status_;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    int wstatus = 0;
    pid_t got = waitpid(pid_, &wstatus, WNOHANG);
    if (got == pid_) {
      status_ = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
      if (reading) settle(50);  // what it wrote last
      return status_;
    }
    // The child is left running after a timeout, so a later call can still wait for it; the
    // destructor kills it otherwise.
    if (Clock::now() >= deadline) return -1;
    if (reading)
      pump(20);
    else
      poll(nullptr, 0, 20);
  }
}

struct termios PtyTerminal::modes() const {
  struct termios t {};
  // The slave descriptor stays open here, so the modes can be read even after the program has
  // ended.
  tcgetattr(slave_, &t);
  return t;
}

void PtyTerminal::stop_output(bool stopped) { tcflow(slave_, stopped ? TCOOFF : TCOON); }

void PtyTerminal::set_modes(const struct termios& modes) { tcsetattr(slave_, TCSANOW, &modes); }

// Compared field by field, since a memcmp of the whole structure would also count padding.
bool same_modes(const struct termios& a, const struct termios& b) {
  return a.c_iflag == b.c_iflag && a.c_oflag == b.c_oflag && a.c_cflag == b.c_cflag &&
         a.c_lflag == b.c_lflag && std::memcmp(a.c_cc, b.c_cc, sizeof a.c_cc) == 0 &&
         cfgetispeed(&a) == cfgetispeed(&b) && cfgetospeed(&a) == cfgetospeed(&b);
}

}  // namespace mathsol::testing
