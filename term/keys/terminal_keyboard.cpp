/*
 * Hands out single keys or whole edited lines, showing the display before each wait for a byte.
 * Both kinds of read share one KeyReader, which calls look_at_signals back, so either can end in a
 * TerminalSignal. A line is typed through a LineEditor made anew for each call.
 */
#include "term/keys/terminal_keyboard.h"

#include "console/line_editor.h"
#include "term/keys/terminfo_keys.h"

namespace mathsol {

TerminalKeyboard::TerminalKeyboard(TerminalSession& session, SignalWatch& signals, Display& display,
                                   TextScreen& screen)
    : session_(session),
      signals_(signals),
      display_(display),
      screen_(screen),
      keys_(
          session.in_fd(), signals, terminfo_key_sequences(), [this] { look_at_signals(); },
          [this] { display_.show(); }) {}

int TerminalKeyboard::read_key() { return keys_.next_key(); }

bool TerminalKeyboard::read_line(std::string& line) {
  LineEditor editor(screen_);
  editor.start();
  for (;;) {
    int key = keys_.next_key();
    // With the terminal gone, text already typed still counts as a line; false means there was
    // none.
    if (key == kNoKey) {
      std::string typed = editor.finish();
      line += typed;
      return !typed.empty();
    }
    switch (editor.feed(key)) {
      case LineEditor::Step::kEditing:
        break;
      case LineEditor::Step::kRefused:
        display_.beep();
        break;
      case LineEditor::Step::kDone:
        line += editor.finish();
        return true;
      case LineEditor::Step::kEnded:
        editor.finish();
        return false;
    }
  }
}

void TerminalKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw TerminalSignal{signo};
  bool continued = signals_.take_continue();
  if (continued) session_.resume();
  // take_resize() stands first so that it runs after a continue too; the other way round, || would
  // skip it.
  if (signals_.take_resize() || continued) {
    session_.update_size();
    display_.redraw_all();
  }
}

std::optional<std::vector<int>> TerminalKeyboard::ask_device_attributes(int timeout_ms) {
  // Sent before the wait, whose deadline starts only in device_attributes.
  session_.write("\x1b[c");
  return keys_.device_attributes(timeout_ms);
}

}  // namespace mathsol
