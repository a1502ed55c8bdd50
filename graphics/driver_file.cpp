/*
 * Converts a display driver between its struct and its fixed-length byte form. Reading checks the
 * length, then the header fields in file order, then copies out the palette and glyphs. Writing
 * emits the same fields in the same order, so a change to the layout must be made on both sides.
 */
#include "graphics/driver_file.h"

#include <algorithm>

#include "graphics/byte_reader.h"

namespace mathsol::graphics {

namespace {

constexpr std::uint16_t kWidth = 640;
constexpr std::uint16_t kHeight = 480;
constexpr std::uint16_t kColours = 16;
constexpr std::uint16_t kGlyphs = 256;
constexpr std::uint8_t kGlyphSide = 8;
constexpr std::size_t kPaletteBytes = 3 * kColours;

bool fail(std::string* err, const char* why) {
  if (err) *err = why;
  return false;
}

/// The fields before the palette; false when any of them is not what this format holds.
bool read_header(ByteReader& in, std::string* err) {
  std::span<const unsigned char> magic;
  // The take must succeed first: std::equal compares as many bytes as magic holds.
  if (!in.take(4, magic) || !std::equal(magic.begin(), magic.end(), kDriverMagic))
    return fail(err, "not a display driver file");
  std::uint16_t version = 0, width = 0, height = 0, colours = 0, glyphs = 0;
  std::uint8_t glyph_w = 0, glyph_h = 0;
  if (!in.u16(version) || version != kDriverVersion) return fail(err, "unknown driver version");
  if (!in.u16(width) || !in.u16(height) || width != kWidth || height != kHeight)
    return fail(err, "unsupported display size");
  if (!in.u16(colours) || colours != kColours) return fail(err, "unsupported number of colours");
  if (!in.u16(glyphs) || !in.u8(glyph_w) || !in.u8(glyph_h) || glyphs != kGlyphs ||
      glyph_w != kGlyphSide || glyph_h != kGlyphSide)
    return fail(err, "unsupported font layout");
  return true;
}

}  // namespace

bool parse_driver(std::span<const unsigned char> bytes, Driver& out, std::string* err) {
  if (bytes.size() < kDriverFileSize) return fail(err, "driver file truncated");
  if (bytes.size() > kDriverFileSize) return fail(err, "driver file too long");
  ByteReader in(bytes);
  if (!read_header(in, err)) return false;
  // Filled apart from out, so a failure leaves out untouched. Its width and height keep their
  // defaults, which read_header has just required of the file.
  Driver d;
  std::span<const unsigned char> palette, glyphs;
  if (!in.take(kPaletteBytes, palette) || !in.take(256 * 8, glyphs))
    return fail(err, "driver file truncated");
  for (std::size_t i = 0; i < d.palette.size(); ++i)
    d.palette[i] = {palette[3 * i], palette[3 * i + 1], palette[3 * i + 2]};
  // Glyph g starts at byte 8 * g: glyph 65 takes bytes 520 to 527.
  for (std::size_t g = 0; g < d.glyphs.size(); ++g)
    std::copy_n(glyphs.begin() + 8 * g, 8, d.glyphs[g].begin());
  out = d;
  return true;
}

std::vector<unsigned char> serialize_driver(const Driver& driver) {
  ByteWriter w;
  w.append(kDriverMagic);
  w.u16(kDriverVersion);
  // Size comes from the driver, but the colour and glyph counts are constants; parse_driver
  // refuses any size but 640x480.
  w.u16(static_cast<std::uint16_t>(driver.width));
  w.u16(static_cast<std::uint16_t>(driver.height));
  w.u16(kColours);
  w.u16(kGlyphs);
  w.u8(kGlyphSide);
  w.u8(kGlyphSide);
  for (const Rgb& c : driver.palette) {
    w.u8(c.r);
    w.u8(c.g);
    w.u8(c.b);
  }
  for (const Glyph8x8& g : driver.glyphs) w.append(g);
  return std::move(w.bytes());
}

}  // namespace mathsol::graphics
