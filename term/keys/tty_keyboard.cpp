#include "term/keys/tty_keyboard.h"

#include <algorithm>

#include "console/cp437.h"
#include "console/line_editor.h"

namespace mathsol {

namespace {

constexpr int kWidth = TextScreen::kColumns;

int cursor_cell(const TextScreen& screen) {
  return screen.cursor_row() * kWidth + screen.cursor_column();
}

/// Whether the editor takes the key as a character to store (and echo).
bool stores(int key) {
  constexpr int kBackspace = 8, kEscape = 27;
  return key >= 0 && key <= 255 && key != kBackspace && key != kEscape;
}

}  // namespace

TtyKeyboard::TtyKeyboard(KeyboardSession& session, SignalWatch& signals, ByteSink* before_wait)
    : session_(session),
      signals_(signals),
      before_wait_(before_wait),
      keys_(
          session.in_fd(), signals, {}, [this] { look_at_signals(); },
          [this] {
            if (before_wait_) before_wait_->flush();
          }) {}

bool TtyKeyboard::read_line(std::string& line) {
  LineEditor editor(screen_);
  screen_.clear();
  editor.start();
  for (;;) {
    int key = keys_.next_key();
    if (key == kNoKey) {
      std::string typed = editor.finish();
      line += typed;
      return !typed.empty();
    }
    int before = cursor_cell(screen_);
    switch (editor.feed(key)) {
      case LineEditor::Step::kEditing:
        echo_change(before, stores(key));
        break;
      case LineEditor::Step::kRefused:
        session_.echo("\a");
        break;
      case LineEditor::Step::kDone:
        session_.echo("\r\n");
        line += editor.finish();
        return true;
      case LineEditor::Step::kEnded:
        session_.echo("^D\r\n");
        editor.finish();
        return false;
    }
  }
}

void TtyKeyboard::echo_change(int before, bool inserted) {
  int after = cursor_cell(screen_);
  // An echo at the foot of the model scrolled it up one line (a character's echo
  // is at most a tab's eight cells): the cells it wrote are a line higher.
  if (inserted && after < before) before -= kWidth;
  std::string bytes;
  if (after > before) {
    for (int at = std::max(before, 0); at < after; ++at)
      append_utf8(cp437_to_unicode(screen_.at(at / kWidth, at % kWidth)), bytes);
  } else {
    for (int n = before - after; n > 0; --n) bytes += "\b \b";
  }
  session_.echo(bytes);
}

void TtyKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw TerminalSignal{signo};
  if (signals_.take_continue()) session_.resume();
  signals_.take_resize();  // nothing of ours is laid out on the terminal
}

}  // namespace mathsol
