#pragma once
// The PC's 8-bit character set (code page 437) and Unicode.

#include <string>

namespace mathsol {

/// The Unicode code point of the glyph the PC shows for a byte.
char32_t cp437_to_unicode(unsigned char byte);
/// The byte for a code point: ASCII as itself, other glyphs by the table;
/// -1 when the character set has no such character.
int unicode_to_cp437(char32_t code_point);

/// Appends code point c to out in UTF-8.
void append_utf8(char32_t c, std::string& out);

}  // namespace mathsol
