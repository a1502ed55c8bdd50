/*
 * Converts between the bytes of a text font file and a TextFont. Parsing checks the header fields
 * and the exact length before it copies any row, so a refused file leaves out untouched.
 * Serializing writes the same layout back.
 */
#include "graphics/text_font.h"

#include <algorithm>

namespace mathsol::graphics {

namespace {

constexpr unsigned char kMagic[4] = {'M', 'S', 'T', 'F'};
constexpr unsigned char kVersion = 1;

bool fail(std::string* err, const char* why) {
  if (err) *err = why;
  return false;
}

}  // namespace

bool parse_text_font(std::span<const unsigned char> bytes, TextFont& out, std::string* err) {
  // The size test comes first, so that bytes 0 to 7 exist for this and the following checks.
  if (bytes.size() < kTextFontHeaderSize || !std::equal(kMagic, kMagic + 4, bytes.begin()))
    return fail(err, "not a text font file");
  if (bytes[4] != kVersion || bytes[5] != 0) return fail(err, "unknown text font version");
  if (bytes[6] != kTextGlyphWidth || bytes[7] != kTextGlyphHeight)
    return fail(err, "not an 8x16 font");
  if (bytes.size() != kTextFontFileSize) return fail(err, "text font file of the wrong length");
  auto rows = bytes.subspan(kTextFontHeaderSize);
  // Glyph g starts g * 16 bytes into the rows: code 65 at 1040.
  for (std::size_t g = 0; g < out.size(); ++g)
    std::copy_n(rows.begin() + g * kTextGlyphHeight, kTextGlyphHeight, out[g].begin());
  return true;
}

std::vector<unsigned char> serialize_text_font(const TextFont& font) {
  // The vector starts zeroed, which already gives byte 5, the version's high byte, its required 0.
  std::vector<unsigned char> bytes(kTextFontFileSize);
  std::copy_n(kMagic, 4, bytes.begin());
  bytes[4] = kVersion;
  bytes[6] = kTextGlyphWidth;
  bytes[7] = kTextGlyphHeight;
  auto at = bytes.begin() + kTextFontHeaderSize;
  for (const Glyph8x16& glyph : font) at = std::copy(glyph.begin(), glyph.end(), at);
  return bytes;
}

}  // namespace mathsol::graphics
