/*
 * Walks text one character at a time, measured by utf8_length, and either copies the character
 * whole or writes each of its bytes in octal. A length of 0 marks a malformed start; a single byte
 * is then taken, so the walk always advances and tries again at the very next byte.
 */
#include "face/control_escape.h"

#include <cstddef>

namespace mathsol {
namespace {

/// The length of the well-formed UTF-8 character at the start of bytes, or 0.
std::size_t utf8_length(std::string_view bytes) {
  auto byte = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  // Reads the first byte unchecked, so bytes must not be empty; both callers see to that.
  unsigned char lead = byte(0);
  // Bytes 0x80..0xBF are continuations, 0xC0 and 0xC1 could only lead overlong forms, and 0xF5
  // upwards would pass U+10FFFF.
  std::size_t length = lead < 0xC2 ? 0 : lead < 0xE0 ? 2 : lead < 0xF0 ? 3 : lead < 0xF5 ? 4 : 0;
  if (length == 0 || bytes.size() < length) return 0;
  for (std::size_t i = 1; i < length; ++i)
    if ((byte(i) & 0xC0) != 0x80) return 0;
  // The second byte's range rules out overlong forms, surrogates and codes past U+10FFFF.
  unsigned char second = byte(1);
  if (lead == 0xE0 && second < 0xA0) return 0;
  if (lead == 0xED && second > 0x9F) return 0;
  if (lead == 0xF0 && second < 0x90) return 0;
  if (lead == 0xF4 && second > 0x8F) return 0;
  return length;
}

void append_octal(unsigned char byte, std::string& out) {
  out += '\\';
  // The top digit holds two bits, the others three: 0x9B gives 2, 3, 3.
  out += static_cast<char>('0' + (byte >> 6));
  out += static_cast<char>('0' + (byte >> 3 & 7));
  out += static_cast<char>('0' + (byte & 7));
}

}  // namespace

std::string escape_controls(std::string_view text) {
  std::string out;
  out.reserve(text.size());
  while (!text.empty()) {
    unsigned char lead = static_cast<unsigned char>(text[0]);
    std::size_t length = lead < 0x80 ? 1 : utf8_length(text);
    // 0xC2 0x80..0x9F: the C1 controls U+0080..U+009F.
    bool c1 = length == 2 && lead == 0xC2 && static_cast<unsigned char>(text[1]) < 0xA0;
    bool control = lead < 0x20 || lead == 0x7F || length == 0 || c1;
    std::size_t taken = length == 0 ? 1 : length;
    if (control) {
      for (std::size_t i = 0; i < taken; ++i)
        append_octal(static_cast<unsigned char>(text[i]), out);
    } else {
      out.append(text.substr(0, taken));
    }
    text.remove_prefix(taken);
  }
  return out;
}

std::string_view first_character(std::string_view text) {
  if (text.empty()) return text;
  std::size_t length = static_cast<unsigned char>(text[0]) < 0x80 ? 1 : utf8_length(text);
  return text.substr(0, length == 0 ? 1 : length);
}

}  // namespace mathsol
