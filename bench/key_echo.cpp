// A key typed to the screen updated: the built mathsol in a pseudo-terminal, at
// the main menu's line input, one key written to the terminal and the time until
// the first byte of the screen's update comes back (no terminal emulator in the
// way). Half the keys are characters echoed, half Backspace erasing them.
// The target: 2 ms.
//
// usage: key_echo [BINARY] [KEYS]

#include <fcntl.h>
#include <poll.h>
#include <pty.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

int g_master = -1;
std::string g_seen;

/// Reads what is there within timeout_ms; answers the device-attributes query.
bool pump(int timeout_ms) {
  pollfd fd{g_master, POLLIN, 0};
  if (poll(&fd, 1, timeout_ms) <= 0) return false;
  char buf[65536];
  ssize_t n = read(g_master, buf, sizeof buf);
  if (n <= 0) return false;
  g_seen.append(buf, static_cast<std::size_t>(n));
  if (g_seen.find("\x1b[c") != std::string::npos) {
    g_seen.replace(g_seen.find("\x1b[c"), 3, "");
    [[maybe_unused]] ssize_t w = write(g_master, "\x1b[?1;2c", 7);
  }
  return true;
}

bool wait_for(const char* text) {
  auto deadline = Clock::now() + std::chrono::seconds(5);
  while (g_seen.find(text) == std::string::npos) {
    if (Clock::now() > deadline) return false;
    pump(50);
  }
  return true;
}

void send(const char* keys) {
  [[maybe_unused]] ssize_t w = write(g_master, keys, std::strlen(keys));
}

}  // namespace

int main(int argc, char** argv) {
  const char* binary = argc > 1 ? argv[1] : MATHSOL_BENCH_BINARY;
  int keys = argc > 2 ? std::atoi(argv[2]) : 2000;
  struct winsize ws {};
  ws.ws_row = 25;
  ws.ws_col = 80;
  int slave = -1;
  if (openpty(&g_master, &slave, nullptr, nullptr, &ws) != 0) return 2;
  fcntl(g_master, F_SETFD, FD_CLOEXEC);
  pid_t pid = fork();
  if (pid == 0) {
    setsid();
    ioctl(slave, TIOCSCTTY, 0);
    for (int fd = 0; fd < 3; ++fd) dup2(slave, fd);
    char term[] = "TERM=xterm-256color", lang[] = "LANG=C.UTF-8";
    char* envp[] = {term, lang, nullptr};
    char* args[] = {const_cast<char*>(binary), nullptr};
    execve(binary, args, envp);
    _exit(127);
  }
  close(slave);
  auto fail = [&](int code) {
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return code;
  };
  if (!wait_for("Press any key")) return fail(3);
  send(" ");
  if (!wait_for("Do you want")) return fail(3);
  send("y");
  if (!wait_for("Enter your choice?")) return fail(3);
  while (pump(100)) {
  }

  std::vector<double> us;
  for (int i = 0; i < keys; ++i) {
    g_seen.clear();
    auto start = Clock::now();
    send(i % 2 ? "\x7f" : "x");
    if (!pump(1000)) {
      std::fprintf(stderr, "no update after key %d\n", i);
      return fail(4);
    }
    us.push_back(std::chrono::duration<double, std::micro>(Clock::now() - start).count());
    // The rest of the update, until the terminal has been quiet a while, so that
    // no late byte of it is taken for the next key's.
    while (pump(5)) {
    }
  }
  kill(pid, SIGTERM);
  waitpid(pid, nullptr, 0);
  std::sort(us.begin(), us.end());
  auto at = [&](double q) { return us[static_cast<std::size_t>(q * (us.size() - 1))]; };
  std::printf(
      "key to screen update, %d keys: median %.0f us, 90%% %.0f us, 99%% %.0f us, max %.0f us\n",
      keys, at(0.5), at(0.9), at(0.99), us.back());
  return 0;
}
