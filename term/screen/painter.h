#pragma once
// Draws the 80x25 text screen model, or the block picture of graphics mode,
// through ncursesw onto the terminal of a TerminalSession.
//
// The text screen is drawn in the terminal's default colours, each CP437 byte as
// its Unicode glyph (where the locale is not UTF-8: lines, corners and blocks
// from the terminal's line-drawing set, ASCII stand-ins for the rest; see
// term/screen/glyph_fallback.h), the cursor where the model's cursor is. Only cells that
// changed since the last paint are handed to ncurses, which sends only what
// differs, in one write per frame. The 80x25 area stands in the middle of a
// larger terminal, as a picture does; on a smaller one the rows and columns that
// keep the cursor in view with the most of the screen above and left of it are
// shown, so that what is typed is in view and so is the prompt it answers. The
// block picture is drawn in the PC's colours on black, without a cursor.
//
// Emits, through ncurses, the terminal's own terminfo strings: cursor moves (cup
// and its cheaper kin), clears (clear, ed, el), colours (setaf, setab, op, sgr0,
// bold), the cursor's visibility (civis, cnorm) and the bell (bel or flash).

#include <array>
#include <cstdint>
#include <string>

#include "console/text_screen.h"
#include "term/picture/block_picture.h"
#include "term/session/glyph_range.h"

namespace mathsol {

class Painter {
 public:
  /// colours: how many colours the terminal shows (0 when none); glyphs: what it
  /// can show of the PC's glyphs.
  explicit Painter(int colours, GlyphRange glyphs = GlyphRange::kUnicode);

  /// The text screen; does nothing when neither it nor the terminal changed.
  void paint(const TextScreen& screen);
  /// The block picture of graphics mode.
  void paint(const BlockPicture& picture);
  /// A blank screen without a cursor, for a picture to be drawn over.
  void blank();
  /// The terminal is to be cleared and everything drawn anew at the next paint
  /// (after a resize, a picture, a continue).
  void invalidate();
  /// Sounds the terminal's bell.
  void beep();
  /// A line shown over the screen in reverse video, on the last row (the first
  /// when the cursor is on the last); empty: none.
  void set_notice(std::string notice);

 private:
  struct Cell {
    char32_t glyph = 0;
    int colour = -2;  // -1: the default colours; -2: not known
    friend bool operator==(const Cell&, const Cell&) = default;
  };
  enum class Shown { kNothing, kText, kPicture, kBlank };

  void begin(Shown what);
  void put(int row, int column, Cell cell);
  void show_cursor(bool on);
  /// The first row and column of the model shown, for the cursor at row, column.
  void follow_cursor(int row, int column);
  /// Draws the notice, if any, over the row it goes on; cursor_row: the
  /// terminal row the cursor will stand in; first_row: the row of front_ that
  /// the terminal's first row shows.
  void draw_notice(int cursor_row, int first_row);
  void finish();

  std::string notice_;
  int colours_;
  GlyphRange glyphs_;
  Shown shown_ = Shown::kNothing;
  bool clear_ = true;
  int cursor_visible_ = -1;
  std::uint64_t version_ = 0;
  int top_ = 0, left_ = 0;                  // the model's cell at the terminal's top-left corner
  int rows_ = 0, columns_ = 0;              // the terminal's size at the last paint
  int origin_row_ = 0, origin_column_ = 0;  // where the PC's screen stands on a larger one
  std::array<std::array<Cell, TextScreen::kColumns>, TextScreen::kRows> front_{};
};

}  // namespace mathsol
