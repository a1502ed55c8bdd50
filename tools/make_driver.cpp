// mathsol_make_driver FONT OUT: writes the display driver file OUT (see
// graphics/driver_file.h) with the 8x8 glyphs of code page 437 rendered from FONT,
// an outline font drawn on an 8-pixel grid (such as the PC's ROM font converted to
// TrueType), through FreeType's monochrome rasteriser, pixel for pixel.

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdio>
#include <string>

#include "console/cp437.h"
#include "graphics/driver_file.h"
#include "tools/output_file.h"

namespace {

using mathsol::graphics::Driver;
using mathsol::graphics::Glyph8x8;

constexpr int kCell = 8;

bool fail(std::string* err, const std::string& why) {
  *err = why;
  return false;
}

/// Code points whose glyph may be missing from the font: they are blank anyway.
bool blank_code_point(char32_t cp) { return cp == 0 || cp == 0x20 || cp == 0xA0; }

/// Copies FreeType's rendering of the current glyph into an 8x8 cell whose
/// baseline is ascent rows below its top.
bool copy_bitmap(const FT_GlyphSlot slot, int ascent, Glyph8x8& out, std::string* err) {
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.rows > 0 && bm.pixel_mode != FT_PIXEL_MODE_MONO) return fail(err, "not a mono bitmap");
  out.fill(0);
  for (unsigned row = 0; row < bm.rows; ++row) {
    for (unsigned col = 0; col < bm.width; ++col) {
      const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
      if (!(line[col / 8] & (0x80 >> (col % 8)))) continue;
      int y = ascent - slot->bitmap_top + static_cast<int>(row);
      int x = slot->bitmap_left + static_cast<int>(col);
      if (x < 0 || y < 0 || x >= kCell || y >= kCell) return fail(err, "glyph outside its cell");
      out[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return true;
}

bool render_glyph(FT_Face face, int ascent, unsigned char byte, Glyph8x8& out, std::string* err) {
  char32_t cp = mathsol::cp437_to_unicode(byte);
  FT_UInt index = FT_Get_Char_Index(face, cp);
  if (index == 0) {
    out.fill(0);
    return blank_code_point(cp) || fail(err, "no glyph for byte " + std::to_string(byte));
  }
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
    return fail(err, "cannot render byte " + std::to_string(byte));
  if (face->glyph->advance.x != kCell * 64)
    return fail(err, "byte " + std::to_string(byte) + " is not 8 pixels wide");
  return copy_bitmap(face->glyph, ascent, out, err);
}

bool render_font(const char* font_path, Driver& driver, std::string* err) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return fail(err, "cannot start FreeType");
  FT_Face face = nullptr;
  bool ok = false;
  if (FT_New_Face(library, font_path, 0, &face)) {
    *err = std::string("cannot open ") + font_path;
  } else if (FT_Set_Pixel_Sizes(face, 0, kCell)) {
    *err = "the font has no 8-pixel size";
  } else {
    int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    ok = true;
    for (int b = 0; ok && b < 256; ++b)
      ok = render_glyph(face, ascent, static_cast<unsigned char>(b), driver.glyphs[b], err);
  }
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mathsol_make_driver FONT.ttf OUT.drv\n");
    return 2;
  }
  Driver driver;
  std::string err;
  if (!render_font(argv[1], driver, &err)) {
    std::fprintf(stderr, "mathsol_make_driver: %s\n", err.c_str());
    return 1;
  }
  std::vector<unsigned char> bytes = mathsol::graphics::serialize_driver(driver);
  Driver check;
  if (!mathsol::graphics::parse_driver(bytes, check, &err) ||
      !mathsol::tools::write_output_file(argv[2], bytes, &err)) {
    std::fprintf(stderr, "mathsol_make_driver: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
