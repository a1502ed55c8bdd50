/* run_process RUNS INPUT COMMAND [ARGS...]: runs the command RUNS times as a
   whole process, with INPUT as its standard input and its standard output and
   error thrown away (/dev/null), and prints the time a run took (median, mean,
   fastest), the processor time it used (mean of user and system time) and the
   largest peak resident memory of any run. A few runs before
   the timed ones warm the caches. Exits 1 when a run could not be started.

   It is a small static C program because a child's peak resident memory, as
   the kernel counts it, starts from the memory of the process it was spawned
   from: this one's is a few hundred KiB. */

#define _GNU_SOURCE
#include <fcntl.h>
#include <spawn.h>
#include <stdio.h>
#include <stdlib.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <time.h>
#include <unistd.h>

extern char** environ;

enum { kWarmUpRuns = 3 };

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static double cpu_seconds(const struct rusage* u) {
  return (double)(u->ru_utime.tv_sec + u->ru_stime.tv_sec) +
         (double)(u->ru_utime.tv_usec + u->ru_stime.tv_usec) * 1e-6;
}

/* One run: its time in seconds, its processor time (user and system), its peak
   resident memory and its exit status. */
static int run_once(const char* input, char** argv, double* seconds, double* cpu, long* peak_kib,
                    int* status) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  double start = now();
  int rc = posix_spawn(&pid, argv[0], &actions, NULL, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return 0;
  int wstatus = 0;
  struct rusage usage;
  if (wait4(pid, &wstatus, 0, &usage) != pid) return 0;
  *seconds = now() - start;
  *cpu = cpu_seconds(&usage);
  *peak_kib = usage.ru_maxrss;
  *status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return 1;
}

static int by_value(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

int main(int argc, char** argv) {
  if (argc < 4) {
    fprintf(stderr, "usage: run_process RUNS INPUT COMMAND [ARGS...]\n");
    return 2;
  }
  int runs = atoi(argv[1]);
  if (runs < 1) runs = 1;
  const char* input = argv[2];
  char** command = argv + 3;
  double* seconds = calloc((size_t)runs, sizeof *seconds);
  if (!seconds) return 1;
  long peak = 0;
  int status = -1;
  double total = 0, total_cpu = 0;
  for (int i = -kWarmUpRuns; i < runs; ++i) {
    double s = 0, cpu = 0;
    long kib = 0;
    if (!run_once(input, command, &s, &cpu, &kib, &status)) {
      fprintf(stderr, "run_process: cannot run %s\n", command[0]);
      return 1;
    }
    if (i < 0) continue;
    seconds[i] = s;
    total += s;
    total_cpu += cpu;
    if (kib > peak) peak = kib;
  }
  qsort(seconds, (size_t)runs, sizeof *seconds, by_value);
  printf(
      "runs %d  median %.1f us  mean %.1f us  fastest %.1f us  cpu %.1f us  "
      "peak RSS %ld KiB  status %d\n",
      runs, seconds[runs / 2] * 1e6, total / runs * 1e6, seconds[0] * 1e6, total_cpu / runs * 1e6,
      peak, status);
  free(seconds);
  return 0;
}
