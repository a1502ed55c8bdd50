#pragma once
// Text in the 8x8 bitmap font: each byte of the text is one glyph of code page
// 437, magnified size times in both directions, side by side.

#include <cstdint>
#include <string_view>

#include "graphics/driver_file.h"
#include "graphics/framebuffer.h"
#include "graphics/text_extent.h"

namespace mathsol::graphics {

/// The box of a text at a magnification: 8 * size pixels a character, 8 * size high.
TextExtent bitmap_text_extent(std::string_view text, int size);

/// Draws a text with the top-left corner of its box at (left, top); the pixels of
/// the glyphs in colour, the others left as they are.
void draw_bitmap_text(Framebuffer& fb, const GlyphSet8x8& glyphs, long long left, long long top,
                      std::string_view text, std::uint8_t colour, int size);

}  // namespace mathsol::graphics
