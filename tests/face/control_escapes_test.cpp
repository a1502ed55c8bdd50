// Outside text made harmless for a terminal: every control escaped, whole UTF-8
// characters kept.

#include "face/control_escapes.h"

#include <gtest/gtest.h>

#include <string>

namespace mathsol {
namespace {

TEST(ControlEscapes, EscapesEveryControlAndKeepsWholeCharacters) {
  struct Case {
    std::string in;
    std::string out;
  } cases[] = {
      {"xterm-256color", "xterm-256color"},
      {"\x1b[31mRED", "\\033[31mRED"},
      {std::string("a\0b", 3), "a\\000b"},
      {"tab\there\x7f", "tab\\011here\\177"},
      // C1 as a raw byte, and as the UTF-8 of U+009B (CSI) and U+0085.
      {"\x9b"
       "31m",
       "\\23331m"},
      {"\xc2\x9b"
       "31mRED",
       "\\302\\23331mRED"},
      {"\xc2\x85", "\\302\\205"},
      // U+00A0 and beyond are characters: kept whole.
      {"-\xc3\xa9", "-\xc3\xa9"},
      {"\xc2\xa0\xe2\x94\x80\xf0\x9f\x98\x80", "\xc2\xa0\xe2\x94\x80\xf0\x9f\x98\x80"},
      // Half a character, a stray continuation byte, an overlong form, a
      // surrogate, and past U+10FFFF: each byte escaped.
      {"-\xc3", "-\\303"},
      {"\xa9x", "\\251x"},
      {"\xc0\xaf", "\\300\\257"},
      {"\xed\xa0\x80", "\\355\\240\\200"},
      {"\xf4\x90\x80\x80", "\\364\\220\\200\\200"},
      {"\xe2\x94", "\\342\\224"},
  };
  for (const auto& c : cases) EXPECT_EQ(escape_controls(c.in), c.out) << c.in;
}

TEST(ControlEscapes, FirstCharacterIsAWholeCharacterOrOneByte) {
  struct Case {
    std::string text;
    std::string first;
  } cases[] = {
      {"", ""},
      {"xyz", "x"},
      {"\xc3\xa9t", "\xc3\xa9"},
      {"\xf0\x9f\x98\x80!", "\xf0\x9f\x98\x80"},
      {"\xc2\x9b"
       "2J",
       "\xc2\x9b"},
      {"\xc3"
       "a",
       "\xc3"},
      {"\xe2\x82", "\xe2"},
      {"\x80\x80", "\x80"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(escape_controls(c.text));
    EXPECT_EQ(first_character(c.text), c.first);
  }
}

}  // namespace
}  // namespace mathsol
