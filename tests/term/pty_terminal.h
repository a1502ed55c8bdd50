#pragma once
// The built mathsol in a pseudo-terminal whose screen is kept by libvterm, for
// tests that see what a user sees: the screen's text and colours, the cursor,
// the terminal modes before and after, the exit status.

#include <sys/types.h>
#include <termios.h>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

struct VTerm;
struct VTermScreen;

namespace mathsol::testing {

struct PtyOptions {
  std::string term = "xterm-256color";  ///< empty: TERM not set
  int rows = 25;
  int columns = 80;
  /// The size the pseudo-terminal reports at the start when not 0, instead of
  /// rows x columns (for sizes too large to emulate).
  int reported_rows = 0;
  int reported_columns = 0;
  int width_px = 0;  ///< the pixel size the terminal tells (0: not told)
  int height_px = 0;
  /// Extra environment entries ("NAME=value"); they win over the defaults.
  std::vector<std::string> env;
  /// Whether the emulator's answers (device attributes) reach the program.
  bool answer = true;
  /// Whether the output goes through the emulator (libvterm) at all; without it
  /// the screen stays blank and only attributes_answer and graphics_answer answer.
  bool emulate = true;
  /// An answer of our own to the device-attributes query, instead of libvterm's.
  std::string attributes_answer;
  /// An answer to the graphics-attributes query (XTSMGRAPHICS, ESC [ ? 2 ; 1 S);
  /// none when empty.
  std::string graphics_answer;
  /// The program to run; the built mathsol when empty.
  std::string binary;
  /// When given, the program's standard output goes to this file instead of the
  /// terminal (which keeps standard input and error).
  std::string stdout_path;
  /// Standard input: the terminal opened anew for reading only (a shell's
  /// "< /dev/pts/N"), instead of the read-write descriptor of the terminal.
  bool stdin_read_only = false;
  /// Run as a shell's job: in a process group of its own under a parent that
  /// waits for it, so that a stop signal stops it (one sent to an orphaned
  /// process group, as a session leader's own is, is discarded).
  bool as_job = false;
  /// The limit on open descriptors, when not 0 (the standard three count).
  int open_files = 0;
};

class PtyTerminal {
 public:
  explicit PtyTerminal(PtyOptions options = {});
  ~PtyTerminal();
  PtyTerminal(const PtyTerminal&) = delete;
  PtyTerminal& operator=(const PtyTerminal&) = delete;

  /// Sends bytes as typed keys, reading the program's output while the terminal
  /// takes no more; false when they were not all taken within timeout_ms.
  bool type(std::string_view keys, int timeout_ms = 5000);
  /// Reads the program's output until pred holds (true) or timeout_ms passes (false).
  bool wait_until(const std::function<bool()>& pred, int timeout_ms = 5000);
  /// Waits until the screen shows text somewhere.
  bool wait_for(std::string_view text, int timeout_ms = 5000);
  /// Reads whatever output comes within ms.
  void settle(int ms = 100);

  /// One row of the screen in UTF-8, trailing blanks dropped.
  std::string row(int r) const;
  /// The whole screen, rows joined by "\n", trailing empty rows dropped.
  std::string screen() const;
  /// The character in a cell.
  char32_t glyph(int r, int c) const;
  /// The colour index of a cell's foreground; -1 for the default colour.
  int colour(int r, int c) const;
  int cursor_row() const { return cursor_row_; }
  int cursor_column() const { return cursor_column_; }
  bool cursor_visible() const { return cursor_visible_; }
  bool alternate_screen() const { return alternate_screen_; }
  /// Every byte the program wrote.
  const std::string& output() const { return output_; }

  /// Resizes the terminal (the program gets SIGWINCH), its cells of the pixel
  /// size told at the start.
  void resize(int rows, int columns);
  /// Has the pseudo-terminal report a size that the emulator does not take on
  /// (for sizes too large to emulate); the program gets SIGWINCH.
  void report_size(int rows, int columns, int width_px = 0, int height_px = 0);
  void send_signal(int signo);
  /// The program's process id (-1 when it could not be started).
  pid_t program_id() const { return program_; }
  /// Waits for the program (run as_job) to be stopped; false when it was not in time.
  bool wait_stopped(int timeout_ms = 5000);
  /// Waits for the program to end; its exit status, 128 + the signal for a
  /// signal; -1 when it did not end in time (it is then killed). Not reading:
  /// the terminal takes none of its output meanwhile, as one that has stopped.
  int wait_exit(int timeout_ms = 5000, bool reading = true);
  /// The terminal's modes now, and as they were before the program started.
  struct termios modes() const;
  const struct termios& modes_before() const { return before_; }
  /// Stops the terminal's output (as XOFF does) or starts it again: the
  /// program's writes wait meanwhile.
  void stop_output(bool stopped);
  /// Sets the terminal's modes, as a shell does while a program is stopped.
  void set_modes(const struct termios& modes);

 private:
  /// Reads what output comes within timeout_ms; true when anything came.
  bool pump(int timeout_ms);
  /// Answers the queries in what the program wrote, as options_ asks.
  void answer(std::string_view got);
  static constexpr int kQuietMs = 20;
  static int on_output(const char* bytes, std::size_t len, void* user);

  PtyOptions options_;
  int master_ = -1;
  int slave_ = -1;
  pid_t pid_ = -1;      // the child: the program, or the job's parent
  pid_t program_ = -1;  // the program itself
  int status_ = -1;
  VTerm* vt_ = nullptr;
  VTermScreen* screen_ = nullptr;
  std::string output_;
  std::string query_seen_;  // the output's tail, to see a query split across reads
  struct termios before_ {};
  int cursor_row_ = 0, cursor_column_ = 0;
  bool cursor_visible_ = true;
  bool alternate_screen_ = false;

  friend struct PtyCallbacks;
};

/// Whether two sets of terminal modes are the same in every field a program sets.
bool same_modes(const struct termios& a, const struct termios& b);

}  // namespace mathsol::testing
