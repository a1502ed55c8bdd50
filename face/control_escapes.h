#pragma once
// Text from outside the program (a command-line argument, TERM) as it may be
// written to a terminal: nothing in it can act on the terminal. Every byte that
// a terminal could take as a control is written as a backslash and three octal
// digits: C0 and DEL, C1 both as raw bytes and as the UTF-8 of U+0080..U+009F,
// and any byte that is not part of a whole UTF-8 character (a terminal in an
// 8-bit set may take one as C1, one in UTF-8 shows half a character). Whole
// UTF-8 characters are kept as they are.

#include <string>
#include <string_view>

namespace mathsol {

/// bytes with every control, and every byte of no whole UTF-8 character, as \ooo.
std::string escape_controls(std::string_view bytes);
/// The first character of bytes: a whole UTF-8 character, else its first byte
/// (empty for empty bytes).
std::string_view first_character(std::string_view bytes);

}  // namespace mathsol
