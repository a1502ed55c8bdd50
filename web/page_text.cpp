/*
 * Builds the page's texts: screen_text and frame_text pass each line through append_line, which
 * turns its bytes into UTF-8, while ending_text joins the stop's strings unchanged.
 */
#include "web/page_text.h"

#include "console/cp437.h"
#include "face/frame_texts.h"
#include "face/screen_glyph.h"

namespace mathsol::web {

namespace {

void append_line(std::string_view bytes, std::string& out) {
  // Without the cast, bytes from 128 up would be negative where char is signed.
  for (char c : bytes)
    append_utf8(screen_glyph(static_cast<unsigned char>(c), Blank255::kNoBreakSpace), out);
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
  for (const graphics::DrawnText& text : texts_in_order(gfx.texts(), TextOrder::kAsDrawn))
    append_line(text.text, out);
  return out;
}

std::string ending_text(const Stop& stop) {
  std::string text(stop.stdout_text());
  text += stop.stderr_text();
  text += stop.note();
  return text;
}

}  // namespace mathsol::web
