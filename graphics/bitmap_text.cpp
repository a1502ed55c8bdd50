/*
 * Paints text by first discarding whatever lies wholly off the screen, then turning each set glyph
 * bit into a block of size by size pixels. Positions stay in long long until a character is known
 * to touch the screen, and only then narrow to int. The size must be at least 1, because the cell
 * width is a divisor.
 */
#include "graphics/bitmap_text.h"

namespace mathsol::graphics {

namespace {

void draw_glyph(Framebuffer& fb, const Glyph8x8& glyph, int left, int top, std::uint8_t colour,
                int size) {
  for (int row = 0; row < 8; ++row) {
    for (int col = 0; col < 8; ++col) {
      // The top bit is the leftmost column, so a row of 0x81 paints columns 0 and 7.
      if (!(glyph[row] & (0x80 >> col))) continue;
      for (int dy = 0; dy < size; ++dy)
        for (int dx = 0; dx < size; ++dx)
          fb.set(left + col * size + dx, top + row * size + dy, colour);
    }
  }
}

}  // namespace

TextExtent bitmap_text_extent(std::string_view text, int size) {
  return {static_cast<long long>(text.size()) * 8 * size, 8LL * size};
}

void draw_bitmap_text(Framebuffer& fb, const GlyphSet8x8& glyphs, long long left, long long top,
                      std::string_view text, std::uint8_t colour, int size) {
  const long long cell = 8LL * size;
  if (top >= Framebuffer::kHeight || top + cell <= 0) return;
  // Characters wholly left of the screen are skipped without a look.
  std::size_t first = left < 0 ? static_cast<std::size_t>(-left / cell) : 0;
  // With left = -20 and size 1, first is 20 / 8 = 2, and that character starts at x = -4, half
  // visible.
  for (std::size_t i = first; i < text.size(); ++i) {
    long long x = left + static_cast<long long>(i) * cell;
    if (x >= Framebuffer::kWidth) return;
    if (x + cell <= 0) continue;
    const Glyph8x8& glyph = glyphs[static_cast<unsigned char>(text[i])];
    draw_glyph(fb, glyph, static_cast<int>(x), static_cast<int>(top), colour, size);
  }
}

}  // namespace mathsol::graphics
