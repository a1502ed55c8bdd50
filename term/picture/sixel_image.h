#pragma once
// The framebuffer as a sixel picture: a DCS string that a sixel terminal draws at
// the cursor. Encoded by libsixel straight from the frame's colour indexes, so
// that the picture has exactly the 16 colours of the palette (no quantising, no
// dithering).
//
// Emits: ESC P ... q, the raster attributes, the 16 colour registers, the sixel
// bands, ESC \.

#include <string>

#include "graphics/framebuffer.h"
#include "graphics/palette.h"

namespace mathsol {

/// Appends the frame, scaled to width x height pixels (each pixel the nearest of
/// the frame), as a sixel string to out. False, with the reason in err (when
/// given), when the size is not positive or the encoder fails.
bool encode_sixel(const graphics::Framebuffer& frame, const graphics::Palette& palette, int width,
                  int height, std::string& out, std::string* err);

}  // namespace mathsol
