#include "term/session/glyph_range.h"

#include <langinfo.h>

#include <clocale>
#include <cstring>
#include <string>

namespace mathsol {

GlyphRange glyph_range(bool utf8_locale, const char* term) {
  if (!utf8_locale) return GlyphRange::kAscii;
  if (term && std::strncmp(term, "linux", 5) == 0) return GlyphRange::kConsole;
  return GlyphRange::kUnicode;
}

bool locale_is_utf8() { return std::strcmp(nl_langinfo(CODESET), "UTF-8") == 0; }

bool users_locale_is_utf8() {
  const char* now = std::setlocale(LC_CTYPE, nullptr);
  std::string was = now ? now : "C";
  std::setlocale(LC_CTYPE, "");
  bool utf8 = locale_is_utf8();
  std::setlocale(LC_CTYPE, was.c_str());
  return utf8;
}

}  // namespace mathsol
