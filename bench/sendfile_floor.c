/* The floor of a whole session: a static C program that reads its standard input
   to the end and hands over bytes written beforehand, without computing them:
   the file named by MATHSOL_FLOOR_OUTPUT goes to standard output with sendfile,
   and the exit status is MATHSOL_FLOOR_STATUS. bench/run.sh writes the program's
   own output on the same keys to that file, so the two print the same bytes. */

#define _GNU_SOURCE
#include <fcntl.h>
#include <stdlib.h>
#include <sys/sendfile.h>
#include <sys/stat.h>
#include <unistd.h>

int main(void) {
  const char* path = getenv("MATHSOL_FLOOR_OUTPUT");
  const char* status = getenv("MATHSOL_FLOOR_STATUS");
  if (!path || !status) return 2;
  static char keys[1 << 16];
  while (read(0, keys, sizeof keys) > 0) {
  }
  int fd = open(path, O_RDONLY);
  struct stat st;
  if (fd < 0 || fstat(fd, &st) != 0) return 2;
  off_t at = 0;
  while (at < st.st_size) {
    if (sendfile(1, fd, &at, (size_t)(st.st_size - at)) <= 0) return 2;
  }
  return atoi(status);
}
