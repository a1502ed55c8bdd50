/*
 * Turns the bytes of a stroked font file into a StrokeFont and back. Parsing runs through one
 * ByteReader whose position the read helpers share, so header, glyphs and points must be read in
 * file order. The font is built in a local, put through valid_stroke_font and moved to the caller
 * only at the end. Serializing writes the same fields in the same order but checks nothing, so its
 * font must already be valid.
 */
#include "graphics/stroke_font.h"

#include <algorithm>

#include "graphics/byte_reader.h"

namespace mathsol::graphics {

namespace {

// Bytes a glyph takes in the file: left and right one each, first and count two each.
constexpr std::size_t kGlyphRecordSize = 6;
// The header stores the number of points in 16 bits.
constexpr std::size_t kMaxPoints = 65535;

bool fail(std::string* err, const char* why) {
  if (err) *err = why;
  return false;
}

bool valid_metrics(const StrokeFont& font, std::string* err) {
  // Codes must fit a byte: with first_code 32, at most 224 glyphs are allowed, 32 + 224 being 256.
  if (font.glyphs.empty() || font.glyphs.size() > 256 || font.first_code + font.glyphs.size() > 256)
    return fail(err, "bad range of glyph codes");
  // y grows downward, so top must be the smaller number, which keeps a text's box from having no
  // height. bottom may equal baseline, in a font without descenders.
  if (font.top >= font.baseline || font.bottom < font.baseline)
    return fail(err, "bad vertical metrics");
  if (font.points.size() > kMaxPoints) return fail(err, "too many points");
  return true;
}

bool valid_glyph(const StrokeGlyph& g, std::size_t point_count, std::string* err) {
  if (g.left > g.right) return fail(err, "glyph with negative width");
  // Added as size_t, so 65535 + 1 is 65536 and is refused, not 0 as in 16 bits.
  // StrokeFont::points_of takes its subspan unchecked and relies on this rule.
  if (std::size_t{g.first} + g.count > point_count) return fail(err, "glyph points out of range");
  return true;
}

/// A point is a pen lift only when both coordinates say so.
bool valid_point(const StrokePoint& p) {
  // StrokePoint::pen_up looks at x alone, so a point such as (-128, 5) would pass for a lift and
  // lose its y.
  return (p.x == StrokePoint::kPenUp) == (p.y == StrokePoint::kPenUp);
}

bool read_header(ByteReader& in, StrokeFont& f, std::size_t& glyph_count,
                 std::uint16_t& point_count, std::string* err) {
  std::span<const unsigned char> magic;
  if (!in.take(4, magic) || !std::equal(magic.begin(), magic.end(), kStrokeFontMagic))
    return fail(err, "not a stroked font file");
  std::uint16_t version = 0;
  if (!in.u16(version)) return fail(err, "stroked font file truncated");
  if (version != kStrokeFontVersion) return fail(err, "unknown stroked font version");
  std::uint8_t count = 0, reserved = 0;
  if (!in.u8(f.first_code) || !in.u8(count) || !in.i8(f.top) || !in.i8(f.baseline) ||
      !in.i8(f.bottom) || !in.u8(reserved) || !in.u16(point_count))
    return fail(err, "stroked font file truncated");
  if (reserved != 0) return fail(err, "reserved byte not zero");
  // A count byte of 0 stands for 256 glyphs, the whole character set.
  glyph_count = count == 0 ? 256 : count;
  return true;
}

bool read_glyphs(ByteReader& in, StrokeFont& f, std::size_t glyph_count, std::string* err) {
  f.glyphs.resize(glyph_count);
  for (StrokeGlyph& g : f.glyphs) {
    if (!in.i8(g.left) || !in.i8(g.right) || !in.u16(g.first) || !in.u16(g.count))
      return fail(err, "stroked font file truncated");
  }
  return true;
}

bool read_points(ByteReader& in, StrokeFont& f, std::size_t point_count, std::string* err) {
  f.points.resize(point_count);
  for (StrokePoint& p : f.points) {
    if (!in.i8(p.x) || !in.i8(p.y)) return fail(err, "stroked font file truncated");
  }
  return true;
}

}  // namespace

bool valid_stroke_font(const StrokeFont& font, std::string* err) {
  if (!valid_metrics(font, err)) return false;
  for (const StrokeGlyph& g : font.glyphs)
    if (!valid_glyph(g, font.points.size(), err)) return false;
  if (!std::all_of(font.points.begin(), font.points.end(), valid_point))
    return fail(err, "half a pen lift");
  return true;
}

bool parse_stroke_font(std::span<const unsigned char> bytes, StrokeFont& out, std::string* err) {
  ByteReader in(bytes);
  StrokeFont f;
  std::size_t glyph_count = 0;
  std::uint16_t point_count = 0;
  if (!read_header(in, f, glyph_count, point_count, err)) return false;
  // Check the length before sizing any table by the header's counts.
  std::size_t expected = glyph_count * kGlyphRecordSize + std::size_t{point_count} * 2;
  // With 96 glyphs and 1000 points, 96 * 6 + 1000 * 2 = 2576 bytes must follow the header, no
  // fewer and no more.
  if (in.remaining() < expected) return fail(err, "stroked font file truncated");
  if (in.remaining() > expected) return fail(err, "stroked font file too long");
  if (!read_glyphs(in, f, glyph_count, err) || !read_points(in, f, point_count, err)) return false;
  if (!valid_stroke_font(f, err)) return false;
  // The only write to out, so every failure above leaves the caller's font as it was.
  out = std::move(f);
  return true;
}

std::vector<unsigned char> serialize_stroke_font(const StrokeFont& font) {
  ByteWriter w;
  w.append(kStrokeFontMagic);
  w.u16(kStrokeFontVersion);
  w.u8(font.first_code);
  // 256 glyphs become 0 here, which read_header turns back into 256.
  w.u8(static_cast<std::uint8_t>(font.glyphs.size() & 0xFF));
  w.i8(font.top);
  w.i8(font.baseline);
  w.i8(font.bottom);
  w.u8(0);
  // The cast would drop the high bits of a larger count; kMaxPoints in valid_metrics rules that
  // out.
  w.u16(static_cast<std::uint16_t>(font.points.size()));
  for (const StrokeGlyph& g : font.glyphs) {
    w.i8(g.left);
    w.i8(g.right);
    w.u16(g.first);
    w.u16(g.count);
  }
  for (const StrokePoint& p : font.points) {
    w.i8(p.x);
    w.i8(p.y);
  }
  return std::move(w.bytes());
}

}  // namespace mathsol::graphics
