#pragma once
// Which of the PC's glyphs (code page 437) and of the block letters a terminal
// can show, chosen from the user's locale and the terminal's type when the
// terminal is taken over; how each range shows them is the screen's
// (term/screen/glyph_fallback.h).
//
//   kUnicode   a UTF-8 locale: every glyph as itself
//   kConsole   a UTF-8 locale on the Linux console (TERM linux*), whose font is
//              the PC's own set: every CP437 glyph as itself, and each quadrant
//              block of the block letters as the half or full block nearest it
//   kAscii     any other locale: ASCII, a stand-in for each glyph; the terminal
//              face draws lines and blocks with the terminal's own line-drawing
//              set where it has one (term/screen/painter.h)

#include <array>
#include <optional>

namespace mathsol {

enum class GlyphRange { kUnicode, kConsole, kAscii };

/// The range for a terminal named term (nullptr: not set) in a locale whose
/// character set is, or is not, UTF-8.
GlyphRange glyph_range(bool utf8_locale, const char* term);
/// Whether the character set of the locale LC_CTYPE is set to is UTF-8.
bool locale_is_utf8();
/// Whether the character set of the user's locale (LANG, LC_ALL, LC_CTYPE) is
/// UTF-8; the program's own locale is left as it was.
bool users_locale_is_utf8();
/// Where the user's locale has an 8-bit character set (Latin-1, KOI8-R), the
/// character of each byte 128..255 (0: none); nullopt for UTF-8 (or any set of
/// longer characters) and for the C locale's ASCII, which says nothing of the
/// terminal's set. The program's own locale is left as it was.
std::optional<std::array<char32_t, 128>> users_eight_bit_characters();

}  // namespace mathsol
