#include "calc/number_checks.h"

#include <gtest/gtest.h>

#include <cstdio>

#include "calc_test_support.h"

namespace mathsol {
namespace {

using testing::last_screen;
using testing::run_routine;

const std::string kTableHeading = "                         <<<MULTIPLICATION TABLE>>>\n\n";

std::string table_row(int number, int multiplier, int product) {
  char mult[8];
  std::snprintf(mult, sizeof mult, "%3d", multiplier);
  return "        \t\t\t" + std::to_string(number) + "  X " + mult + " =  " +
         std::to_string(product) + "\n";
}

TEST(NumberChecks, MultiplicationTable) {
  struct Case {
    const char* what;
    std::string keys;
    int number;
    int products[10];
  } cases[] = {
      {"7", "7\n", 7, {7, 14, 21, 28, 35, 42, 49, 56, 63, 70}},
      {"0", "0\n", 0, {}},
      {"no number: the table of 0", "x\n", 0, {}},
      {"negative", "-3\n", -3, {-3, -6, -9, -12, -15, -18, -21, -24, -27, -30}},
      {"5000 wraps from the row of 7",
       "5000\n",
       5000,
       {5000, 10000, 15000, 20000, 25000, 30000, -30536, -25536, -20536, -15536}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    std::string expected = kTableHeading + "           The required multiplication table is ->\n\n";
    for (int i = 0; i < 10; ++i) expected += table_row(c.number, i + 1, c.products[i]);
    auto run = run_routine(mtable, c.keys);
    EXPECT_EQ(run.out, "\f" + kTableHeading +
                           "           Enter a digit to get the multiplication table\n\f" +
                           expected);
  }
}

TEST(NumberChecks, ArmstrongSums) {
  struct Case {
    Integer no;
    Integer sum;
  } cases[] = {{153, 153},
               {370, 370},
               {407, 407},
               {1, 1},
               {0, 0},
               {10, 1},
               {1634, 1 + 216 + 27 + 64},
               {32767, 27 + 8 + 343 + 216 + 343},
               {-153, 0},
               {-32768, 0},
               {9999, 4 * 729}};
  for (const auto& c : cases) EXPECT_EQ(cube_digit_sum(c.no), c.sum) << c.no;
}

TEST(NumberChecks, ArmstrongScreens) {
  const std::string prompt =
      "\f                       <<<Armstrong Digit>>>\n\n\n"
      "        N.B. Armstrong digit is the addition of cube of that digit\n"
      "                     E.g.  153= (1x1x1)+(5x5x5)+(3x3x3)\n\n"
      "        Enter a digit\n";
  const std::string yes = "       No is Armstrong!\n";
  const std::string no = "       No is not Armstrong\n";
  struct Case {
    std::string keys;
    const std::string& verdict;
  } cases[] = {{"153\n", yes}, {"370\n", yes}, {"371\n", yes}, {"407\n", yes},
               {"1\n", yes},   {"0\n", yes},   {"1634\n", no}, {"10\n", no},
               {"-153\n", no}, {"-1\n", no},   {"x\n", yes}};  // no number: 0
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(run_routine(arms, c.keys).out, prompt + c.verdict);
  }
}

TEST(NumberChecks, FibonacciLineIsTheSameEveryCall) {
  const std::string expected =
      "\f\n\n"
      "                        Fibbonaccy Series is ->\n"
      "         [The addition of first two digit is the third digit]\n\n"
      " 0 1  1 2 3 5 8 13 21 34 55 89 144 233 377 610 987 1597 2584 4181 6765 10946\n";
  testing::Machine m("");
  m.run(fibbo);
  m.run(fibbo);
  EXPECT_EQ(m.out(), expected + expected);
  EXPECT_EQ(m.keys_consumed(), 0u);  // it reads nothing
}

TEST(NumberChecks, Primes) {
  struct Case {
    Integer no;
    bool prime;
  } cases[] = {
      {2, true},   {3, true},   {5, true},       {32749, true},  {4, false},
      {9, false},  {25, false}, {32767, false},  {1, false},     {0, false},
      {-7, false}, {-2, false}, {-32768, false}, {32761, false},  // 181 * 181
  };
  for (const auto& c : cases) EXPECT_EQ(is_prime(c.no), c.prime) << c.no;
}

TEST(NumberChecks, PrimeScreens) {
  const std::string prompt = "\f                      Enter a number to check for prime or not\n";
  const std::string yes = "                         No is prime\n";
  const std::string no = "                     No is not prime\n";
  struct Case {
    std::string keys;
    const std::string& verdict;
  } cases[] = {{"2\n", yes}, {"3\n", yes},   {"32749\n", yes}, {"9\n", no},
               {"1\n", no},  {"0\n", no},    {"-7\n", no},     {"-32768\n", no},
               {"x\n", no},  {"32767\n", no}};  // no number: 0, not prime
  for (const auto& c : cases) {
    SCOPED_TRACE(c.keys);
    EXPECT_EQ(run_routine(prime, c.keys).out, prompt + c.verdict);  // exactly one verdict
  }
}

}  // namespace
}  // namespace mathsol
