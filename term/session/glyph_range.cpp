#include "term/session/glyph_range.h"

#include <langinfo.h>

#include <clocale>
#include <cstdlib>
#include <cstring>
#include <cwchar>
#include <string>

namespace mathsol {

GlyphRange glyph_range(bool utf8_locale, const char* term) {
  if (!utf8_locale) return GlyphRange::kAscii;
  if (term && std::strncmp(term, "linux", 5) == 0) return GlyphRange::kConsole;
  return GlyphRange::kUnicode;
}

bool locale_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

namespace {

/// What what() says in the user's locale, the program's own put back after it.
template <typename What>
auto in_users_locale(What what) {
  const char* now = std::setlocale(LC_CTYPE, nullptr);
  std::string was = now ? now : "C";
  std::setlocale(LC_CTYPE, "");
  auto said = what();
  std::setlocale(LC_CTYPE, was.c_str());
  return said;
}

}  // namespace

bool users_locale_is_utf8() { return in_users_locale(locale_is_utf8); }

std::optional<std::array<char32_t, 128>> users_eight_bit_characters() {
  return in_users_locale([]() -> std::optional<std::array<char32_t, 128>> {
    // ASCII (the C locale) says nothing of the terminal's set: UTF-8 is kept.
    if (MB_CUR_MAX != 1 || std::strcmp(nl_langinfo(CODESET), "ANSI_X3.4-1968") == 0)
      return std::nullopt;
    std::array<char32_t, 128> high{};
    for (int b = 0x80; b <= 0xFF; ++b) {
      wint_t c = std::btowc(b);
      high[static_cast<std::size_t>(b - 0x80)] = c == WEOF ? 0 : static_cast<char32_t>(c);
    }
    return high;
  });
}

}  // namespace mathsol
