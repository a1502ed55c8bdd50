#include "bases/dtob.h"

#include <gtest/gtest.h>

#include <string>

#include "bases/bases_texts.h"
#include "support.h"

namespace mathsol {
namespace {

using testing::bases::digits;
using testing::bases::kDtob;

TEST(Dtob, Conversions) {
  struct Case {
    const char* keys;
    const char* digits;   // the leading 0 included
    const char* pending;  // what the read leaves for the next one
  } cases[] = {
      {"1\n", "01", "\n"},
      {"2\n", "010", "\n"},
      {"5\n", "0101", "\n"},
      {"6\n", "0110", "\n"},
      // Not positive: no digits are produced, only the leading 0 shows.
      {"0\n", "0", "\n"},
      {"-5\n", "0", "\n"},
      {"-32768\n", "0", "\n"},
      // The widest numbers: fifteen digits.
      {"32767\n", "0111111111111111", "\n"},
      {"16384\n", "0100000000000000", "\n"},
      // Typed numbers wrap modulo 2^16 as they are read.
      {"70000\n", "01000101110000", "\n"},     // 4464
      {"-40000\n", "0110001111000000", "\n"},  // 25536
      {"65536\n", "0", "\n"},                  // 0
      {"99999999999\n", "0", "\n"},            // too large: -1
      // The number is read after white space and up to the first non-digit.
      {"\n\t 12abc\n", "01100", "abc\n"},
      {"+3 4\n", "011", " 4\n"},
      // No number: 0, and the text stays for the next read.
      {"x\n", "0", "x\n"},
      {"-\n", "0", "-\n"},
      {"", "0", ""},
      {"\x1a\n9\n", "0", ""},  // Ctrl-Z: input has ended
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.keys)));
    testing::Machine m(c.keys);
    EXPECT_FALSE(m.run(dtob).has_value());
    EXPECT_EQ(m.out(), kDtob + digits(c.digits));
    EXPECT_EQ(m.con().input().pending(), c.pending);
    EXPECT_EQ(m.err(), "");
  }
}

// Every call starts from a fresh buffer of '0's: a short number after a long one
// shows no digits left over from the first.
TEST(Dtob, EachCallStartsFromAFreshBuffer) {
  testing::Machine m("32767\n1\n-1\n");
  EXPECT_FALSE(m.run(dtob).has_value());
  EXPECT_FALSE(m.run(dtob).has_value());
  EXPECT_FALSE(m.run(dtob).has_value());
  EXPECT_EQ(m.out(),
            kDtob + digits("0111111111111111") + kDtob + digits("01") + kDtob + digits("0"));
}

}  // namespace
}  // namespace mathsol
