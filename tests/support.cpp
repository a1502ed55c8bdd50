/*
 * Runs the program for tests in two ways: in this process on in-memory streams, or as a spawned
 * process whose three standard streams are files. Both give back the output, the error text and
 * the exit status in the same form, so their results can be compared directly. Output can also be
 * replayed onto a text screen to see what was left showing.
 */
#include "support.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <fstream>
#include <sstream>

#include "pc/navigation.h"
#include "shell/shell.h"

namespace mathsol::testing {

int Keyboard::read_key() {
  if (keys.empty()) return kNoKey;
  int k = keys.front();
  keys.pop_front();
  return k;
}

std::filesystem::path test_drive_c() { return MATHSOL_TEST_DRIVE_C; }

// Members are initialised in the order the class declares them: the source and sinks come before
// stream_, and stream_ and gfx_ before pc_, which is built from both. Keep that order.
Machine::Machine(std::string keys, std::filesystem::path drive_c)
    : source_(std::move(keys)),
      stream_(source_, out_, err_),
      gfx_(std::move(drive_c)),
      pc_{stream_.console(), gfx_} {}

std::optional<Stop> Machine::run(const std::function<void(Pc&)>& routine) {
  try {
    routine(pc_);
  } catch (const Stop& stop) {
    // Only a Stop is caught here; any other exception goes on up to the test.
    stream_.report(stop);
    return stop;
  }
  return std::nullopt;
}

RunResult Machine::run_program() {
  // The report comes before the texts are copied, so that what it writes for the stop is in the
  // result.
  int status = stream_.report(mathsol::run_program(pc_));
  return {out_.text, err_.text, status};
}

TextScreen Machine::screen() const { return render(out_.text); }

RunResult run_keys(std::string keys) { return Machine(std::move(keys)).run_program(); }

namespace {

std::string read_file(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

RunResult run_binary(std::string_view keys, const std::vector<std::string>& args) {
  // The process id keeps test processes running side by side apart, since unseeded rand() gives
  // each the same numbers; rand() separates the runs within one process.
  auto dir = std::filesystem::temp_directory_path() /
             ("mathsol-run-" + std::to_string(::getpid()) + "-" + std::to_string(std::rand()));
  std::filesystem::create_directories(dir);
  auto in = dir / "in", out = dir / "out", err = dir / "err";
  // The temporary stream closes at the end of this statement, so the keys are on disk before the
  // child opens the file.
  std::ofstream(in, std::ios::binary) << keys;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, in.c_str(), O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  posix_spawn_file_actions_addopen(&actions, 2, err.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
  const char* binary = MATHSOL_BINARY;
  std::vector<char*> argv{const_cast<char*>(binary)};
  for (const auto& arg : args) argv.push_back(const_cast<char*>(arg.c_str()));
  argv.push_back(nullptr);
  pid_t pid = -1;
  RunResult result;
  // If the spawn fails, the result keeps its status of -1 and empty texts.
  if (posix_spawn(&pid, binary, &actions, nullptr, argv.data(), environ) == 0) {
    int wstatus = 0;
    waitpid(pid, &wstatus, 0);
    // A death by signal becomes 128 plus its number, as shells report it: SIGTERM, 15, gives 143.
    result.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
    result.out = read_file(out);
    result.err = read_file(err);
  }
  posix_spawn_file_actions_destroy(&actions);
  std::filesystem::remove_all(dir);
  return result;
}

TextScreen render(std::string_view out) {
  TextScreen screen;
  for (char c : out) {
    if (c == '\f')
      screen.clear();
    else
      screen.put(c);
  }
  return screen;
}

}  // namespace mathsol::testing
