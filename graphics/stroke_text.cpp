#include "graphics/stroke_text.h"

namespace mathsol::graphics {

namespace {

/// No glyph reaches further than this from its origin, at any size up to 10.
constexpr long long kReach = 2048;

/// units * scale, rounded to the nearest pixel (halves upward).
long long to_pixels(long long units, StrokeScale s) {
  long long n = 2 * units * s.num + s.den;
  long long d = 2LL * s.den;
  return n >= 0 ? n / d : -((-n + d - 1) / d);
}

/// The advance of a code in font units; a missing glyph advances as a blank.
int advance(const StrokeFont& font, unsigned char code) {
  const StrokeGlyph* g = font.glyph(code);
  if (!g) g = font.glyph(' ');
  return g ? g->right - g->left : 0;
}

int clamp_to_int(long long v) {
  return static_cast<int>(v < -kReach * 4 ? -kReach * 4 : v > kReach * 4 ? kReach * 4 : v);
}

/// A stroke of the pen: a square of pen x pen pixels drawn along the line.
void stroke(Framebuffer& fb, int x0, int y0, int x1, int y1, std::uint8_t colour, int pen) {
  int from = -(pen - 1) / 2;
  for (int dy = from; dy < from + pen; ++dy)
    for (int dx = from; dx < from + pen; ++dx) fb.line(x0 + dx, y0 + dy, x1 + dx, y1 + dy, colour);
}

/// The strokes of one glyph whose left edge stands pen font units right of the
/// text's left edge; the text's box has its top-left corner at (left, top).
void draw_glyph(Framebuffer& fb, const StrokeFont& font, const StrokeGlyph& g, long long left,
                long long top, long long pen, std::uint8_t colour, StrokeScale scale) {
  bool pen_down = false;
  int px = 0, py = 0;
  for (const StrokePoint& p : font.points_of(g)) {
    if (p.pen_up()) {
      pen_down = false;
      continue;
    }
    int nx = clamp_to_int(left + to_pixels(pen + p.x - g.left, scale));
    int ny = clamp_to_int(top + to_pixels(p.y - font.top, scale));
    // A stroke's first point is drawn too, so that a one-point stroke shows as a dot.
    if (pen_down)
      stroke(fb, px, py, nx, ny, colour, scale.pen);
    else
      stroke(fb, nx, ny, nx, ny, colour, scale.pen);
    px = nx;
    py = ny;
    pen_down = true;
  }
}

}  // namespace

StrokeScale stroke_scale(int size) { return {2 * size, 5, (2 * size + 4) / 5}; }

TextExtent stroke_text_extent(const StrokeFont& font, std::string_view text, StrokeScale scale) {
  long long units = 0;
  for (char c : text) units += advance(font, static_cast<unsigned char>(c));
  return {to_pixels(units, scale), to_pixels(font.baseline - font.top, scale)};
}

void draw_stroke_text(Framebuffer& fb, const StrokeFont& font, long long left, long long top,
                      std::string_view text, std::uint8_t colour, StrokeScale scale) {
  if (top < -kReach || top > Framebuffer::kHeight + kReach) return;
  long long pen = 0;  // in font units, so that rounding never adds up along the text
  for (char c : text) {
    unsigned char code = static_cast<unsigned char>(c);
    long long x = left + to_pixels(pen, scale);
    if (x > Framebuffer::kWidth + kReach) return;
    const StrokeGlyph* g = font.glyph(code);
    if (g && x > -kReach) draw_glyph(fb, font, *g, left, top, pen, colour, scale);
    pen += advance(font, code);
  }
}

}  // namespace mathsol::graphics
