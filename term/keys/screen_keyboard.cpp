#include "term/keys/screen_keyboard.h"

#include "face/ending.h"
#include "term/keys/terminfo_keys.h"
#include "term/picture/picture_kind.h"

namespace mathsol {

ScreenKeyboard::ScreenKeyboard(TerminalSession& session, SignalWatch& signals, Display& display,
                               TextScreen& screen)
    : session_(session),
      signals_(signals),
      display_(display),
      keys_(
          session.in_fd(), signals, terminfo_key_sequences(), [this] { look_at_signals(); },
          [this] {
            display_.keys_taken(keys_.keys_given());
            display_.show();
          }),
      lines_(keys_, screen, *this) {}

int ScreenKeyboard::read_key() { return keys_.next_key(); }

void ScreenKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw EndingSignal{signo};
  bool continued = signals_.take_continue();
  if (continued) session_.resume();
  if (signals_.take_resize() || continued) {
    session_.update_size();
    display_.redraw_all();
  }
}

std::optional<PictureLimit> ScreenKeyboard::ask_sixel_limit(int timeout_ms) {
  session_.write("\x1b[?2;1S\x1b[c");
  keys_.device_attributes(timeout_ms);
  auto answer = keys_.graphics_attributes();
  return answer ? sixel_limit_from_answer(*answer) : std::nullopt;
}

std::optional<std::vector<int>> ScreenKeyboard::ask_device_attributes(int timeout_ms) {
  session_.write("\x1b[c");
  return keys_.device_attributes(timeout_ms);
}

}  // namespace mathsol
