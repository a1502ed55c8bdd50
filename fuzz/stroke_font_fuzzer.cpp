// Fuzz target: the stroked font file's parser. Any bytes may be offered; a font it
// accepts must keep every rule of the format and come back byte for byte from
// serialize_stroke_font, and a file it refuses must leave the font as it was.
// Every glyph of an accepted font is measured and drawn at the smallest and the
// largest size, on and off the screen's edges, so that whatever a font file
// holds is drawn safely.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "graphics/framebuffer.h"
#include "graphics/stroke_font.h"
#include "graphics/stroke_text.h"

namespace {

std::string all_codes() {
  std::string text(256, '\0');
  for (int c = 0; c < 256; ++c) text[c] = static_cast<char>(c);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mathsol::graphics;
  std::span<const unsigned char> bytes(data, size);
  StrokeFont font;
  font.first_code = 7;  // a mark that a refused file must leave alone
  std::string err;
  if (!parse_stroke_font(bytes, font, &err)) {
    if (err.empty() || font.first_code != 7 || !font.glyphs.empty()) std::abort();
    return 0;
  }
  if (!valid_stroke_font(font, nullptr)) std::abort();
  auto again = serialize_stroke_font(font);
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  static Framebuffer fb;
  static const std::string text = all_codes();
  for (int size : {1, 10}) {
    StrokeScale scale = stroke_scale(size);
    TextExtent extent = stroke_text_extent(font, text, scale);
    draw_stroke_text(fb, font, 0, 100, text, 2, scale);
    draw_stroke_text(fb, font, -extent.width / 2, -extent.height / 2, text, 4, scale);
  }
  return 0;
}
