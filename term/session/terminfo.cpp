/*
 * Looks up string capabilities through ncurses with their delay marks cut out, and probes for
 * descriptor exhaustion by opening a file.
 */
#include "term/session/terminfo.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mathsol {

namespace {

std::string unpadded(const char* cap) {
  std::string out;
  // tigetstr gives (char*)-1 for a name that is no string capability.
  if (cap == nullptr || cap == reinterpret_cast<const char*>(-1)) return out;
  for (const char* p = cap; *p; ++p) {
    if (p[0] == '$' && p[1] == '<') {
      const char* end = std::strchr(p, '>');
      if (end) {
        // The loop's ++p then passes the '>': "a$<5>b" gives "ab"; an unclosed "$<" is copied.
        p = end;
        continue;
      }
    }
    out += *p;
  }
  return out;
}

}  // namespace

int descriptor_shortage() {
  int fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC);
  if (fd >= 0) {
    ::close(fd);
    return 0;
  }
  return errno == EMFILE || errno == ENFILE ? errno : 0;
}

std::string terminfo_string(const char* cap) { return unpadded(tigetstr(const_cast<char*>(cap))); }

}  // namespace mathsol
