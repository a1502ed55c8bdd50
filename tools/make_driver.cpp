// mathsol_make_driver FONT OUT: writes the display driver file OUT (see
// graphics/driver_file.h) with the 8x8 glyphs of code page 437 rendered from FONT,
// an outline font drawn on an 8-pixel grid (see tools/cell_font.h).

#include <algorithm>
#include <cstdio>
#include <string>

#include "graphics/driver_file.h"
#include "tools/cell_font.h"
#include "tools/output_file.h"

namespace {

constexpr int kCell = 8;

bool render_font(const char* font_path, mathsol::graphics::Driver& driver, std::string* err) {
  std::vector<std::uint8_t> rows;
  if (!mathsol::tools::render_cp437_cells(font_path, kCell, rows, err)) return false;
  for (int b = 0; b < 256; ++b)
    std::copy_n(rows.begin() + b * kCell, kCell, driver.glyphs[b].begin());
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 3) {
    std::fprintf(stderr, "usage: mathsol_make_driver FONT.ttf OUT.drv\n");
    return 2;
  }
  mathsol::graphics::Driver driver;
  std::string err;
  if (!render_font(argv[1], driver, &err)) {
    std::fprintf(stderr, "mathsol_make_driver: %s\n", err.c_str());
    return 1;
  }
  std::vector<unsigned char> bytes = mathsol::graphics::serialize_driver(driver);
  mathsol::graphics::Driver check;
  if (!mathsol::graphics::parse_driver(bytes, check, &err) ||
      !mathsol::tools::write_output_file(argv[2], bytes, &err)) {
    std::fprintf(stderr, "mathsol_make_driver: %s\n", err.c_str());
    return 1;
  }
  return 0;
}
