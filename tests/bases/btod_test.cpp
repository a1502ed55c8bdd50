#include "bases/btod.h"

#include <gtest/gtest.h>

#include <string>

#include "bases/bases_texts.h"
#include "support.h"

namespace mathsol {
namespace {

using testing::bases::kBtod;

TEST(Btod, Conversions) {
  struct Case {
    const char* keys;
    const char* value;
    const char* pending;  // what the read leaves for the next one
  } cases[] = {
      {"101\n", "5", "\n"},
      {"1010\n", "10", "\n"},
      {"1\n", "1", "\n"},
      {"0011\n", "3", "\n"},  // leading zeros are lost in the read
      {"11111\n", "31", "\n"},
      {"10000\n", "16", "\n"},
      // Not positive: 0.
      {"0\n", "0", "\n"},
      {"-101\n", "0", "\n"},
      // Digits above 1 are weighted all the same.
      {"12\n", "4", "\n"},
      {"9\n", "9", "\n"},
      {"29999\n", "167", "\n"},
      {"32767\n", "111", "\n"},
      // Typed numbers wrap modulo 2^16 as they are read.
      {"111111\n", "0", "\n"},     // -19961
      {"1000000\n", "112", "\n"},  // 16960
      // The number is read after white space and up to the first non-digit.
      {"\n 110 1\n", "6", " 1\n"},
      {"11b\n", "3", "b\n"},
      // No number: 0, and the text stays for the next read.
      {"b101\n", "0", "b101\n"},
      {"", "0", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::PrintToString(std::string(c.keys)));
    testing::Machine m(c.keys);
    EXPECT_FALSE(m.run(btod).has_value());
    EXPECT_EQ(m.out(), kBtod + c.value);
    EXPECT_EQ(m.con().input().pending(), c.pending);
    EXPECT_EQ(m.err(), "");
  }
}

}  // namespace
}  // namespace mathsol
