/*
 * Cuts the base64 text of a PNG into escapes of bounded length; the first alone carries the
 * picture's settings.
 */
#include "term/picture/kitty_image.h"

#include <algorithm>

#include "term/picture/base64.h"

namespace mathsol {

std::string kitty_image(std::span<const unsigned char> png, const PictureFit& fit) {
  constexpr std::size_t kPiece = 4096;  // the protocol's largest piece of payload
  std::string payload;
  append_base64(png, payload);
  std::string out;
  out.reserve(payload.size() + payload.size() / kPiece * 16 + 64);
  std::size_t at = 0;
  // The test comes last, so an empty payload still gives one escape, with m=0.
  do {
    // 10000 characters go out as 4096, 4096 and 1808.
    std::size_t n = std::min(kPiece, payload.size() - at);
    bool more = at + n < payload.size();
    out += "\x1b_G";
    if (at == 0) {
      out += "a=T,f=100,q=2,C=1,";
      out += "c=" + std::to_string(fit.columns) + ",r=" + std::to_string(fit.rows) + ",";
    }
    out += more ? "m=1;" : "m=0;";
    out.append(payload, at, n);
    out += "\x1b\\";
    at += n;
  } while (at < payload.size());
  return out;
}

std::string_view kitty_remove() { return "\x1b_Ga=d,d=A,q=2\x1b\\"; }

}  // namespace mathsol
