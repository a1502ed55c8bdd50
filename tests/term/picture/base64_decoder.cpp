/*
 * Turns base64 text into bytes four characters at a time: base64_value maps each to six bits,
 * decode_base64 packs them and refuses malformed text.
 */
#include "base64_decoder.h"

#include <cstdint>

namespace mathsol::testing {

int base64_value(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A';
  if (c >= 'a' && c <= 'z') return c - 'a' + 26;
  if (c >= '0' && c <= '9') return c - '0' + 52;
  if (c == '+') return 62;
  if (c == '/') return 63;
  return -1;
}

std::optional<std::vector<unsigned char>> decode_base64(std::string_view text) {
  if (text.size() % 4 != 0) return std::nullopt;
  std::vector<unsigned char> out;
  for (std::size_t i = 0; i < text.size(); i += 4) {
    bool last = i + 4 == text.size();
    // Only the last group may be padded: "Zg==" has pad 2, "Zm8=" has 1. Elsewhere '=' maps to -1
    // and fails.
    int pad = last ? (text[i + 3] == '=') + (text[i + 3] == '=' && text[i + 2] == '=') : 0;
    std::uint32_t bits = 0;
    for (int k = 0; k < 4; ++k) {
      int v = k >= 4 - pad ? 0 : base64_value(text[i + k]);
      if (v < 0) return std::nullopt;
      bits = bits << 6 | static_cast<std::uint32_t>(v);
    }
    for (int k = 0; k < 3 - pad; ++k)
      out.push_back(static_cast<unsigned char>(bits >> (16 - 8 * k)));
  }
  return out;
}

}  // namespace mathsol::testing
