/*
 * Serves reads from a string and collects in-place writes in another.
 */
#include "console/memory_streams.h"

#include <algorithm>
#include <cstring>

namespace mathsol {

size_t StringSource::read(char* buf, size_t n) {
  size_t count = std::min({n, chunk_, data_.size() - pos_});
  if (count > 0) std::memcpy(buf, data_.data() + pos_, count);
  pos_ += count;
  return count;
}

char* StringSink::reserve(size_t n) {
  reserved_at_ = text.size();
  text.resize(reserved_at_ + n);
  return text.data() + reserved_at_;
}

// Cuts the unused tail: reserve(10) after 5 bytes, then commit(3), leaves 8.
void StringSink::commit(size_t n) { text.resize(reserved_at_ + n); }

}  // namespace mathsol
