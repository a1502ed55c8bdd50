#include "term/screen/glyph_fallback.h"

#include <string_view>

#include "console/cp437.h"

namespace mathsol {

namespace {

// The stand-ins of CP437's glyphs: bytes 0..31, then 128..255.
constexpr std::string_view kLow = " oo*****ooooodd*><|!PS-|^v><L-^v";
constexpr std::string_view kHigh =
    "CueaaaaceeeiiiAA"
    "EaAooouuyOUcLYPf"
    "aiounNao?--?"
    "?!<>"
    "###|++++++|+++++"
    "++++-++++++++=++"
    "+++++++++++#####"
    "aBGpSsutFTOd8fen"
    "=+><()/~o..vn2# ";

constexpr char32_t kFirstQuadrant = 0x2596, kLastQuadrant = 0x259F;
constexpr char32_t kUpperHalf = 0x2580, kLowerHalf = 0x2584, kFull = 0x2588, kShade = 0x2592;

}  // namespace

char ascii_glyph(char32_t glyph) {
  if (glyph >= 0x20 && glyph < 0x7F) return static_cast<char>(glyph);
  if (glyph >= kFirstQuadrant && glyph <= kLastQuadrant) return '#';
  int byte = unicode_to_cp437(glyph);
  if (byte >= 0 && byte < 32) return kLow[static_cast<std::size_t>(byte)];
  if (byte == 127) return '^';
  if (byte >= 128) return kHigh[static_cast<std::size_t>(byte - 128)];
  return '?';
}

char ascii_shape(char32_t glyph) {
  // The block letters' cells by their ink: upper left 1, upper right 2, lower
  // left 4, lower right 8.
  struct Shaped {
    char32_t glyph;
    int ink;
  };
  constexpr Shaped kInk[] = {
      {U'\u2598', 1},  {U'\u259D', 2},  {U'\u2580', 3},  {U'\u2596', 4},  {U'\u258C', 5},
      {U'\u259E', 6},  {U'\u259B', 7},  {U'\u2597', 8},  {U'\u259A', 9},  {U'\u2590', 10},
      {U'\u259C', 11}, {U'\u2584', 12}, {U'\u2599', 13}, {U'\u259F', 14}, {U'\u2588', 15},
  };
  constexpr std::string_view kShapes = " ''\",|/F.\\|7_LJ#";
  for (const Shaped& s : kInk)
    if (s.glyph == glyph) return kShapes[static_cast<std::size_t>(s.ink)];
  return ascii_glyph(glyph);
}

char32_t console_glyph(char32_t glyph) {
  if (glyph < kFirstQuadrant || glyph > kLastQuadrant) return glyph;
  // U+2596..U+259F: lower left, lower right, upper left, three (all but upper
  // right), diagonal, three, three, upper right, diagonal, three.
  constexpr char32_t kNearest[] = {kLowerHalf, kLowerHalf, kUpperHalf, kFull,  kShade,
                                   kFull,      kFull,      kUpperHalf, kShade, kFull};
  return kNearest[glyph - kFirstQuadrant];
}

}  // namespace mathsol
