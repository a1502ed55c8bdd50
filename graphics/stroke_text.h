#pragma once
// Text in a stroked font: each glyph's strokes drawn as straight lines, scaled
// from font units to pixels.

#include <cstdint>
#include <string_view>

#include "graphics/framebuffer.h"
#include "graphics/stroke_font.h"
#include "graphics/text_extent.h"

namespace mathsol::graphics {

/// Pixels per font unit, as the fraction num / den, and the pen's width.
struct StrokeScale {
  int num = 2;
  int den = 5;
  int pen = 1;  ///< the side of the square pen, in pixels
};

/// The scale at a magnification: 2/5 pixel a font unit at size 1, so that the
/// gothic capitals (21 units) stand about 34 pixels high at size 4. The pen is as
/// wide as a font unit (rounded up), so that the gothic font's close parallel
/// strokes close up into solid letters.
StrokeScale stroke_scale(int size);

/// The box of a text: the sum of its glyphs' advances wide, from the capitals'
/// top to the baseline high. A code the font has no glyph for counts as a blank.
TextExtent stroke_text_extent(const StrokeFont& font, std::string_view text, StrokeScale scale);

/// Draws a text with the top-left corner of its box at (left, top); ascenders and
/// descenders reach beyond the box.
void draw_stroke_text(Framebuffer& fb, const StrokeFont& font, long long left, long long top,
                      std::string_view text, std::uint8_t colour, StrokeScale scale);

}  // namespace mathsol::graphics
