#pragma once
// The stroked font file (gothic.stf): glyphs drawn as strokes, made at build time
// from a Hershey font.
//
// Coordinates are font units, x to the right of the glyph's centre line and y
// downward; a glyph spans from its left to its right edge (its advance is
// right - left). Text stands on the baseline; capitals reach up to top.
//
// Layout, all numbers little-endian:
//   offset  size  field
//        0     4  magic "MSSF"
//        4     2  format version, 1
//        6     1  code of the first glyph
//        7     1  number of glyphs N, 0 standing for 256 (first + N <= 256)
//        8     1  top: y of the capitals' top (signed)
//        9     1  baseline: y of the baseline (signed, > top)
//       10     1  bottom: y of the lowest descender (signed, >= baseline)
//       11     1  reserved, 0
//       12     2  number of points P in the point table
//       14  6*N   glyphs: left (signed), right (signed, >= left),
//                 first point (2 bytes), number of points (2 bytes)
//  14+6*N   2*P   points: x, y (signed); x = y = -128 lifts the pen
// A glyph's points lie within the point table; the file has exactly this length.

#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mathsol::graphics {

/// One point of a stroke, or a pen lift when both are kPenUp.
struct StrokePoint {
  std::int8_t x = 0, y = 0;
  bool pen_up() const { return x == kPenUp; }
  static constexpr std::int8_t kPenUp = -128;
};

struct StrokeGlyph {
  std::int8_t left = 0, right = 0;
  std::uint16_t first = 0;  ///< index of its first point in StrokeFont::points
  std::uint16_t count = 0;
};

struct StrokeFont {
  std::uint8_t first_code = 32;
  std::int8_t top = 0, baseline = 0, bottom = 0;
  std::vector<StrokeGlyph> glyphs;
  std::vector<StrokePoint> points;

  /// The glyph of a character code; nullptr when the font has none.
  const StrokeGlyph* glyph(unsigned char code) const {
    if (code < first_code || code - first_code >= static_cast<int>(glyphs.size())) return nullptr;
    return &glyphs[code - first_code];
  }
  /// The points of a glyph (the parser guarantees they lie within points).
  std::span<const StrokePoint> points_of(const StrokeGlyph& g) const {
    return std::span<const StrokePoint>(points).subspan(g.first, g.count);
  }
};

inline constexpr unsigned char kStrokeFontMagic[4] = {'M', 'S', 'S', 'F'};
inline constexpr std::uint16_t kStrokeFontVersion = 1;

/// True when a font keeps every rule of the file format; otherwise says why in err.
bool valid_stroke_font(const StrokeFont& font, std::string* err);

/// Reads a stroked font file's bytes into out. On a malformed or truncated file
/// returns false, says why in err (when given) and leaves out as it was.
bool parse_stroke_font(std::span<const unsigned char> bytes, StrokeFont& out, std::string* err);

/// The bytes of the file for a font that valid_stroke_font accepts.
std::vector<unsigned char> serialize_stroke_font(const StrokeFont& font);

}  // namespace mathsol::graphics
