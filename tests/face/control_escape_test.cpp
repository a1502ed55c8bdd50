// Outside text quoted on a terminal: controls and malformed UTF-8 as \ooo,
// every whole character kept.

#include "face/control_escape.h"

#include <gtest/gtest.h>

#include <string>

namespace mathsol {
namespace {

TEST(ControlEscape, ControlsBecomeOctalAndCharactersStayWhole) {
  struct Case {
    std::string text;
    std::string shown;
  } cases[] = {
      {"", ""},
      {"plain text, 1 + 2 = 3", "plain text, 1 + 2 = 3"},
      {"back\\slash", "back\\slash"},
      // C0 controls and DEL.
      {std::string("\0a", 2), "\\000a"},
      {"\x1b[2J\n\t\x1f", "\\033[2J\\012\\011\\037"},
      {"\x7f", "\\177"},
      // C1 controls, raw and in UTF-8 (CSI, the last one, and NEL).
      {"\x9b"
       "31m",
       "\\233"
       "31m"},
      {"\x80\x9f", "\\200\\237"},
      {"\xc2\x9b"
       "2J",
       "\\302\\233"
       "2J"},
      {"\xc2\x9f\xc2\x85", "\\302\\237\\302\\205"},
      // Whole characters, the first after the C1 range among them.
      {"\xc2\xa0", "\xc2\xa0"},
      {"-\xc3\xa9t\xc3\xa9", "-\xc3\xa9t\xc3\xa9"},
      {"\xe2\x82\xac \xe2\x80\x9b", "\xe2\x82\xac \xe2\x80\x9b"},
      {"\xf0\x9f\x98\x80", "\xf0\x9f\x98\x80"},
      {"\xf4\x8f\xbf\xbf", "\xf4\x8f\xbf\xbf"},
      // Bytes of no well-formed character, one escape each.
      {"\xc3", "\\303"},
      {"\xc3"
       "a",
       "\\303a"},
      {"\xa9", "\\251"},
      {"\xe2\x82", "\\342\\202"},
      {"\xc0\x9b", "\\300\\233"},                    // an overlong ESC
      {"\xe0\x80\x9b", "\\340\\200\\233"},           // another
      {"\xed\xa0\x80", "\\355\\240\\200"},           // a surrogate
      {"\xf4\x90\x80\x80", "\\364\\220\\200\\200"},  // past U+10FFFF
      {"\xf8\x88\x80\x80\x80", "\\370\\210\\200\\200\\200"},
      {"\xff\xfe", "\\377\\376"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.shown);
    EXPECT_EQ(escape_controls(c.text), c.shown);
  }
}

TEST(ControlEscape, FirstCharacterIsAWholeCharacterOrOneByte) {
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
