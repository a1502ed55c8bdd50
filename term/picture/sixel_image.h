#pragma once
// The framebuffer as a sixel picture: a DCS string that a sixel terminal draws at
// the cursor. Encoded straight from the frame's colour indexes, so that the
// picture has exactly the 16 colours of the palette (no quantising, no
// dithering), and every pixel is drawn, colour 0 included.
//
// Emits: ESC P q (aspect and background left at their defaults), the raster
// attributes " 1;1;width;height, the 16 colour registers # n;2;r;g;b in percent,
// then one band of six pixel rows after another: for each colour in the band,
// # n and its sixels (! count sixel for runs, counts of at most 255), $ between
// colours, - between bands; then ESC \.

#include <string>

#include "graphics/framebuffer.h"
#include "graphics/palette.h"

namespace mathsol {

/// Appends the frame, scaled to width x height pixels (each pixel the nearest of
/// the frame), as a sixel string to out. False, with the reason in err (when
/// given), and out unchanged, when a side is not in 1..8192.
bool encode_sixel(const graphics::Framebuffer& frame, const graphics::Palette& palette, int width,
                  int height, std::string& out, std::string* err);

}  // namespace mathsol
