#include "strings/word.h"

#include <algorithm>
#include <cstring>

namespace mathsol {

void read_word(Console& con, std::span<char> buffer) {
  if (buffer.empty()) return;
  // The input's end leaves no word to read: the routine then goes on with the
  // empty word, so that it prints a defined result (a length of 0, and so on)
  // instead of whatever the buffer held before.
  buffer[0] = '\0';
  // The console cuts an over-long word to fit and drops the rest of it, so the
  // buffer is never written past its end.
  con.scan_word(buffer);
}

void strcat_fitting(std::span<char> dest, const char* src) {
  if (dest.empty()) return;
  // The library's strcat would write past the buffer when the two words together
  // are longer than it holds; the joined word keeps what fits instead.
  auto last = dest.end() - 1;
  size_t used = static_cast<size_t>(std::find(dest.begin(), last, '\0') - dest.begin());
  size_t room = dest.size() - 1 - used;
  size_t take = 0;
  while (take < room && src[take] != '\0') ++take;
  std::memcpy(dest.data() + used, src, take);
  dest[used + take] = '\0';
}

char* strrev(char* word) {
  // Not part of the C++ library: the PC's runtime had it.
  std::reverse(word, word + std::strlen(word));
  return word;
}

}  // namespace mathsol
