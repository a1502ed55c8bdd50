/*
 * Feeds keys to a line editor made afresh for each call until a step ends the line, telling the
 * echo of each key after the editor has handled it.
 */
#include "console/line_reader.h"

#include "console/devices.h"

namespace mathsol {

bool LineReader::read_line(std::string& line) {
  LineEditor editor(screen_);
  editor.start();
  for (;;) {
    int key = keys_.next_key();
    if (key == kNoKey) {
      std::string typed = editor.finish();
      line += typed;
      return !typed.empty();
    }
    // Taken before feed, which may move the cursor as it echoes.
    int before = screen_.cursor_cell();
    switch (editor.feed(key)) {
      case LineEditor::Step::kEditing:
        echo_.edited(key, before);
        break;
      case LineEditor::Step::kRefused:
        echo_.refused();
        break;
      case LineEditor::Step::kDone:
        echo_.line_done();
        line += editor.finish();
        return true;
      case LineEditor::Step::kEnded:
        echo_.input_ended();
        editor.finish();
        return false;
    }
  }
}

}  // namespace mathsol
