/*
 * Keeps a grid of byte cells and a cursor, which put drives one byte at a time, leaving line ends
 * to line_feed and scroll_up. Between calls the cursor stays inside the grid, so put indexes
 * cells_ unchecked. Text is rebuilt from the cells on demand.
 */
#include "console/text_screen.h"

#include <algorithm>

namespace mathsol {

void TextScreen::clear() {
  for (auto& row : cells_) row.fill(' ');
  row_ = column_ = 0;
  ++version_;
}

void TextScreen::move_cursor(int row, int column) {
  row_ = std::clamp(row, 0, kRows - 1);
  column_ = std::clamp(column, 0, kColumns - 1);
  ++version_;
}

void TextScreen::scroll_up() {
  std::move(cells_.begin() + 1, cells_.end(), cells_.begin());
  cells_.back().fill(' ');
}

void TextScreen::line_feed() {
  column_ = 0;
  if (row_ == kRows - 1)
    scroll_up();
  else
    ++row_;
}

void TextScreen::put(char byte) {
  ++version_;
  switch (byte) {
    case '\n':
      line_feed();
      return;
    case '\r':
      column_ = 0;
      return;
    case '\b':
      if (column_ > 0) --column_;
      return;
    case '\a':
      return;
    case '\t':
      // A tab writes blanks up to the next stop, wrapping like any other output.
      do put(' ');
      while (column_ % 8 != 0);
      return;
    default:
      cells_[row_][column_] = static_cast<unsigned char>(byte);
      // Wraps at once: a glyph in column 79 leaves the cursor at column 0 of the next row, so
      // column_ never rests at 80.
      if (++column_ == kColumns) line_feed();
  }
}

void TextScreen::put(std::string_view bytes) {
  for (char b : bytes) put(b);
}

std::string TextScreen::row_text(int row) const {
  const auto& cells = cells_[row];
  std::string text(cells.begin(), cells.end());
  // For a blank row find_last_not_of gives npos, and npos + 1 is 0, so everything is erased.
  text.erase(text.find_last_not_of(' ') + 1);
  return text;
}

std::string TextScreen::to_string() const {
  std::string out;
  int last = kRows - 1;
  while (last > 0 && row_text(last).empty()) --last;
  for (int r = 0; r <= last; ++r) {
    if (r) out += '\n';
    out += row_text(r);
  }
  return out;
}

}  // namespace mathsol
