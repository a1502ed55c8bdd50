#pragma once
// The 256 glyphs of code page 437 rendered from an outline font drawn on a grid
// of 8-pixel-wide cells (such as the PC's ROM fonts converted to TrueType),
// through FreeType's monochrome rasteriser, pixel for pixel.

#include <cstdint>
#include <string>
#include <vector>

namespace mathsol::tools {

/// Renders every byte's glyph at cell_height pixels into rows: cell_height rows
/// per glyph, glyph 0 first, top row first, bit 7 the leftmost pixel. False, with
/// the reason in err, when the font lacks a glyph or does not fit the cells.
bool render_cp437_cells(const char* font_path, int cell_height, std::vector<std::uint8_t>& rows,
                        std::string* err);

}  // namespace mathsol::tools
