#include "face/control_escapes.h"

#include <cstdio>

namespace mathsol {

namespace {

void append_escape(unsigned char byte, std::string& out) {
  char code[5];
  std::snprintf(code, sizeof code, "\\%03o", byte);
  out += code;
}

bool is_continuation(unsigned char b) { return (b & 0xC0) == 0x80; }

/// The length of the whole UTF-8 character at the start of bytes (no overlong
/// form, no surrogate, nothing above U+10FFFF); 0 when it does not start one.
std::size_t utf8_length(std::string_view bytes) {
  auto at = [&](std::size_t i) { return static_cast<unsigned char>(bytes[i]); };
  unsigned char lead = at(0);
  std::size_t length = 0;
  unsigned char low = 0x80, high = 0xBF;  // the bounds of the second byte
  if (lead >= 0xC2 && lead <= 0xDF) {
    length = 2;
  } else if (lead >= 0xE0 && lead <= 0xEF) {
    length = 3;
    if (lead == 0xE0) low = 0xA0;
    if (lead == 0xED) high = 0x9F;
  } else if (lead >= 0xF0 && lead <= 0xF4) {
    length = 4;
    if (lead == 0xF0) low = 0x90;
    if (lead == 0xF4) high = 0x8F;
  } else {
    return 0;
  }
  if (bytes.size() < length || at(1) < low || at(1) > high) return 0;
  for (std::size_t i = 2; i < length; ++i)
    if (!is_continuation(at(i))) return 0;
  return length;
}

/// U+0080..U+009F, the C1 controls, in UTF-8: C2 80..C2 9F.
bool is_utf8_c1(std::string_view character) {
  return character.size() == 2 && static_cast<unsigned char>(character[0]) == 0xC2 &&
         static_cast<unsigned char>(character[1]) <= 0x9F;
}

}  // namespace

std::string escape_controls(std::string_view bytes) {
  std::string out;
  while (!bytes.empty()) {
    auto byte = static_cast<unsigned char>(bytes[0]);
    if (byte >= 0x20 && byte < 0x7F) {
      out += bytes[0];
      bytes.remove_prefix(1);
      continue;
    }
    std::size_t length = byte >= 0x80 ? utf8_length(bytes) : 0;
    std::string_view character = bytes.substr(0, length ? length : 1);
    if (length && !is_utf8_c1(character))
      out += character;
    else
      for (char c : character) append_escape(static_cast<unsigned char>(c), out);
    bytes.remove_prefix(character.size());
  }
  return out;
}

std::string_view first_character(std::string_view bytes) {
  if (bytes.empty()) return bytes;
  std::size_t length = static_cast<unsigned char>(bytes[0]) >= 0x80 ? utf8_length(bytes) : 1;
  return bytes.substr(0, length ? length : 1);
}

}  // namespace mathsol
