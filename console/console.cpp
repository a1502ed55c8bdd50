#include "console/console.h"

#include <cstring>
#include <utility>

namespace mathsol {

void Console::print_formatted(FormatText fmt, std::initializer_list<FormatArg> args) {
  size_t bound = format_bound(fmt, args);
  if (bound <= room_->size()) {
    room_->next = format_into(room_->next, fmt, args);
    return;
  }
  if (char* room = out_.reserve(bound)) {
    out_.commit(format_into(room, fmt, args) - room);
    return;
  }
  // An output without a buffer of its own: formatted in text_, then written.
  if (text_.size() < bound) text_.resize(bound);
  char* end = format_into(text_.data(), fmt, args);
  out_.write(std::string_view(text_.data(), end - text_.data()));
}

char* Console::copy_long_text(char* to, std::string_view text) {
  std::memcpy(to, text.data(), text.size());
  return to + text.size();
}

int Console::read_key() {
  if (pending_scan_ >= 0) return std::exchange(pending_scan_, -1);
  int key = in_.read_key();
  if (key == kNoKey) exit(1);  // no key can ever come: end as an ordinary end
  if (key >= kExtendedKey) {
    pending_scan_ = key - kExtendedKey;
    return 0;
  }
  return key & 0xFF;
}

void Console::exit(int status) { stop_with(Stop(StopKind::kExit, status)); }

void Console::abort() { stop_with(Stop(StopKind::kAbort)); }

void Console::stop_with(const Stop& stop) {
  if (stop_listener_) stop_listener_->stopping(stop);
  throw stop;
}

}  // namespace mathsol
