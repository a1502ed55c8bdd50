#include "term/keys/screen_keyboard.h"

#include "face/ending.h"
#include "term/keys/terminfo_keys.h"
#include "term/picture/picture_kind.h"
#include "term/session/glyph_range.h"

namespace mathsol {

ScreenKeyboard::ScreenKeyboard(TerminalSession& session, SignalWatch& signals, Display& display,
                               TextScreen& screen)
    : session_(session),
      signals_(signals),
      display_(display),
      keys_(
          session.in_fd(), signals, terminfo_key_sequences(), [this] { look_at_signals(); },
          [this] { before_wait(); }),
      lines_(keys_, screen, *this) {
  // Keys come in the user's character set.
  if (auto high = users_eight_bit_characters()) keys_.decode_eight_bit(*high);
}

int ScreenKeyboard::read_key() { return keys_.next_key(); }

void ScreenKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw EndingSignal{signo};
  bool continued = signals_.take_continue();
  if (continued) session_.resume();
  if (signals_.take_resize() || continued) resized_at_ = Clock::now();
}

void ScreenKeyboard::before_wait() {
  if (resized_at_) {
    // A window dragged to a new size sends a storm of resizes: it is drawn once
    // the size has held for a while, not once for each (a picture each time).
    auto held = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - *resized_at_);
    if (held < kResizeSettle)
      return keys_.wake_within(static_cast<int>((kResizeSettle - held).count()) + 1);
    resized_at_.reset();
    session_.update_size();
    display_.redraw_all();
  }
  display_.keys_taken(keys_.keys_given());
  display_.show();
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
