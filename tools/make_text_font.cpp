// mathsol_make_text_font FONT OUT: writes the web face's text font file OUT (see
// web/text_font.h) with the 8x16 glyphs of code page 437 rendered from FONT, an
// outline font drawn on an 8x16 grid (see tools/cell_font.h).

#include <algorithm>
#include <cstdio>
#include <string>

#include "tools/cell_font.h"
#include "tools/output_file.h"
#include "web/text_font.h"

namespace {

using mathsol::web::kTextGlyphHeight;

bool render_font(const char* font_path, mathsol::web::TextFont& font, std::string* err) {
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
  mathsol::web::TextFont font{};
  std::string err;
  if (!render_font(argv[1], font, &err) ||
      !mathsol::tools::write_output_file(argv[2], mathsol::web::serialize_text_font(font), &err)) {
    std::fprintf(stderr, "mathsol_make_text_font: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
