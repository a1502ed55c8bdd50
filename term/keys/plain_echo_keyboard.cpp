#include "term/keys/plain_echo_keyboard.h"

#include <algorithm>

#include "console/cp437.h"
#include "face/ending.h"
#include "term/screen/glyph_fallback.h"
#include "term/session/glyph_range.h"

namespace mathsol {

namespace {

constexpr int kWidth = TextScreen::kColumns;

/// Whether the editor takes the key as a character to store (and echo).
bool stores(int key) {
  constexpr int kBackspace = 8, kEscape = 27;
  return key >= 0 && key <= 255 && key != kBackspace && key != kEscape;
}

}  // namespace

PlainEchoKeyboard::PlainEchoKeyboard(KeyboardSession& session, SignalWatch& signals,
                                     BeforeWait before_wait)
    : session_(session),
      signals_(signals),
      keys_(
          session.in_fd(), signals, {}, [this] { look_at_signals(); }, std::move(before_wait)),
      lines_(keys_, screen_, *this) {
  // Keys come in the user's character set.
  if (auto high = users_eight_bit_characters()) keys_.decode_eight_bit(*high);
}

bool PlainEchoKeyboard::read_line(std::string& line) {
  screen_.clear();
  return lines_.read_line(line);
}

void PlainEchoKeyboard::edited(int key, int before) {
  bool inserted = stores(key);
  int after = screen_.cursor_cell();
  // An echo at the foot of the model scrolled it up one line (a character's echo
  // is at most a tab's eight cells): the cells it wrote are a line higher.
  if (inserted && after < before) before -= kWidth;
  std::string bytes;
  if (after > before) {
    for (int at = std::max(before, 0); at < after; ++at) {
      char32_t glyph = cp437_to_unicode(screen_.at(at / kWidth, at % kWidth));
      if (echo_ascii_)
        bytes += ascii_glyph(glyph);
      else
        append_utf8(glyph, bytes);
    }
  } else {
    for (int n = before - after; n > 0; --n) bytes += "\b \b";
  }
  session_.echo(bytes);
}

void PlainEchoKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw EndingSignal{signo};
  if (signals_.take_continue()) session_.resume();
  signals_.take_resize();  // nothing of ours is laid out on the terminal
}

}  // namespace mathsol
