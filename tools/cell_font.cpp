/*
 * Turns a font file into one flat table of 256 one-bit-deep glyph cells. render_cp437_cells opens
 * the face, then passes each byte to render_glyph, which maps it to a code point, has FreeType
 * draw it and hands the result to copy_bitmap to set the bits. The first failure ends the loop,
 * and its reason goes back through err.
 */
#include "tools/cell_font.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include "console/cp437.h"

namespace mathsol::tools {

namespace {

constexpr int kCellWidth = 8;

bool fail(std::string* err, const std::string& why) {
  *err = why;
  return false;
}

/// Code points whose glyph may be missing from the font: they are blank anyway.
bool blank_code_point(char32_t cp) { return cp == 0 || cp == 0x20 || cp == 0xA0; }

/// Copies FreeType's rendering of the current glyph into a cell of height rows
/// (at cell) whose baseline is ascent rows below its top.
bool copy_bitmap(const FT_GlyphSlot slot, int ascent, int height, std::uint8_t* cell,
                 std::string* err) {
  const FT_Bitmap& bm = slot->bitmap;
  if (bm.rows > 0 && bm.pixel_mode != FT_PIXEL_MODE_MONO) return fail(err, "not a mono bitmap");
  for (unsigned row = 0; row < bm.rows; ++row) {
    for (unsigned col = 0; col < bm.width; ++col) {
      // Rows of the bitmap lie pitch bytes apart, which can be more than the width needs.
      const unsigned char* line = bm.buffer + static_cast<long>(row) * bm.pitch;
      if (!(line[col / 8] & (0x80 >> (col % 8)))) continue;
      // bitmap_top counts up from the baseline, y down from the cell's top: with ascent 7 and
      // bitmap_top 5, bitmap row 0 lands in cell row 2.
      int y = ascent - slot->bitmap_top + static_cast<int>(row);
      int x = slot->bitmap_left + static_cast<int>(col);
      // Unlit pixels were skipped above, so a bitmap's blank margin may overhang the cell.
      if (x < 0 || y < 0 || x >= kCellWidth || y >= height)
        return fail(err, "glyph outside its cell");
      cell[y] |= static_cast<std::uint8_t>(0x80 >> x);
    }
  }
  return true;
}

bool render_glyph(FT_Face face, int ascent, int height, unsigned char byte, std::uint8_t* cell,
                  std::string* err) {
  char32_t cp = cp437_to_unicode(byte);
  FT_UInt index = FT_Get_Char_Index(face, cp);
  // Index 0 is FreeType's "no such glyph"; a blank code point then succeeds with its cell left
  // zero.
  if (index == 0)
    return blank_code_point(cp) || fail(err, "no glyph for byte " + std::to_string(byte));
  if (FT_Load_Glyph(face, index, FT_LOAD_RENDER | FT_LOAD_TARGET_MONO | FT_LOAD_MONOCHROME))
    return fail(err, "cannot render byte " + std::to_string(byte));
  // The advance is in 64ths of a pixel, so 8 pixels are 512.
  if (face->glyph->advance.x != kCellWidth * 64)
    return fail(err, "byte " + std::to_string(byte) + " is not 8 pixels wide");
  return copy_bitmap(face->glyph, ascent, height, cell, err);
}

}  // namespace

bool render_cp437_cells(const char* font_path, int cell_height, std::vector<std::uint8_t>& rows,
                        std::string* err) {
  FT_Library library = nullptr;
  if (FT_Init_FreeType(&library)) return fail(err, "cannot start FreeType");
  FT_Face face = nullptr;
  bool ok = false;
  // copy_bitmap only sets bits, so the cells must start out zero.
  rows.assign(256 * static_cast<std::size_t>(cell_height), 0);
  if (FT_New_Face(library, font_path, 0, &face)) {
    *err = std::string("cannot open ") + font_path;
  } else if (FT_Set_Pixel_Sizes(face, 0, cell_height)) {
    *err = "the font has no " + std::to_string(cell_height) + "-pixel size";
  } else {
    int ascent = static_cast<int>(face->size->metrics.ascender >> 6);
    ok = true;
    for (int b = 0; ok && b < 256; ++b)
      ok = render_glyph(face, ascent, cell_height, static_cast<unsigned char>(b),
                        rows.data() + b * cell_height, err);
  }
  // The face goes first, since FT_Done_FreeType destroys the faces still open.
  if (face) FT_Done_Face(face);
  FT_Done_FreeType(library);
  return ok;
}

}  // namespace mathsol::tools
