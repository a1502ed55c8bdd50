#pragma once
// Text from outside the program (a command-line argument, an environment
// variable) made safe to quote on a terminal: no byte of it can start an escape
// sequence or move the cursor.
//
// Each byte of a C0 control (0x00..0x1F), DEL (0x7F) or a C1 control (U+0080..
// U+009F in UTF-8, and the raw bytes 0x80..0x9F) is written as a backslash and
// three octal digits, as is every byte that is not part of a well-formed UTF-8
// character (a stray continuation byte, a cut-off, overlong or surrogate form,
// a code past U+10FFFF), which some terminals would decode as a control anyway.
// Every other character is kept whole, "é" as its two bytes. A backslash stays
// as it is.

#include <string>
#include <string_view>

namespace mathsol {

/// The text with its control bytes, and the bytes that are not UTF-8, as \ooo.
std::string escape_controls(std::string_view text);
/// The first character of the text: a well-formed UTF-8 character whole, else
/// its first byte (empty for empty text).
std::string_view first_character(std::string_view text);

}  // namespace mathsol
