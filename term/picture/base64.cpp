/*
 * Encodes bytes three at a time into four digits, then pads a last group of one or two.
 */
#include "term/picture/base64.h"

namespace mathsol {

void append_base64(std::span<const unsigned char> bytes, std::string& out) {
  static constexpr char kDigits[] =
      "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/";
  // Rounds up to whole groups: 4 bytes need (4 + 2) / 3 * 4 = 8 characters.
  out.reserve(out.size() + (bytes.size() + 2) / 3 * 4);
  std::size_t i = 0;
  for (; i + 3 <= bytes.size(); i += 3) {
    unsigned v = bytes[i] << 16 | bytes[i + 1] << 8 | bytes[i + 2];
    out += kDigits[v >> 18];
    out += kDigits[v >> 12 & 63];
    out += kDigits[v >> 6 & 63];
    out += kDigits[v & 63];
  }
  std::size_t rest = bytes.size() - i;
  if (rest == 0) return;
  // Absent bytes count as zero bits: the single byte 0x4D gives digits 19 and 16, so "TQ==".
  unsigned v = bytes[i] << 16 | (rest == 2 ? bytes[i + 1] << 8 : 0);
  out += kDigits[v >> 18];
  out += kDigits[v >> 12 & 63];
  out += rest == 2 ? kDigits[v >> 6 & 63] : '=';
  out += '=';
}

}  // namespace mathsol
