#pragma once
// What stands in for the PC's glyphs (code page 437) and the block letters'
// quadrant blocks where a terminal's glyph range (term/session/glyph_range.h)
// has not got them: for kAscii a stand-in for each glyph (a letter without its
// accent, + - | = for lines and corners, # for blocks) and for each cell of the
// block letters a character of its shape, for kConsole the half or full block
// nearest each quadrant block.

namespace mathsol {

/// The ASCII stand-in for a glyph ('?' for one it has none for).
char ascii_glyph(char32_t glyph);
/// For a cell of the block letters (a quadrant block, a half or the full block):
/// an ASCII character shaped like its ink (' for the upper left quadrant, _ for
/// the lower half, / for a diagonal), so that the letters read as letters; for
/// any other glyph its ASCII stand-in.
char ascii_shape(char32_t glyph);
/// The glyph the Linux console shows for glyph: itself, or for a quadrant block
/// the CP437 block nearest it.
char32_t console_glyph(char32_t glyph);

}  // namespace mathsol
