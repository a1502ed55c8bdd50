#include "console/line_editor.h"

#include <algorithm>

#include "console/devices.h"

namespace mathsol {

namespace {

constexpr int kBackspace = 8;
constexpr int kTab = 9;
constexpr int kLineFeed = 10;
constexpr int kEnter = 13;
constexpr int kCtrlD = 4;
constexpr int kEscape = 27;
constexpr int kScanLeft = 75;

/// Control characters are echoed as ^ and a letter, as the PC's line editor did.
bool shown_as_caret(unsigned char c) { return c < 32 && c != kTab; }

}  // namespace

void LineEditor::start() {
  line_.clear();
  cells_.clear();
  done_ = false;
}

LineEditor::Step LineEditor::feed(int key) {
  if (done_) return Step::kDone;
  if (key >= kExtendedKey) {
    if (key - kExtendedKey == kScanLeft) erase_last();
    return Step::kEditing;
  }
  if (key < 0 || key > 255) return Step::kEditing;
  switch (key) {
    case kBackspace:
      erase_last();
      return Step::kEditing;
    case kEscape:
      erase_all();
      return Step::kEditing;
    case kEnter:
    case kLineFeed:
      screen_.put('\n');
      line_ += '\n';
      done_ = true;
      return Step::kDone;
    case kCtrlD:
      if (!line_.empty()) break;
      screen_.put("^D\n");
      done_ = true;
      return Step::kEnded;
  }
  if (line_.size() >= kMaxLineLength) return Step::kRefused;
  insert(static_cast<unsigned char>(key));
  return Step::kEditing;
}

std::string LineEditor::finish() {
  std::string line;
  line.swap(line_);
  cells_.clear();
  return line;
}

void LineEditor::insert(unsigned char c) {
  int cells = 1;
  if (c == kTab) {
    cells = 8 - screen_.cursor_column() % 8;
    screen_.put('\t');
  } else if (shown_as_caret(c)) {
    cells = 2;
    screen_.put('^');
    screen_.put(static_cast<char>(c + 64));
  } else {
    screen_.put(static_cast<char>(c));
  }
  line_ += static_cast<char>(c);
  cells_.push_back(static_cast<std::uint8_t>(cells));
}

void LineEditor::erase_last() {
  if (line_.empty()) return;
  unecho(cells_.back());
  cells_.pop_back();
  line_.pop_back();
}

void LineEditor::erase_all() {
  while (!line_.empty()) erase_last();
}

void LineEditor::unecho(int cells) {
  // The echo of a line is one run of cells in reading order, even when it wrapped
  // or the screen scrolled under it, so going back is plain arithmetic; what
  // scrolled off the top is gone, and the cursor stops at the top-left corner.
  constexpr int kWidth = TextScreen::kColumns;
  int end = screen_.cursor_cell();
  int begin = std::max(0, end - cells);
  for (int at = begin; at < end; ++at) {
    screen_.move_cursor(at / kWidth, at % kWidth);
    screen_.put(' ');
  }
  screen_.move_cursor(begin / kWidth, begin % kWidth);
}

}  // namespace mathsol
