// mathsol_make_text_font FONT OUT: writes the web face's text font file OUT (see
// graphics/text_font.h) with the 8x16 glyphs of code page 437 rendered from FONT, an
// outline font drawn on an 8x16 grid (see tools/cell_font.h).

#include <algorithm>
#include <cstdio>
#include <string>

#include "graphics/text_font.h"
#include "tools/cell_font.h"
#include "tools/output_file.h"

namespace {

using mathsol::graphics::kTextGlyphHeight;

bool render_font(const char* font_path, mathsol::graphics::TextFont& font, std::string* err) {
  std::vector<std::uint8_t> rows;
  if (!mathsol::tools::render_cp437_cells(font_path, kTextGlyphHeight, rows, err)) return false;
  for (int b = 0; b < 256; ++b)
    std::copy_n(rows.begin() + b * kTextGlyphHeight, kTextGlyphHeight, font[b].begin());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mathsol_make_text_font FONT.ttf OUT.fnt\n");
    return 2;
  }
  mathsol::graphics::TextFont font{};
  std::string err;
  if (!render_font(argv[1], font, &err) ||
      !mathsol::tools::write_output_file(argv[2], mathsol::graphics::serialize_text_font(font),
                                         &err)) {
    std::fprintf(stderr, "mathsol_make_text_font: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
