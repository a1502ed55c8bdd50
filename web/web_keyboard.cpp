#include "web/web_keyboard.h"

#include <functional>

#include "console/line_editor.h"

namespace mathsol::web {

namespace {

// The line loop of the PC's line editor, as the terminal face runs it: keys fed
// one at a time until Enter, Ctrl-D at the start, or the end of the keys. Kept
// apart so that it can give way to the one loop both faces share.
bool read_edited_line(TextScreen& screen, const std::function<int()>& next_key,
                      const std::function<void()>& bell, std::string& line) {
  LineEditor editor(screen);
  editor.start();
  for (;;) {
    int key = next_key();
    if (key == kNoKey) {
      std::string typed = editor.finish();
      line += typed;
      return !typed.empty();
    }
    switch (editor.feed(key)) {
      case LineEditor::Step::kEditing:
        break;
      case LineEditor::Step::kRefused:
        bell();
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

}  // namespace

int WebKeyboard::read_key() {
  while (keys_.empty())
    if (!waiter_.wait(keys_)) return kNoKey;
  return keys_.pop();
}

bool WebKeyboard::read_line(std::string& line) {
  return read_edited_line(
      screen_, [this] { return read_key(); }, [this] { waiter_.bell(); }, line);
}

}  // namespace mathsol::web
