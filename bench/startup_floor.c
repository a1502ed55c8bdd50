/* The floor of the start-up benchmark: a static C program that writes the same
   bytes as the stream-face run on the keys " N" (title screens, start question
   declined, closing key read, end of input), and exits with the same status.
   bench/run.sh checks that both outputs are the same before it times them. */

#include <unistd.h>

static const char kOutput[] =
    "\f"
    "\n\n"
    "                  Do you want to start the application ?\n"
    "                    <<<Press Y/y for 'Yes' N/n for 'No'>>>\n"
    "              <<<|| BACK TO MAIN MENU PRESS Y/N\n";

int main(void) {
  /* The keys, read to their end as the program reads them. */
  char keys[64];
  while (read(0, keys, sizeof keys) > 0) {
  }
  ssize_t n = write(1, kOutput, sizeof kOutput - 1);
  return n == (ssize_t)(sizeof kOutput - 1) ? 1 : 2;
}
