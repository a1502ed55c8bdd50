/*
 * Wraps a whole PNG in one escape string; size counts the raw PNG bytes, before base64 lengthens
 * them, and the bell ends it.
 */
#include "term/picture/iterm_image.h"

#include "term/picture/base64.h"

namespace mathsol {

std::string iterm_image(std::span<const unsigned char> png, const PictureFit& fit) {
  std::string out = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
                    ";width=" + std::to_string(fit.columns) +
                    ";height=" + std::to_string(fit.rows) + ";preserveAspectRatio=1:";
  append_base64(png, out);
  out += '\a';
  return out;
}

}  // namespace mathsol
