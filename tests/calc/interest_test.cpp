#include "calc/interest.h"

#include <gtest/gtest.h>

#include <cfloat>

#include "calc_test_support.h"

namespace mathsol {
namespace {

using testing::last_screen;
using testing::run_routine;

TEST(Interest, SimpleInterestScreens) {
  auto run = run_routine(si, "1000\n2\n5\n");
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.out,
            "\f                       <<<Simple Interest>>>\n"
            "Enter Principal\n"
            "Enter Year\n"
            "Enter Rate of Interest\n"
            "\f  \t                    <<<Simple Interest>>>\n\n"
            "\t\tPrincipal            = 1000.00 Rs/-\n"
            "\t\tYear                 =  2 Year\n"
            "\t\tRate of Interest     = 5.00 %\n\n"
            "\t\tThe Simple Interest  = 100.00 Rs/-\n");
}

TEST(Interest, CompoundInterestScreens) {
  auto run = run_routine(ci, "1000\n10\n2\n");
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.out,
            "\f                      <<<COMPOUND INTEREST>>>\n\n"
            "Enter principal\n"
            "Enter rate of interest\n"
            "Enter Year\n"
            "\f                      <<<COMPOUND INTEREST>>>\n\n"
            "Principal                = 1000.00 Rs/-\n"
            "Rate of Interest         = 10.00 %\n"
            "Year                     = 2 Year\n"
            "The Compound Interest is = 210.00 Rs/-\n");
}

TEST(Interest, MensurationScreens) {
  struct Case {
    void (*routine)(Pc&);
    std::string keys;
    std::string out;
  } cases[] = {
      {tri, "4\n3\n",
       "\f                  <<<Area of a Triangle>>>\n"
       "Enter Base\n"
       "Enter Height\n"
       "\f                  <<<Area of a Triangle>>>\n\n\n"
       "             Base   = 4.00\n"
       "             Height = 3.00\n\n"
       "             The Area of the Triangle is = 6.00\n"},
      {cir, "2\n",
       "\fEnter Radious \n"
       "\f                         <<<Area of a Circle>>>\n"
       "   Radious = 2.00\n"
       "   The Area of a Circle = 12.56\n\n"},
      {circum, "2\n",
       "\f                      <<<Circumference of a Circle>>>\n\n\n"
       "Enter Radious\n "
       "\f                      <<<Circumference of a Circle>>>\n\n\n"
       "       Enterd Raious     =  2.00\n"
       "       The Circumference =  12.56\n"},
      {cylin, "2\n3\n",
       "\f                         <<<Surface area of a Cylinder>>>\n\n"
       "   Enter Radious of the Cylinder\n"
       "   Enter Height of the Cylinder\n"
       "\f\n"
       "                        <<<Surface area of a Cylinder>>>\n\n"
       "   Enterd Radious        = 2.00\n"
       "   Enterd Height         = 3.00\n\n"
       "   The resultant area is =62.80\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    auto run = run_routine(c.routine, c.keys);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(run.err, "");
    EXPECT_EQ(run.out, c.out);
  }
}

/// The line of the last screen that holds marker, without its line end.
std::string line_with(const std::string& out, std::string_view marker) {
  std::string screen = last_screen(out);
  auto at = screen.find(marker);
  if (at == std::string::npos) return "(missing) " + screen;
  auto begin = screen.rfind('\n', at) + 1;  // npos + 1 is 0
  return screen.substr(begin, screen.find('\n', at) - begin);
}

TEST(Interest, Results) {
  struct Case {
    const char* what;
    void (*routine)(Pc&);
    std::string keys;
    std::string_view marker;
    std::string line;
  } cases[] = {
      {"si: a year typed 2.5 leaves .5 for the rate", si, "1000\n2.5\n",
       "Simple Interest  =", "\t\tThe Simple Interest  = 10.00 Rs/-"},
      {"si: the space flag gives a negative year its sign", si, "1000\n-3\n5\n", "Year",
       "\t\tYear                 = -3 Year"},
      {"si: negative year", si, "1000\n-3\n5\n",
       "Simple Interest  =", "\t\tThe Simple Interest  = -150.00 Rs/-"},
      {"si: nothing to read counts 0", si, "\x1a\n",
       "Simple Interest  =", "\t\tThe Simple Interest  = 0.00 Rs/-"},
      {"ci: rounded at every store, 157.62", ci, "1000\n5\n3\n", "Compound",
       "The Compound Interest is = 157.62 Rs/-"},
      {"ci: year 0", ci, "1000\n7.5\n0\n", "Compound", "The Compound Interest is = 0.00 Rs/-"},
      {"ci: rate -100, year 1 loses the principal", ci, "1000\n-100\n1\n", "Compound",
       "The Compound Interest is = -1000.00 Rs/-"},
      {"ci: negative year", ci, "1100\n10\n-1\n", "Compound",
       "The Compound Interest is = -100.00 Rs/-"},
      {"tri: negative base", tri, "-4\n3\n", "Triangle is",
       "             The Area of the Triangle is = -6.00"},
      {"cir: radius 1", cir, "1\n", "Circle =", "   The Area of a Circle = 3.14"},
      {"cir: negative radius", cir, "-2\n", "Circle =", "   The Area of a Circle = 12.56"},
      // 3.14 and 6.28 are the nearest doubles: as floats these would print 63.59,
      // 2056.14 and 2410.96.
      {"cir: 3.14 held as a double", cir, "4.5\n", "Circle =", "   The Area of a Circle = 63.58"},
      {"circum: 6.28 held as a double", circum, "327.41\n",
       "Circumference =", "       The Circumference =  2056.13"},
      {"cylin: 6.28 held as a double", cylin, "19.1\n1\n", "resultant",
       "   The resultant area is =2410.95"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_routine(c.routine, c.keys);
    EXPECT_EQ(run.status, -1);
    EXPECT_EQ(line_with(run.out, c.marker), c.line);
  }
}

TEST(Interest, OverflowIsTheFloatingPointStop) {
  struct Case {
    const char* what;
    void (*routine)(Pc&);
    std::string keys;
    std::string err;
  } cases[] = {
      {"si beyond the largest Real", si, "3e38\n2\n1000\n", ""},
      {"ci: the power too large", ci, "1\n1000\n30000\n", ""},
      {"ci: the amount too large", ci, "3e38\n100\n2\n", ""},
      {"ci: rate -100 and a negative year", ci, "1000\n-100\n-1\n", "pow: DOMAIN error\n"},
      {"tri", tri, "3e38\n3e38\n", ""},
      {"cir", cir, "2e19\n", ""},
      {"circum", circum, "3e38\n", ""},
      {"cylin", cylin, "1e19\n1e19\n", ""},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_routine(c.routine, c.keys);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, c.err + "Floating point error: Overflow.\nAbnormal program termination\n");
    EXPECT_EQ(run.out.find('\f', 1), std::string::npos);  // the result screen never came
  }
}

TEST(Interest, PowDomainErrorGoesOnWithYearZero) {
  auto run = run_routine(ci, "1000\n-100\n0\n");
  EXPECT_EQ(run.status, -1);
  EXPECT_EQ(run.err, "pow: DOMAIN error\n");
  EXPECT_EQ(line_with(run.out, "Compound"), "The Compound Interest is = 0.00 Rs/-");
}

TEST(Interest, PowerOfZero) {
  testing::Machine m("");
  struct Case {
    double base, exponent, result;
    bool domain_error;
  } cases[] = {
      {0, 0, 1, true},  {0, -1, DBL_MAX, true},     {0, -32768, DBL_MAX, true}, {0, 2, 0, false},
      {2, 0, 1, false}, {1.5, -2, 1 / 2.25, false}, {-2, 3, -8, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.base << "^" << c.exponent);
    size_t before = m.err().size();
    EXPECT_EQ(power(m.con(), c.base, c.exponent), c.result);
    EXPECT_EQ(m.err().substr(before), c.domain_error ? "pow: DOMAIN error\n" : "");
  }
}

}  // namespace
}  // namespace mathsol
