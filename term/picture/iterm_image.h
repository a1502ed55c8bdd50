#pragma once
// A PNG picture in iTerm2's inline-image protocol, shown at the cursor.
//
// Emits: ESC ] 1337 ; File=inline=1;size=<bytes>;width=<columns>;height=<rows>;
// preserveAspectRatio=1 : <base64> BEL. The terminal fits the picture into the
// cells given, its aspect kept. A picture stands in the cells it covers: clearing
// the screen removes it.

#include <span>
#include <string>

#include "term/picture/picture_fit.h"

namespace mathsol {

/// The escape that shows the PNG within the cells of fit.
std::string iterm_image(std::span<const unsigned char> png, const PictureFit& fit);

}  // namespace mathsol
