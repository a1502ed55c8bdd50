#pragma once
// The PC's 8x16 text-mode font, which the web face draws the 80x25 text screen
// with, and its data file (text8x16.fnt), made at build time from fonts-pc.
//
// Layout, all numbers little-endian, 4104 bytes in all:
//   offset  size  field
//        0     4  magic "MSTF"
//        4     2  format version, 1
//        6     1  glyph width, 8
//        7     1  glyph height, 16
//        8  4096  glyphs: 16 rows of each of the 256 bytes of code page 437, top row
//                 first; bit 7 is the leftmost pixel
// A file is accepted only when every field has exactly these values and the file
// has exactly this length.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace mathsol::graphics {

/// The rows of one 8x16 glyph, top first; bit 7 is the leftmost pixel.
using Glyph8x16 = std::array<std::uint8_t, 16>;
using TextFont = std::array<Glyph8x16, 256>;

inline constexpr int kTextGlyphWidth = 8;
inline constexpr int kTextGlyphHeight = 16;
inline constexpr std::size_t kTextFontHeaderSize = 8;
inline constexpr std::size_t kTextFontFileSize = kTextFontHeaderSize + 256 * 16;

/// Reads a font file's bytes into out. On a malformed or truncated file returns
/// false, says why in err (when given) and leaves out as it was.
bool parse_text_font(std::span<const unsigned char> bytes, TextFont& out, std::string* err);

/// The bytes of the font file for a font.
std::vector<unsigned char> serialize_text_font(const TextFont& font);

}  // namespace mathsol::graphics
