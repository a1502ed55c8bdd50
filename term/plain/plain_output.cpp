#include "term/plain/plain_output.h"

#include <algorithm>

#include "face/screen_glyph.h"
#include "term/screen/screen_text.h"

namespace mathsol {

namespace {

/// Bytes a teletype acts on; the other control bytes are glyphs on the PC.
bool is_teletype_control(unsigned char b) {
  return b == '\n' || b == '\r' || b == '\t' || b == '\b' || b == '\a';
}

bool same_text(const graphics::DrawnText& a, const graphics::DrawnText& b) {
  return a.text == b.text && a.x == b.x && a.y == b.y;
}

}  // namespace

void PlainOutput::write(std::string_view bytes) {
  std::string out;
  out.reserve(bytes.size());
  for (char c : bytes) {
    auto b = static_cast<unsigned char>(c);
    if ((b >= 0x20 && b < 0x7F) || is_teletype_control(b)) {
      out += c;
      continue;
    }
    append_glyph(screen_glyph(b), utf8_, out);
  }
  put(out);
}

void PlainOutput::put(std::string_view bytes) {
  if (bytes.empty()) return;
  out_.write(bytes);
  line_open_ = bytes.back() != '\n';
}

void PlainOutput::clear_screen() {
  if (line_open_) put("\n");
  put("\n");
}

void PlainOutput::write_error(std::string_view bytes) {
  out_.flush();
  err_.write(bytes);
  err_.flush();
}

void PlainOutput::flush() {
  if (gfx_ && gfx_->active()) show_texts();
  out_.flush();
}

void PlainOutput::show_texts() {
  if (!gfx_) return;
  const auto& texts = gfx_->texts();
  // A frame drawn anew (initgraph again) shares no first text with the one shown.
  auto differ = std::mismatch(shown_.begin(), shown_.end(), texts.begin(), texts.end(), same_text);
  if (differ.first != shown_.end()) shown_.clear();
  // The new ones top to bottom, as they stand on the screen.
  std::string fresh =
      frame_lines({texts.begin() + static_cast<std::ptrdiff_t>(shown_.size()), texts.end()}, utf8_);
  if (!fresh.empty() && line_open_) put("\n");
  put(fresh);
  shown_.assign(texts.begin(), texts.end());
}

}  // namespace mathsol
