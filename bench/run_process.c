/* run_process RUNS INPUT PROGRAM [PEER [PEER_INPUT]]: runs PROGRAM RUNS times as a whole
   process, with INPUT as its standard input and its standard output and error
   thrown away (/dev/null), and prints the time a run took (median, mean,
   fastest), the processor time it used (mean of user and system time) and the
   largest peak resident memory of any run. A few runs before the timed ones
   warm the caches. Exits 1 when a run could not be started.

   With a PEER (with PEER_INPUT as its standard input, when given), the two
   take turns run by run (which goes first turns too), so that both see the
   same load of a busy machine; the peer's figures follow, then the ratio of
   the program's time to the peer's, run by run: its median and the spread
   from the 10th to the 90th percentile.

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

/* The runs of one program. */
struct Runs {
  char* argv[2];
  const char* input;
  double* seconds;
  double total, total_cpu;
  long peak_kib;
  int status;
};

static double now(void) {
  struct timespec t;
  clock_gettime(CLOCK_MONOTONIC, &t);
  return (double)t.tv_sec + (double)t.tv_nsec * 1e-9;
}

static double cpu_seconds(const struct rusage* u) {
  return (double)(u->ru_utime.tv_sec + u->ru_stime.tv_sec) +
         (double)(u->ru_utime.tv_usec + u->ru_stime.tv_usec) * 1e-6;
}

/* One run, counted as run i (a warm-up run when i is negative). */
static int run_once(struct Runs* r, int i) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, r->input, O_RDONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&actions, 2, "/dev/null", O_WRONLY, 0);
  pid_t pid = -1;
  double start = now();
  int rc = posix_spawn(&pid, r->argv[0], &actions, NULL, r->argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) return 0;
  int wstatus = 0;
  struct rusage usage;
  if (wait4(pid, &wstatus, 0, &usage) != pid) return 0;
  double seconds = now() - start;
  r->status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (i < 0) return 1;
  r->seconds[i] = seconds;
  r->total += seconds;
  r->total_cpu += cpu_seconds(&usage);
  if (usage.ru_maxrss > r->peak_kib) r->peak_kib = usage.ru_maxrss;
  return 1;
}

static int by_value(const void* a, const void* b) {
  double x = *(const double*)a, y = *(const double*)b;
  return (x > y) - (x < y);
}

static double* sorted_copy(const double* v, int n) {
  double* s = malloc((size_t)n * sizeof *s);
  if (!s) exit(1);
  for (int i = 0; i < n; ++i) s[i] = v[i];
  qsort(s, (size_t)n, sizeof *s, by_value);
  return s;
}

static void report(const struct Runs* r, int runs) {
  double* s = sorted_copy(r->seconds, runs);
  printf(
      "runs %d  median %.1f us  mean %.1f us  fastest %.1f us  cpu %.1f us  "
      "peak RSS %ld KiB  status %d\n",
      runs, s[runs / 2] * 1e6, r->total / runs * 1e6, s[0] * 1e6, r->total_cpu / runs * 1e6,
      r->peak_kib, r->status);
  free(s);
}

int main(int argc, char** argv) {
  if (argc < 4 || argc > 6) {
    fprintf(stderr, "usage: run_process RUNS INPUT PROGRAM [PEER [PEER_INPUT]]\n");
    return 2;
  }
  int runs = atoi(argv[1]);
  if (runs < 1) runs = 1;
  int count = argc > 4 ? 2 : 1;
  struct Runs r[2] = {
      {{argv[3], NULL}, argv[2], NULL, 0, 0, 0, 0},
      {{count == 2 ? argv[4] : NULL, NULL}, argc == 6 ? argv[5] : argv[2], NULL, 0, 0, 0, 0}};
  for (int k = 0; k < count; ++k) {
    r[k].seconds = calloc((size_t)runs, sizeof(double));
    if (!r[k].seconds) return 1;
  }
  for (int i = -kWarmUpRuns; i < runs; ++i) {
    for (int k = 0; k < count; ++k) {
      struct Runs* which = &r[(k + i + kWarmUpRuns) % count];
      if (!run_once(which, i)) {
        fprintf(stderr, "run_process: cannot run %s\n", which->argv[0]);
        return 1;
      }
    }
  }
  report(&r[0], runs);
  if (count == 1) return 0;
  report(&r[1], runs);
  double* ratio = malloc((size_t)runs * sizeof *ratio);
  if (!ratio) return 1;
  for (int i = 0; i < runs; ++i) ratio[i] = r[0].seconds[i] / r[1].seconds[i];
  qsort(ratio, (size_t)runs, sizeof *ratio, by_value);
  printf("ratio median %.3f  p10 %.3f  p90 %.3f\n", ratio[runs / 2], ratio[runs / 10],
         ratio[runs - 1 - runs / 10]);
  return 0;
}
