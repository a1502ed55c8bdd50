// Start-up of the stream face: a binary run many times with standard input
// empty and standard output to /dev/null (the title screen's key read finds no
// key, an ordinary end), timed from spawn to exit. Run it on mathsol and on
// mathsol_stream_only (the same program without the terminal face and its
// libraries linked in) to see what the terminal face costs a script's run.
//
// usage: startup BINARY [RUNS]

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <vector>

extern char** environ;

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: startup BINARY [RUNS]\n");
    return 2;
  }
  int runs = argc > 2 ? std::atoi(argv[2]) : 500;
  std::vector<double> us;
  for (int i = 0; i < runs; ++i) {
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, 0, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
    posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
    char* args[] = {argv[1], nullptr};
    pid_t pid = -1;
    auto start = std::chrono::steady_clock::now();
    if (posix_spawn(&pid, argv[1], &actions, nullptr, args, environ) != 0) return 3;
    waitpid(pid, nullptr, 0);
    us.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start)
                     .count());
    posix_spawn_file_actions_destroy(&actions);
  }
  std::sort(us.begin(), us.end());
  std::printf("%s: %d runs, median %.0f us, min %.0f us\n", argv[1], runs, us[us.size() / 2],
              us.front());
  return 0;
}
