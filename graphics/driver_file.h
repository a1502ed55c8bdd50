#pragma once
// The display driver file (vga16.drv): what initgraph needs to know about the
// display, and the 8x8 bitmap font of the PC's character set (code page 437).
//
// Layout, all numbers little-endian, 2112 bytes in all:
//   offset  size  field
//        0     4  magic "MSGD"
//        4     2  format version, 1
//        6     2  width in pixels, 640
//        8     2  height in pixels, 480
//       10     2  number of colours, 16
//       12     2  number of glyphs, 256 (one per byte of code page 437)
//       14     1  glyph width, 8
//       15     1  glyph height, 8
//       16    48  palette: 16 colours of 3 bytes (red, green, blue)
//       64  2048  glyphs: 8 rows of each glyph, top row first; bit 7 is the
//                 leftmost pixel
// A file is accepted only when every field has exactly these values and the
// file has exactly this length; the palette and glyph bytes may hold anything.

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include "graphics/palette.h"

namespace mathsol::graphics {

/// The rows of one 8x8 glyph, top first; bit 7 is the leftmost pixel.
using Glyph8x8 = std::array<std::uint8_t, 8>;
using GlyphSet8x8 = std::array<Glyph8x8, 256>;

struct Driver {
  int width = 640;
  int height = 480;
  Palette palette = kPalette;
  GlyphSet8x8 glyphs{};
};

inline constexpr unsigned char kDriverMagic[4] = {'M', 'S', 'G', 'D'};
inline constexpr std::uint16_t kDriverVersion = 1;
inline constexpr std::size_t kDriverHeaderSize = 64;
inline constexpr std::size_t kDriverFileSize = kDriverHeaderSize + 256 * 8;

/// Reads a driver file's bytes into out. On a malformed or truncated file returns
/// false, says why in err (when given) and leaves out as it was.
bool parse_driver(std::span<const unsigned char> bytes, Driver& out, std::string* err);

/// The bytes of the driver file for a driver (width and height must be 640x480).
std::vector<unsigned char> serialize_driver(const Driver& driver);

}  // namespace mathsol::graphics
