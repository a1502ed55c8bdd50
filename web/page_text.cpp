#include "web/page_text.h"

#include "console/cp437.h"

namespace mathsol::web {

namespace {

void append_line(std::string_view bytes, std::string& out) {
  for (char c : bytes) {
    char32_t glyph = cp437_to_unicode(static_cast<unsigned char>(c));
    append_utf8(glyph == 0 ? U' ' : glyph, out);  // byte 0 shows as a blank
  }
  out += '\n';
}

}  // namespace

std::string screen_text(const TextScreen& screen) {
  std::string out;
  for (int row = 0; row < TextScreen::kRows; ++row) append_line(screen.row_text(row), out);
  return out;
}

std::string frame_text(const graphics::Graphics& gfx) {
  std::string out;
  for (const graphics::DrawnText& text : gfx.texts()) append_line(text.text, out);
  return out;
}

}  // namespace mathsol::web
