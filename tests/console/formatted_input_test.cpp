#include "console/formatted_input.h"

#include <gtest/gtest.h>

#include <array>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <random>
#include <string>
#include <vector>

#include "console/stop.h"
#include "console/stream_input.h"
#include "support.h"

namespace mathsol {
namespace {

/// Formatted input on the stream face's rules over a fixed text.
struct Input {
  explicit Input(std::string text, size_t chunk = 4096)
      : source(std::move(text), chunk), device(source), in(device) {}
  StringSource source;
  StreamInput device;
  FormattedInput in;
};

TEST(ReadInt, Numbers) {
  struct Case {
    std::string_view text;
    Integer expected;
    std::string_view pending_after;
  } cases[] = {
      {"42\n", 42, "\n"},
      {"  \t\n\n  -7 rest\n", -7, " rest\n"},  // white space and line ends skipped
      {"+5\n", 5, "\n"},
      {"00\n", 0, "\n"},
      {"70000\n", 4464, "\n"},  // modulo 2^16
      {"-40000\n", 25536, "\n"},
      {"32768\n", -32768, "\n"},
      {"65535\n", -1, "\n"},
      {"4294967295\n", -1, "\n"},
      {"4294967296\n", -1, "\n"},  // too big: -1
      {"-4294967296\n", 0, "\n"},  // too big and negative: 0
      {"-4294967295\n", 1, "\n"},
      {"99999999999999999999999999\n", -1, "\n"},
      {"12abc\n", 12, "abc\n"},  // stops before the first non-digit
      {"2.5\n", 2, ".5\n"},
      {"\v\f\r 9\n", 9, "\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Input input{std::string(c.text)};
    Integer v = 123;
    ASSERT_TRUE(input.in.read_int(v));
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(input.in.pending(), c.pending_after);
  }
}

TEST(ReadInt, NoNumberAssignsNothingAndLeavesTheText) {
  for (std::string_view text : {"abc\n", "-x\n", "+\n", "- 5\n"}) {
    SCOPED_TRACE(text);
    Input input{std::string(text)};
    Integer v = 123;
    EXPECT_FALSE(input.in.read_int(v));
    EXPECT_EQ(v, 123);
    EXPECT_EQ(input.in.pending(), text);
  }
}

TEST(ReadInt, SeveralNumbersFromOneLineOrMany) {
  Input input{"3 4\n5\n\n6"};
  Integer a, b, c, d;
  ASSERT_TRUE(input.in.read_int(a) && input.in.read_int(b));
  ASSERT_TRUE(input.in.read_int(c) && input.in.read_int(d));
  EXPECT_EQ(std::vector<int>({a, b, c, d}), std::vector<int>({3, 4, 5, 6}));
  EXPECT_FALSE(input.in.read_int(a));  // the bytes have run out
  EXPECT_TRUE(input.in.ended());
}

TEST(ReadInt, OneByteAtATimeChangesNothing) {
  Input input{"  12\n-3 77777\n", 1};
  Integer a, b, c;
  ASSERT_TRUE(input.in.read_int(a) && input.in.read_int(b) && input.in.read_int(c));
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, -3);
  EXPECT_EQ(c, wrap16(77777));
}

// A number that reaches the end of the pending text may go on in the next piece
// of its line; a sign that ends a piece goes with it, and a Ctrl-Z ends a number.
TEST(ReadInt, ANumberAtTheEndOfThePendingTextGoesOnWhereItCan) {
  struct Case {
    std::string text;
    bool assigned;
    Integer expected;
    std::string_view pending_after;
  } cases[] = {
      {std::string(509, ' ') + "12" + "34\n", true, 1234, "\n"},
      {std::string(510, ' ') + "-" + "5\n", true, -5, "\n"},
      {std::string(510, ' ') + "-" + "x\n", false, 123, "x\n"},
      {"12\x1a"
       "34\n",
       true, 12, ""},
      {"-7", true, -7, ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text.substr(c.text.find_first_not_of(' ')));
    Input input{c.text};
    Integer v = 123;
    EXPECT_EQ(input.in.read_int(v), c.assigned);
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(input.in.pending(), c.pending_after);
  }
}

TEST(ReadReal, Numbers) {
  struct Case {
    std::string_view text;
    float expected;
    std::string_view pending_after;
  } cases[] = {
      {"1000\n", 1000.0f, "\n"}, {" .5\n", 0.5f, "\n"},    {"-2.25x\n", -2.25f, "x\n"},
      {"3.\n", 3.0f, "\n"},      {"1e3\n", 1000.0f, "\n"}, {"1E-2\n", 0.01f, "\n"},
      {"2e\n", 2.0f, "e\n"},  // an "e" without digits is not part of the number
      {"2e+\n", 2.0f, "e+\n"},   {"0.1\n", 0.1f, "\n"},  // rounded to a Real
      {"1e-60\n", 0.0f, "\n"},                           // underflows to 0
      {"5 3\n", 5.0f, " 3\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.text);
    Input input{std::string(c.text)};
    Real v = 123;
    ASSERT_TRUE(input.in.read_real(v));
    EXPECT_EQ(v, c.expected);
    EXPECT_EQ(input.in.pending(), c.pending_after);
  }
}

// Every number is read as strtod rounds it, then to a Real: those read by
// arithmetic (few digits, a small exponent) and those that need strtod alike,
// on both sides of where the two meet (16 and 17 digits, powers of ten up to
// 10^22 and beyond).
TEST(ReadReal, EveryNumberAsStrtodRoundsIt) {
  std::mt19937 random(2026);
  auto pick = [&](int low, int high) {
    return std::uniform_int_distribution<int>(low, high)(random);
  };
  for (int i = 0; i < 20000; ++i) {
    std::string text = pick(0, 3) == 0 ? "-" : "";
    int digits = pick(1, 19);
    int point = pick(0, 3) == 0 ? -1 : pick(0, digits);
    for (int d = 0; d < digits; ++d) {
      if (d == point) text += '.';
      text += static_cast<char>('0' + pick(0, 9));
    }
    if (pick(0, 1) == 0) text += "e" + std::to_string(pick(-30, 30));
    double exact = std::strtod(text.c_str(), nullptr);
    if (std::fabs(exact) > 1e38) continue;  // no Real: the overflow stop, tested below
    SCOPED_TRACE(text);
    Input input{text + "\n"};
    Real v = 0;
    ASSERT_TRUE(input.in.read_real(v));
    auto expected = static_cast<Real>(exact);
    EXPECT_EQ(std::bit_cast<std::uint32_t>(v), std::bit_cast<std::uint32_t>(expected));
  }
}

TEST(ReadReal, LongMantissaKeepsItsMagnitude) {
  Input input{"1" + std::string(2000, '0') + "e-1990\n"};
  Real v = 0;
  ASSERT_TRUE(input.in.read_real(v));
  EXPECT_FLOAT_EQ(v, 1e10f);
}

TEST(ReadReal, NoNumberAssignsNothing) {
  for (std::string_view text : {"x\n", ".\n", "-.\n", "+e5\n"}) {
    SCOPED_TRACE(text);
    Input input{std::string(text)};
    Real v = 7;
    EXPECT_FALSE(input.in.read_real(v));
    EXPECT_EQ(v, 7);
    EXPECT_EQ(input.in.pending(), text);
  }
}

TEST(ReadReal, TooLargeForARealIsTheOverflowStop) {
  for (std::string_view text : {"1e39\n", "-1e39\n", "1e999999999\n"}) {
    SCOPED_TRACE(text);
    Input input{std::string(text)};
    Real v = 0;
    try {
      input.in.read_real(v);
      ADD_FAILURE() << "no stop";
    } catch (const Stop& stop) {
      EXPECT_EQ(stop.kind(), StopKind::kFloatOverflow);
    }
  }
}

TEST(ReadWord, WordsAndTheirBuffers) {
  Input input{"  foot ball\n"};
  std::array<char, 30> a{}, b{};
  ASSERT_TRUE(input.in.read_word(a));
  EXPECT_STREQ(a.data(), "foot");
  EXPECT_EQ(input.in.pending(), " ball\n");
  ASSERT_TRUE(input.in.read_word(b));
  EXPECT_STREQ(b.data(), "ball");
}

TEST(ReadWord, ALongWordIsCutAndItsRestDropped) {
  for (size_t length : {14u, 15u, 20u, 50u, 600u}) {
    SCOPED_TRACE(length);
    Input input{std::string(length, 'x') + " next\n"};
    std::array<char, 16> buffer;
    buffer.fill('#');
    std::span<char> fifteen(buffer.data(), 15);
    ASSERT_TRUE(input.in.read_word(fifteen));
    EXPECT_EQ(std::strlen(buffer.data()), std::min<size_t>(length, 14));
    EXPECT_EQ(buffer[15], '#');  // nothing written past the buffer
    EXPECT_EQ(input.in.pending(), " next\n");
  }
}

TEST(ReadWord, HighBytesAreCharacters) {
  Input input{"\x80\xFF\xE9t\n"};
  std::array<char, 20> a{};
  ASSERT_TRUE(input.in.read_word(a));
  EXPECT_STREQ(a.data(), "\x80\xFF\xE9t");
}

TEST(ReadChar, TakesWhiteSpaceAndLineEnds) {
  Input input{"AB\n \n"};
  std::string seen;
  for (char c; input.in.read_char(c);) seen += c;
  EXPECT_EQ(seen, "AB\n \n");
}

TEST(Discard, TheNextReadWaitsForANewLine) {
  Input input{"y5 rest\n7\n"};
  char c;
  ASSERT_TRUE(input.in.read_char(c));
  input.in.discard_pending();
  Integer v;
  ASSERT_TRUE(input.in.read_int(v));
  EXPECT_EQ(v, 7);
}

TEST(CtrlZ, EndsTheInputAfterWhatStandsBeforeIt) {
  Input input{
      "12 3\x1a"
      "45\n6\n"};
  Integer a = 0, b = 0, c = 99;
  EXPECT_TRUE(input.in.read_int(a));
  EXPECT_TRUE(input.in.read_int(b));
  EXPECT_FALSE(input.in.read_int(c));
  EXPECT_EQ(a, 12);
  EXPECT_EQ(b, 3);
  EXPECT_EQ(c, 99);
  char ch;
  EXPECT_FALSE(input.in.read_char(ch));
  // The line was taken whole; the next line is left for getch.
  EXPECT_EQ(input.device.read_key(), '6');
}

TEST(CtrlZ, ALongLineIsTakenWholeThroughItsLineEnd) {
  // Lines longer than one 511-byte piece, the Ctrl-Z in the first piece, in a
  // later one, and right before the line end; getch then reads the next line.
  struct Case {
    const char* what;
    std::string line;
  } cases[] = {
      {"Ctrl-Z early", "7\x1a" + std::string(1200, 'x') + "\r\n"},
      {"Ctrl-Z in the second piece",
       "7" + std::string(600, ' ') + "\x1a" + std::string(600, 'z') + "\n"},
      {"Ctrl-Z in the last of three pieces", "7" + std::string(1300, ' ') + "\x1a\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Input input{c.line + "K\n", 100};
    Integer a = 0, b = 99;
    EXPECT_TRUE(input.in.read_int(a));
    EXPECT_EQ(a, 7);
    EXPECT_FALSE(input.in.read_int(b));
    EXPECT_EQ(b, 99);
    EXPECT_EQ(input.device.read_key(), 'K');
  }
}

TEST(EndOfInput, ReadsAssignNothingAndDoNotWait) {
  Input input{""};
  Integer v = 5;
  Real r = 5;
  char c = 'q';
  std::array<char, 4> w = {'k', 0};
  EXPECT_FALSE(input.in.read_int(v));
  EXPECT_FALSE(input.in.read_real(r));
  EXPECT_FALSE(input.in.read_char(c));
  EXPECT_FALSE(input.in.read_word(w));
  EXPECT_EQ(v, 5);
  EXPECT_EQ(c, 'q');
  EXPECT_STREQ(w.data(), "k");
}

TEST(EndOfInput, ALastLineWithoutLineEndIsRead) {
  Input input{"1\n2"};
  Integer a, b;
  ASSERT_TRUE(input.in.read_int(a) && input.in.read_int(b));
  EXPECT_EQ(b, 2);
}

}  // namespace
}  // namespace mathsol
