#include "console/console.h"

#include <utility>

namespace mathsol {

void Console::print_formatted(std::string_view fmt, std::initializer_list<FormatArg> args) {
  text_.clear();
  format_to(text_, fmt, args);
  out_.write(text_);
}

int Console::getch() {
  counted();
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
