#include "console/format.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace mathsol {
namespace {

TEST(Format, IntegerConversions) {
  struct Case {
    std::string_view fmt;
    long long value;
    std::string_view expected;
  } cases[] = {
      {"%d", 7, "7"},        {"%d", -32768, "-32768"},
      {"%3d", 5, "  5"},     {"%3d", 10, " 10"},
      {"%3d", 1234, "1234"},  // a width is a minimum
      {"%  d", 2, " 2"},      // the space flag, given twice
      {"%  d", -2, "-2"},    {"= %  d Year", 0, "=  0 Year"},
      {"%-4d|", 3, "3   |"}, {"%04d", -3, "-003"},
      {"%+d", 3, "+3"},      {"%u", -1, "65535"},  // an Integer's 16 bits, unsigned
      {"%x", 255, "ff"},     {"%X", -1, "FFFF"},
      {"%.3d", 7, "007"},    {"%ld", 70000, "70000"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.fmt);
    EXPECT_EQ(format(c.fmt, {c.value}), c.expected);
  }
}

TEST(Format, RealsPrintTheExactBinaryValue) {
  struct Case {
    double value;
    std::string_view expected;
  } cases[] = {
      {100.0, "100.00"},
      {0.125, "0.12"},  // a tie rounds to even, as C does
      {0.375, "0.38"},
      {static_cast<float>(157.625), "157.62"},  // exact in binary, so a tie too
      {-1e-9, "-0.00"},
      {static_cast<float>(12.56), "12.56"},
      {1e20, "100000000000000000000.00"},
      {FLT_MAX, "340282346638528859811704183484516925440.00"},
      {-2.5, "-2.50"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.expected);
    EXPECT_EQ(format("%.2f", {c.value}), c.expected);
  }
  EXPECT_EQ(format("%f", {1.5}), "1.500000");
  EXPECT_EQ(format("%8.1f|", {-1.25}), "    -1.2|");
  EXPECT_EQ(format("%.2f", {INFINITY}), "inf");
}

// Every real conversion makes what the C library's printf makes of the same value.
TEST(Format, RealConversionsMatchTheCLibrary) {
  const double values[] = {0.0,
                           0.5,
                           1.0,
                           2.5,
                           0.125,
                           1e-5,
                           0.0001234,
                           123456,
                           1e15,
                           1.5e17,
                           9.999999,
                           99.995,
                           1e100,
                           DBL_MIN,
                           DBL_MAX,
                           3.14159265358979,
                           static_cast<float>(12.56)};
  for (char conv : {'f', 'e', 'g'}) {
    for (int precision : {-1, 0, 1, 2, 6, 17}) {
      std::string fmt =
          precision < 0 ? std::string("%") + conv : "%." + std::to_string(precision) + conv;
      for (double v : values) {
        for (double signed_v : {v, -v}) {
          char expected[512];
          std::snprintf(expected, sizeof expected, fmt.c_str(), signed_v);
          SCOPED_TRACE(fmt + " of " + expected);
          EXPECT_EQ(format(fmt, {signed_v}), expected);
        }
      }
    }
  }
}

// "%.Nf" is worked out in whole numbers where it can be: over many values of
// every size, ties among them (a value halfway between two results rounds to
// the even one), it must still be the C library's text.
TEST(Format, FixedRealsMatchTheCLibraryOverManyValues) {
  std::mt19937_64 random(7);
  std::vector<double> values = {0.125,  0.375,    2.5,        3.5,
                                1.0625, 0.005,    1e15 + 0.5, 0x1p52 + 1,
                                0x1p53, 0x1p64,   1e19,       1.8446744073709552e19,
                                5e-324, 0x1p-1022};
  for (int i = 0; i < 3000; ++i) {
    values.push_back(
        std::ldexp(static_cast<double>(random() >> 11), -static_cast<int>(random() % 120)));
    values.push_back(static_cast<float>(
        std::ldexp(static_cast<double>(random() % 1000000), -static_cast<int>(random() % 12))));
    values.push_back(static_cast<double>(random() % 2000001) / 8);  // many ties
  }
  for (double v : values) {
    for (int precision = 0; precision <= 10; ++precision) {
      std::string fmt = "%." + std::to_string(precision) + "f";
      char expected[512];
      std::snprintf(expected, sizeof expected, fmt.c_str(), v);
      ASSERT_EQ(format(fmt, {v}), expected) << fmt << " of " << std::hexfloat << v;
    }
  }
}

TEST(Format, CharactersAndTexts) {
  EXPECT_EQ(format("%c=%d\t", {'A', 65}), "A=65\t");
  EXPECT_EQ(format("  %c", {static_cast<char>(0xB0)}), "  \xB0");  // bytes pass through
  EXPECT_EQ(format("is=%s\n", {"football"}), "is=football\n");
  EXPECT_EQ(format("[%5s][%-5s][%.2s]", {"ab", "ab", "abc"}), "[   ab][ab   ][ab]");
  EXPECT_EQ(format("%s", {static_cast<const char*>(nullptr)}), "(null)");
}

TEST(Format, PercentThatStartsNoConversion) {
  // "% " followed by a line end is no conversion: the "%" prints as it stands.
  EXPECT_EQ(format("= %.2f %\n\n", {5.0}), "= 5.00 %\n\n");
  EXPECT_EQ(format("100%", {}), "100%");
  EXPECT_EQ(format("50%% off", {}), "50% off");
  EXPECT_EQ(format("%q%d", {4}), "%q4");
}

TEST(Format, MissingOrMismatchedArguments) {
  EXPECT_EQ(format("a%db%dc", {1}), "a1bc");  // nothing is read past the arguments
  EXPECT_EQ(format("%d", {2.9}), "2");
  EXPECT_EQ(format("%.1f", {3}), "3.0");
  EXPECT_EQ(format("%d", {"x"}), "0");
}

TEST(Format, HugeWidthsAreClamped) {
  EXPECT_EQ(format("%99999999d", {1}).size(), 4096u);
  EXPECT_LE(format("%.99999999f", {1.0}).size(), 4100u);
  // The longest conversions there are still fit the room one conversion is given.
  EXPECT_EQ(format("%+.9999f", {-DBL_MAX}).size(), 1u + 309 + 1 + 4096);
  EXPECT_EQ(format("%-9999.9999d|", {-32768}).size(), 4097u + 1);
  EXPECT_EQ(format("%9999.9999d", {-32768}), "-" + std::string(4091, '0') + "32768");
  std::string word(10000, 'w');
  EXPECT_EQ(format("<%5000s>", {std::string_view(word)}), "<" + word + ">");
  EXPECT_EQ(format("<%5000s>", {"ab"}), "<" + std::string(4094, ' ') + "ab>");
}

}  // namespace
}  // namespace mathsol
