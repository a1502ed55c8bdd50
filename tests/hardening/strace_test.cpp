// A whole stream-face session of the built program, traced with strace: it opens
// no file for writing, creates or changes no file, opens no socket, and reads no
// file but its driver file (and, when it is linked dynamically, the loader's
// libraries). Skipped where strace is missing or cannot trace.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "sanitized.h"
#include "support.h"

namespace mathsol {
namespace {

namespace fs = std::filesystem;

/// Every menu once, each reached by a restart of main: the calculation menu's
/// addition, the stack, decimal to binary, a string's length, and choice 0 of the
/// calculation menu, which shows the second title screen again and ends the run.
/// After each restart the main menu's %c finds the line end left pending, which
/// leads to the start-again prompt: hence " YY" before each menu's letter.
constexpr std::string_view kSession =
    " YA\n1\n2\n3 4\nNY"
    " YY YB\n1\n5\nn\nNY"
    " YY YC\n1\n10\nNY"
    " YY YD\n1\nhello\nNY"
    " YY YA\n0\n ";

/// One system call as strace prints it.
struct Call {
  std::string name;
  std::string args;
  std::string result;
  bool failed() const { return result.rfind("-1", 0) == 0; }
};

std::optional<fs::path> find_in_path(const std::string& program) {
  const char* path = std::getenv("PATH");
  std::stringstream dirs(path ? path : "/usr/bin:/bin");
  for (std::string dir; std::getline(dirs, dir, ':');) {
    fs::path candidate = fs::path(dir) / program;
    if (!dir.empty() && ::access(candidate.c_str(), X_OK) == 0) return candidate;
  }
  return std::nullopt;
}

/// A temporary folder for the keys, the output and the trace.
class Scratch {
 public:
  Scratch() : dir_(fs::temp_directory_path() / ("mathsol-strace-" + std::to_string(::getpid()))) {
    fs::create_directories(dir_);
  }
  ~Scratch() {
    std::error_code ec;
    fs::remove_all(dir_, ec);
  }
  fs::path operator/(const char* name) const { return dir_ / name; }

 private:
  fs::path dir_;
};

/// Runs argv with stdin from in and stdout and stderr to out and err; the exit
/// status, or -1 when it could not be started.
int spawn(const std::vector<std::string>& argv, const std::vector<std::string>& env,
          const fs::path& in, const fs::path& out, const fs::path& err) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  std::vector<char*> args, envp;
  for (const auto& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  for (const auto& e : env) envp.push_back(const_cast<char*>(e.c_str()));
  args.push_back(nullptr);
  envp.push_back(nullptr);
  pid_t pid = -1;
  int rc = posix_spawn(&pid, args[0], &actions, nullptr, args.data(), envp.data());
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return -1;
  int wstatus = 0;
  if (waitpid(pid, &wstatus, 0) != pid) return -1;
  return WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
}

/// This process's environment. LeakSanitizer cannot run in a traced process (it
/// stops the world with ptrace, which strace holds), so a sanitized program gets
/// leak checking turned off here; its untraced runs in the other tests keep it.
std::vector<std::string> traced_environment() {
  std::vector<std::string> env;
  std::string asan_options = "detect_leaks=0";
  for (char** e = environ; *e; ++e) {
    std::string var(*e);
    if (var.rfind("ASAN_OPTIONS=", 0) == 0)
      asan_options = var.substr(13) + ":" + asan_options;
    else
      env.push_back(var);
  }
  env.push_back("ASAN_OPTIONS=" + asan_options);
  return env;
}

std::string read_text(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

std::vector<Call> parse_trace(const std::string& trace) {
  // "PID name(args) = result", one call a line (the program has one thread).
  static const std::regex kLine(R"(^\d+ +(\w+)\((.*)\) += (.*)$)");
  std::vector<Call> calls;
  std::stringstream lines(trace);
  for (std::string line; std::getline(lines, line);) {
    std::smatch m;
    if (std::regex_match(line, m, kLine)) calls.push_back({m[1], m[2], m[3]});
  }
  return calls;
}

/// The first quoted string of a call's arguments: the path of an open.
std::string first_path(const std::string& args) {
  auto start = args.find('"');
  if (start == std::string::npos) return {};
  auto end = args.find('"', start + 1);
  return args.substr(start + 1, end - start - 1);
}

bool is_open(const std::string& name) {
  return name == "open" || name == "openat" || name == "openat2";
}

/// Calls of the traced classes (%file, %network) that only look: any other one
/// changes the file system or talks to the network.
bool only_looks(const std::string& name) {
  static const std::set<std::string> kLooking = {
      "execve",   "access",     "faccessat", "faccessat2", "stat", "lstat",  "newfstatat", "statx",
      "readlink", "readlinkat", "statfs",    "getcwd",     "open", "openat", "openat2"};
  return kLooking.count(name) > 0;
}

bool writes(const std::string& args) {
  for (const char* flag : {"O_WRONLY", "O_RDWR", "O_CREAT", "O_TRUNC", "O_APPEND", "O_TMPFILE"})
    if (args.find(flag) != std::string::npos) return true;
  return false;
}

/// What the dynamic loader opens, when the program is linked dynamically.
bool loader_file(const std::string& path) {
  static const std::regex kLibrary(R"(^(/usr)?/lib(64|32|x32)?/.*\.so(\.[0-9]+)*$)");
  return path == "/etc/ld.so.cache" || path == "/etc/ld.so.preload" ||
         std::regex_match(path, kLibrary);
}

/// A path at or below a folder (both canonical).
bool within(const fs::path& path, const fs::path& folder) {
  auto [end, rest] = std::mismatch(folder.begin(), folder.end(), path.begin(), path.end());
  return end == folder.end();
}

fs::path canonical_or_self(const fs::path& p) {
  std::error_code ec;
  fs::path c = fs::weakly_canonical(p, ec);
  return ec ? p : c;
}

TEST(SystemCalls, StreamFaceSessionReadsOnlyItsDataFiles) {
  auto strace = find_in_path("strace");
  if (!strace) GTEST_SKIP() << "strace is not installed";
  Scratch scratch;
  std::ofstream(scratch / "keys", std::ios::binary) << kSession;
  std::ofstream(scratch / "empty", std::ios::binary);
  auto env = traced_environment();
  // A probe: strace may be refused ptrace (a container without the capability).
  if (spawn({strace->string(), "-o", "/dev/null", "/bin/true"}, env, scratch / "empty",
            scratch / "probe.out", scratch / "probe.err") != 0)
    GTEST_SKIP() << "strace cannot trace here: " << read_text(scratch / "probe.err");

  int status = spawn({strace->string(), "-f", "-qq", "-o", (scratch / "trace").string(), "-e",
                      "trace=%file,%network", MATHSOL_BINARY},
                     env, scratch / "keys", scratch / "out", scratch / "err");
  std::string out = read_text(scratch / "out");
  ASSERT_EQ(status, 1) << read_text(scratch / "err");
  EXPECT_EQ(read_text(scratch / "err"), "");
  // Every menu ran.
  for (const char* text : {"The addition result is 7", "STACK(LIFO)", "  0  1  0  1  0",
                           "The length of the string is=5"})
    EXPECT_NE(out.find(text), std::string::npos) << text;

  // Folders of drive c may be listed to find a name in any case.
  const fs::path drive = canonical_or_self(testing::test_drive_c());
  fs::path bgi = testing::test_drive_c() / "tc" / "bgi";
  const std::set<fs::path> data_files = {canonical_or_self(bgi / "vga16.drv"),
                                         canonical_or_self(bgi / "gothic.stf")};
  std::set<fs::path> read;
  std::vector<Call> calls = parse_trace(read_text(scratch / "trace"));
  ASSERT_FALSE(calls.empty()) << "no system calls traced";
  EXPECT_EQ(calls.front().name, "execve");
  for (const Call& call : calls) {
    std::string line = call.name + "(" + call.args + ") = " + call.result;
    EXPECT_TRUE(only_looks(call.name)) << line;
    if (call.name == "execve") {
      EXPECT_EQ(&call, &calls.front()) << "runs another program: " << line;
    }
    if (!is_open(call.name)) continue;
    EXPECT_FALSE(writes(call.args)) << "opens for writing: " << line;
    std::string path = first_path(call.args);
    fs::path file = canonical_or_self(path);
    bool lookup = call.args.find("O_DIRECTORY") != std::string::npos && within(file, drive);
    if (data_files.count(file)) {
      if (!call.failed()) read.insert(file);
    } else if (!lookup && !loader_file(path) && path != "/proc/self/exe" &&
               // the sanitizer's runtime reads files of its own (/proc/self/maps and the like)
               !(testing::kSanitized && path.rfind("/proc/self/", 0) == 0)) {
      ADD_FAILURE() << "opens a file that is not its own data: " << line;
    }
  }
  // The stroked font is loaded when a text in it is first looked at, which a
  // stream session never does.
  EXPECT_EQ(read, std::set<fs::path>{canonical_or_self(bgi / "vga16.drv")})
      << "the driver alone was not read";
}

}  // namespace
}  // namespace mathsol
