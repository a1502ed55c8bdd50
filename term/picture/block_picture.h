#pragma once
// The framebuffer for a terminal that shows no pictures: the texts of the display
// list laid out on the 80x25 cell grid, each legible, in its colour and near its
// place.
//
// A text in the 8x8 font at size 1 is written as itself: its column is its pixel
// column over 8, exactly as on the PC's screen. Any other text (the stroked font,
// a larger size) becomes large letters of block characters: its glyphs in the 8x8
// font, packed to their inked columns with a one-pixel gap, drawn with quadrant
// blocks (2x2 pixels a cell), 4 rows high and centred where the text was; one
// that would not fit in 80 columns, or has no glyphs to be made of, is written
// as plain text instead.
//
// A text whose box lies wholly off the screen is left out.
//
// Rows: 480 pixel rows become the grid's rows (25, or fewer for a terminal that
// has fewer, such as the common 24), each text at the row of its middle.
// Columns: on a terminal narrower than 80 columns the texts are laid out on the
// columns it has, each centred where its middle falls and moved in from the
// edges to stay whole; only a text longer than the row is cut at its end.
// Texts keep their top-to-bottom order and each gets rows of its own: one that
// would overlap the text above it moves down, and when the last would run off
// the bottom, texts move up into the free rows above. When even that does not
// fit (more texts than rows), block letters give way to plain text, and what
// still does not fit is cut off at the top.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "console/text_screen.h"
#include "graphics/driver_file.h"
#include "graphics/graphics.h"

namespace mathsol {

struct BlockCell {
  char32_t glyph = U' ';
  int colour = -1;  ///< the palette index of the text; -1 for a cell no text covers
};

class BlockPicture {
 public:
  static constexpr int kColumns = TextScreen::kColumns;
  static constexpr int kRows = TextScreen::kRows;
  /// How many rows large letters take.
  static constexpr int kLetterRows = 4;

  /// An empty grid.
  BlockPicture() = default;
  /// The texts laid out on the first rows (1..25) and columns (1..80) of the
  /// grid; glyphs: the 8x8 font the large letters are made of.
  BlockPicture(const std::vector<graphics::DrawnText>& texts, const graphics::GlyphSet8x8& glyphs,
               int rows = kRows, int columns = kColumns);

  const BlockCell& at(int row, int column) const { return cells_[row][column]; }
  /// One row in UTF-8, trailing blanks dropped.
  std::string row_text(int row) const;
  /// Every row, trailing blanks and trailing empty rows dropped, joined by "\n".
  std::string to_string() const;

 private:
  std::array<std::array<BlockCell, kColumns>, kRows> cells_{};
};

}  // namespace mathsol
