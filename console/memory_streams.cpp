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

}  // namespace mathsol
