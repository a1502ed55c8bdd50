#include "term/screen/screen_text.h"

#include <algorithm>

#include "console/cp437.h"
#include "face/frame_texts.h"
#include "face/screen_glyph.h"
#include "term/screen/glyph_fallback.h"

namespace mathsol {

void append_glyph(char32_t glyph, bool utf8, std::string& out) {
  if (utf8)
    append_utf8(glyph, out);
  else
    out += ascii_glyph(glyph);
}

std::string screen_lines(const TextScreen& screen, bool utf8) {
  int rows = TextScreen::kRows;
  while (rows > 0 && screen.row_text(rows - 1).empty()) --rows;
  std::string out;
  for (int r = 0; r < rows; ++r) {
    int columns = TextScreen::kColumns;
    while (columns > 0 && screen_glyph(screen.at(r, columns - 1)) == U' ') --columns;
    for (int c = 0; c < columns; ++c) append_glyph(screen_glyph(screen.at(r, c)), utf8, out);
    out += '\n';
  }
  return out;
}

std::string frame_lines(std::vector<graphics::DrawnText> texts, bool utf8) {
  std::string out;
  for (const auto& t : texts_in_order(std::move(texts), TextOrder::kTopToBottom)) {
    // Centred on the middle of the box it covers: a text of the 8x8 font stands
    // at its own column, a large one of the stroked font in the middle of its
    // letters, not at their left edge.
    int middle = (t.left + t.width / 2) / 8;
    int column = middle - static_cast<int>(t.text.size() / 2);
    out.append(static_cast<std::size_t>(std::clamp(column, 0, TextScreen::kColumns - 1)), ' ');
    for (char c : t.text) append_glyph(screen_glyph(static_cast<unsigned char>(c)), utf8, out);
    out += '\n';
  }
  return out;
}

}  // namespace mathsol
