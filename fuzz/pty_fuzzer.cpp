// A campaign against the terminal program's I/O loop, which no in-process target
// reaches (the poll on the terminal and the signal pipe, the wait for the device
// attributes, the painter): the program runs in a pseudo-terminal, as a shell's
// job, on random scripts of keys, escape sequences and terminal answers, invalid
// UTF-8, pastes, pauses, resizes (any size to 65535, with pixel sizes) and
// signals, with a random TERM, start size and set of answers. After each script
// the program is sent SIGCONT and SIGTERM if it still runs. Each case must:
//   - end in time (a program that does not end within kEndMs is a hang);
//   - end with an expected status: 1 (an ordinary end), 3 (an abnormal end of
//     the program's own), or 128 + a signal the script sent (Ctrl-C and Ctrl-\
//     typed count as SIGINT and SIGQUIT);
//   - give the terminal back: the pseudo-terminal's modes (termios) as before,
//     the cursor shown and the normal screen back by the last escapes it sent;
//   - leave no sanitizer report (each case's reports go to a file of its own).
//
// Usage: pty_fuzzer [--program PATH] [--seconds S] [--seed N] [--cases N] [--out DIR]
// Runs cases with seeds N, N+1, ... until S seconds (default 10) have passed or N
// cases have run; a failing case's script and the end of its output are written
// to DIR (default the current folder) as pty-case-SEED.txt, and the run goes on.
// Exit status 0 when every case was clean, 1 otherwise, 2 for a bad command line.

#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <random>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "pty_terminal.h"

namespace {

using mathsol::testing::PtyOptions;
using mathsol::testing::PtyTerminal;
using Clock = std::chrono::steady_clock;
namespace fs = std::filesystem;

/// How long a program has to end after the script and SIGTERM (a sanitized
/// program on a loaded machine is slow).
constexpr int kEndMs = 15000;

constexpr int kEndingSignals[] = {SIGINT,  SIGTERM, SIGHUP,    SIGQUIT, SIGUSR1,
                                  SIGUSR2, SIGALRM, SIGVTALRM, SIGPROF, SIGPWR};
// Sent from outside: the program's handler gives the terminal back first. (Not
// SIGSEGV, SIGBUS, SIGFPE: the address sanitizer takes those for its reports.)
constexpr int kCrashSignals[] = {SIGABRT, SIGTRAP, SIGSYS, SIGXCPU, SIGXFSZ, SIGILL};
constexpr int kHarmlessSignals[] = {SIGWINCH, SIGCONT, SIGURG, SIGCHLD};

struct Action {
  enum Kind { kType, kPause, kResize, kReportSize, kSignal, kSuspend } kind;
  std::string bytes;
  int a = 0, b = 0, c = 0, d = 0;  // a pause's ms; a size; a signal
};

/// One case: the terminal it runs in and its script.
struct Script {
  PtyOptions options;
  std::vector<Action> actions;
  std::set<int> statuses = {1, 3};  // the expected ones
};

/// Random pieces of what a terminal sends.
class Pieces {
 public:
  explicit Pieces(std::mt19937_64& random) : random_(random) {}

  int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }
  bool one_in(int n) { return below(n) == 0; }

  std::string any() {
    switch (below(10)) {
      case 0:
      case 1:
        return menu_word();
      case 2:
        return printable(1 + below(40));
      case 3:
      case 4:
        return key_sequence();
      case 5:
        return random_sequence();
      case 6:
        return answer();
      case 7:
        return utf8();
      case 8:
        return controls();
      default:
        return one_in(8) ? paste() : menu_word();
    }
  }

 private:
  std::string menu_word() {
    static const char* const kWords[] = {
        " ",      "Y",    "y",    "N",    "n",   "A\r",         "a\r",      "B\r",
        "C\r",    "D\r",  "0\r",  "1\r",  "2\r", "3\r",         "7\r",      "9\r",
        "11\r",   "17\r", "18\r", "\r",   "\n",  "5 4\r",       "-32768\r", "0\r0\r",
        "word\r", "\b",   "\x7f", "\x1b", "\t",  "4294967296\r"};
    return kWords[below(static_cast<int>(std::size(kWords)))];
  }
  std::string printable(int n) {
    std::string s;
    for (int i = 0; i < n; ++i) s += static_cast<char>(' ' + below(95));
    return s;
  }
  std::string number() {
    return std::to_string(one_in(4) ? random_() % 100000000000ULL : below(300));
  }
  std::string key_sequence() {
    static const char* const kKeys[] = {
        "\x1b[A",    "\x1b[B",        "\x1b[C",       "\x1b[D",    "\x1b[H",    "\x1b[F",
        "\x1b[2~",   "\x1b[3~",       "\x1b[5~",      "\x1b[6~",   "\x1b[15~",  "\x1b[24~",
        "\x1bOP",    "\x1bOS",        "\x1b[1;5C",    "\x1b[1;2A", "\x1bOM",    "\x1bOp",
        "\x1bx",     "\x1b\x35",      "\x1b[I",       "\x1b[O",    "\x1b[200~", "\x1b[201~",
        "\x1b[M !!", "\x1b[<0;10;5M", "\x1b[<64;1;1M"};
    return kKeys[below(static_cast<int>(std::size(kKeys)))];
  }
  std::string random_sequence() {
    std::string s = "\x1b";
    s += "[]_PO"[below(5)];
    int n = below(20);
    for (int i = 0; i < n; ++i)
      s += one_in(3)   ? ';'
           : one_in(2) ? static_cast<char>('0' + below(10))
                       : static_cast<char>(0x20 + below(0x60));
    if (one_in(3)) s += one_in(2) ? "\x1b\\" : "\a";
    return s;
  }
  std::string answer() {
    switch (below(4)) {
      case 0:
        return "\x1b[?62;" + number() + ";4c";
      case 1:
        return "\x1b[?2;" + number() + ";" + number() + ";" + number() + "S";
      case 2:
        return "\x1b[" + number() + ";" + number() + "R";
      default:
        return "\x1b_Gi=1;OK\x1b\\";
    }
  }
  std::string utf8() {
    std::string s;
    int n = 1 + below(8);
    for (int i = 0; i < n; ++i) {
      if (one_in(2)) {
        s += static_cast<char>(0x80 + below(0x80));  // any byte of the upper half
      } else {
        static const char* const kCharacters[] = {
            "\xc3\xa9", "\xe2\x94\x80", "\xe4\xb8\xad", "\xf0\x9f\x98\x80",
            "\xc2\x9b", "\xed\xa0\x80", "\xc0\xaf",     "\xf4\x90\x80\x80"};
        s += kCharacters[below(static_cast<int>(std::size(kCharacters)))];
      }
    }
    return s;
  }
  std::string controls() {
    std::string s;
    int n = 1 + below(4);
    // Ctrl-C and Ctrl-\ (signals when the terminal makes them) rarely: they end the case.
    for (int i = 0; i < n; ++i) {
      int c = below(32);
      if ((c == 3 || c == 28) && !one_in(20)) c = 26;
      s += static_cast<char>(c);
    }
    return s;
  }
  std::string paste() {
    std::string s;
    int n = 1 + below(3000);
    for (int i = 0; i < n; ++i) s += static_cast<char>(one_in(30) ? '\r' : below(256));
    return s;
  }

  std::mt19937_64& random_;
};

PtyOptions random_options(Pieces& p, const std::string& program) {
  PtyOptions o;
  o.binary = program;
  o.as_job = true;
  static const char* const kTerms[] = {"xterm-256color",  "xterm-256color", "xterm-kitty", "screen",
                                       "linux",           "vt100",          "dumb",        "",
                                       "no-such-terminal"};
  o.term = kTerms[p.below(static_cast<int>(std::size(kTerms)))];
  if (p.one_in(4)) o.env.push_back("TERM_PROGRAM=iTerm.app");
  if (p.one_in(3)) {
    o.rows = 1 + p.below(60);
    o.columns = 1 + p.below(200);
  }
  if (p.one_in(6)) {
    o.reported_rows = p.below(65536);
    o.reported_columns = p.below(65536);
  }
  if (p.one_in(2)) {
    o.width_px = p.below(65536);
    o.height_px = p.below(65536);
  }
  // Not through the emulator: libvterm itself has crashed on what a long script
  // made the program write. The checks read the output and the modes instead.
  o.emulate = false;
  o.answer = !p.one_in(4);
  o.attributes_answer = o.answer ? (p.one_in(2) ? "\x1b[?62;4;22c" : "\x1b[?62;22c") : "";
  if (p.one_in(2))
    o.graphics_answer =
        "\x1b[?2;0;" + std::to_string(p.below(5000)) + ";" + std::to_string(p.below(5000)) + "S";
  return o;
}

Action random_action(Pieces& p, Script& script, bool& ended) {
  int kind = p.below(100);
  if (kind < 55) {
    std::string bytes = p.any();
    if (bytes.find('\x03') != std::string::npos) script.statuses.insert(128 + SIGINT);
    if (bytes.find('\x1c') != std::string::npos) script.statuses.insert(128 + SIGQUIT);
    return {Action::kType, bytes};
  }
  if (kind < 72) return {Action::kPause, "", p.one_in(3) ? 60 + p.below(60) : p.below(30)};
  if (kind < 82) return {Action::kResize, "", 1 + p.below(200), 1 + p.below(300)};
  if (kind < 90)
    return {Action::kReportSize, "", p.below(65536), p.below(65536), p.below(65536),
            p.below(65536)};
  if (kind < 94) return {Action::kSuspend, "", 10 + p.below(100)};
  if (kind < 98 || ended) {
    return {Action::kSignal, "",
            kHarmlessSignals[p.below(static_cast<int>(std::size(kHarmlessSignals)))]};
  }
  ended = true;
  bool crash = p.one_in(3);
  int signo = crash ? kCrashSignals[p.below(static_cast<int>(std::size(kCrashSignals)))]
                    : kEndingSignals[p.below(static_cast<int>(std::size(kEndingSignals)))];
  script.statuses.insert(128 + signo);
  return {Action::kSignal, "", signo};
}

Script random_script(std::uint64_t seed, const std::string& program) {
  std::mt19937_64 random(seed);
  Pieces p(random);
  Script script;
  script.options = random_options(p, program);
  // Mostly past the title screen and the start question, into the menus.
  if (!p.one_in(4)) script.actions.push_back({Action::kType, " Y"});
  int n = 5 + p.below(50);
  bool ended = false;
  for (int i = 0; i < n; ++i) script.actions.push_back(random_action(p, script, ended));
  script.statuses.insert(128 + SIGTERM);  // the last word, for a program still running
  return script;
}

void run_action(PtyTerminal& t, const Action& a) {
  switch (a.kind) {
    case Action::kType:
      t.type(a.bytes, 2000);
      break;
    case Action::kPause:
      t.settle(a.a);
      break;
    case Action::kResize:
      t.resize(a.a, a.b);
      break;
    case Action::kReportSize:
      t.report_size(a.a, a.b, a.c, a.d);
      break;
    case Action::kSignal:
      t.send_signal(a.a);
      t.settle(5);
      break;
    case Action::kSuspend:
      t.send_signal(SIGTSTP);
      t.settle(a.a);
      t.send_signal(SIGCONT);
      break;
  }
}

std::string shown(std::string_view bytes) {
  std::string out;
  for (unsigned char c : bytes) {
    if (c >= 0x20 && c < 0x7F && c != '\\') {
      out += static_cast<char>(c);
    } else {
      char code[5];
      std::snprintf(code, sizeof code, "\\x%02x", c);
      out += code;
    }
  }
  return out;
}

std::string describe(const Script& s) {
  std::ostringstream out;
  const PtyOptions& o = s.options;
  out << "TERM=" << (o.term.empty() ? "(unset)" : o.term) << " size " << o.rows << "x" << o.columns
      << " reported " << o.reported_rows << "x" << o.reported_columns << " pixels " << o.width_px
      << "x" << o.height_px << " answers " << o.answer << " '" << shown(o.attributes_answer)
      << "' '" << shown(o.graphics_answer) << "'";
  for (const auto& e : o.env) out << " " << e;
  out << "\n";
  static const char* const kNames[] = {"type", "pause", "resize", "report", "signal", "suspend"};
  for (const Action& a : s.actions) {
    out << kNames[a.kind];
    if (a.kind == Action::kType)
      out << " '" << shown(a.bytes) << "'";
    else
      out << " " << a.a << " " << a.b << " " << a.c << " " << a.d;
    out << "\n";
  }
  return out.str();
}

/// The sanitizer options of this process for the program, its reports sent to a file.
std::string sanitizer_options(const char* name, const fs::path& log) {
  const char* own = std::getenv(name);
  std::string options = own ? own : "";
  if (!options.empty()) options += ':';
  // 86: not a status the program has of its own.
  return std::string(name) + "=" + options + "exitcode=86:log_path=" + log.string();
}

/// The flags of terminal modes, for a report.
std::string modes_told(const struct termios& m) {
  char text[96];
  std::snprintf(text, sizeof text, "iflag %#x oflag %#x cflag %#x lflag %#x", m.c_iflag, m.c_oflag,
                m.c_cflag, m.c_lflag);
  return text;
}

/// Whether the program's output set a mode (on) after it last reset it (off).
/// Read from what it sent rather than from the emulator, whose save and restore
/// of the cursor (with the alternate screen) also keep whether it is shown.
bool left_on(std::string_view output, std::string_view on, std::string_view off) {
  std::size_t set = output.rfind(on), reset = output.rfind(off);
  return set != std::string_view::npos && (reset == std::string_view::npos || reset < set);
}

/// What /proc tells of a process that does not end: its state and where it waits.
std::string process_state(pid_t pid) {
  auto first_line = [&](const char* file) {
    std::ifstream in("/proc/" + std::to_string(pid) + "/" + file);
    std::string line;
    std::getline(in, line);
    return line;
  };
  std::string stat = first_line("stat");
  std::size_t close = stat.rfind(')');
  std::string state =
      close != std::string::npos && close + 2 < stat.size() ? stat.substr(close + 2, 1) : "?";
  return "state " + state + ", waiting in " + first_line("wchan") + ", system call " +
         first_line("syscall");
}

/// Runs one case; the fault found, or empty. status: how it ended (-1: not in time).
std::string run_case(Script& script, const fs::path& log, int& status, std::string& output) {
  script.options.env.push_back(sanitizer_options("ASAN_OPTIONS", log));
  script.options.env.push_back(sanitizer_options("UBSAN_OPTIONS", log));
  PtyTerminal t(script.options);
  t.settle(30);
  for (const Action& a : script.actions) {
    run_action(t, a);
    if (t.wait_exit(0) >= 0) break;
  }
  t.settle(50);
  t.send_signal(SIGCONT);
  t.send_signal(SIGTERM);
  status = t.wait_exit(kEndMs);
  output = t.output();
  if (status < 0)
    return "did not end within " + std::to_string(kEndMs) + " ms (a hang; " +
           process_state(t.program_id()) + ")";
  std::string fault;
  if (!script.statuses.count(status)) fault += "unexpected status " + std::to_string(status) + "; ";
  if (!mathsol::testing::same_modes(t.modes(), t.modes_before()))
    fault += "the terminal modes were not given back (" + modes_told(t.modes_before()) +
             " became " + modes_told(t.modes()) + "); ";
  if (left_on(output, "\x1b[?25l", "\x1b[?25h")) fault += "the cursor was left hidden; ";
  if (left_on(output, "\x1b[?1049h", "\x1b[?1049l")) fault += "the alternate screen was left on; ";
  for (const auto& entry : fs::directory_iterator(log.parent_path()))
    // (An empty one is a sanitizer's log opened by a process that a signal then ended.)
    if (entry.path().filename().string().starts_with(log.filename().string()) &&
        entry.file_size() > 0)
      fault += "a sanitizer report: " + entry.path().string() + "; ";
  return fault;
}

struct Settings {
  std::string program = MATHSOL_TERMINAL_PROGRAM;
  double seconds = 10;
  std::uint64_t seed = 1;
  long cases = -1;
  fs::path out = ".";
};

bool read_settings(int argc, char** argv, Settings& s) {
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string_view name = argv[i];
    const char* value = argv[i + 1];
    if (name == "--program")
      s.program = value;
    else if (name == "--seconds")
      s.seconds = std::atof(value);
    else if (name == "--seed")
      s.seed = std::strtoull(value, nullptr, 10);
    else if (name == "--cases")
      s.cases = std::atol(value);
    else if (name == "--out")
      s.out = value;
    else
      return false;
  }
  return argc % 2 == 1;
}

void report(const fs::path& file, std::uint64_t seed, const Script& script,
            const std::string& fault, const std::string& output) {
  std::ofstream out(file);
  out << "seed " << seed << ": " << fault << "\n"
      << describe(script) << "output (its end):\n"
      << shown(std::string_view(output).substr(output.size() > 4000 ? output.size() - 4000 : 0))
      << "\n";
  std::fprintf(stderr, "pty_fuzzer: seed %llu: %s(see %s)\n", static_cast<unsigned long long>(seed),
               fault.c_str(), file.c_str());
}

}  // namespace

int main(int argc, char** argv) {
  Settings s;
  if (!read_settings(argc, argv, s)) {
    std::fprintf(stderr,
                 "usage: pty_fuzzer [--program PATH] [--seconds S] [--seed N] [--cases N] "
                 "[--out DIR]\n");
    return 2;
  }
  fs::create_directories(s.out);
  fs::path logs = fs::temp_directory_path() / ("mathsol-pty-fuzzer-" + std::to_string(getpid()));
  fs::create_directories(logs);
  auto deadline = Clock::now() + std::chrono::duration<double>(s.seconds);
  std::map<int, long> statuses;
  long cases = 0, failed = 0;
  for (std::uint64_t seed = s.seed; cases != s.cases && Clock::now() < deadline; ++seed, ++cases) {
    Script script = random_script(seed, s.program);
    std::string output;
    int status = -1;
    std::string fault = run_case(script, logs / ("case-" + std::to_string(seed)), status, output);
    if (!fault.empty()) {
      ++failed;
      report(s.out / ("pty-case-" + std::to_string(seed) + ".txt"), seed, script, fault, output);
    }
    ++statuses[status];
  }
  std::string ends;
  for (auto [status, count] : statuses)
    ends += " " + std::to_string(count) + "x" + std::to_string(status);
  std::printf("pty_fuzzer: %ld cases from seed %llu, %ld failed; statuses:%s\n", cases,
              static_cast<unsigned long long>(s.seed), failed, ends.c_str());
  if (failed == 0) fs::remove_all(logs);
  return failed == 0 ? 0 : 1;
}
