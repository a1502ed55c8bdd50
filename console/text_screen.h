#pragma once
// The PC's 80x25 text screen as a model: characters (CP437 bytes) in cells and a
// cursor, with the console's output rules. The terminal face paints it; tests
// read it back with to_string().
//
// Output rules: "\n" moves to the start of the next line, "\r" to the start of
// the line, "\t" to the next multiple of eight columns, "\b" one column left (not
// past the first), "\a" shows nothing; every other byte is a glyph. Writing in the
// last column wraps to the next line, and moving below the last line scrolls the
// screen up one line.

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace mathsol {

class TextScreen {
 public:
  static constexpr int kColumns = 80;
  static constexpr int kRows = 25;

  TextScreen() { clear(); }

  /// Writes bytes at the cursor by the output rules.
  void put(std::string_view bytes);
  void put(char byte);
  /// Blanks every cell and puts the cursor at the top-left corner.
  void clear();
  /// Moves the cursor (clamped to the screen).
  void move_cursor(int row, int column);

  unsigned char at(int row, int column) const { return cells_[row][column]; }
  int cursor_row() const { return row_; }
  int cursor_column() const { return column_; }
  /// The cursor's cell in reading order: row * kColumns + column.
  int cursor_cell() const { return row_ * kColumns + column_; }
  /// Counts every change of a cell or of the cursor, so a painter can skip a frame
  /// that nothing changed.
  std::uint64_t version() const { return version_; }

  /// One row as text, trailing blanks dropped.
  std::string row_text(int row) const;
  /// Every row, trailing blanks and trailing empty rows dropped, joined by "\n".
  std::string to_string() const;

 private:
  void line_feed();
  void scroll_up();

  std::array<std::array<unsigned char, kColumns>, kRows> cells_{};
  int row_ = 0;
  int column_ = 0;
  std::uint64_t version_ = 0;
};

}  // namespace mathsol
