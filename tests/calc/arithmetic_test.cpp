/*
 * Checks the four arithmetic items: their exact screens, their 16-bit wrapping, the running sum
 * and product kept in ProgramStatics, and the stop on a division that has no result. add and mul
 * are called directly on statics of their own, while the items run on typed keys. Single items go
 * through run_routine; where values must carry over from one item to the next, one Machine runs
 * them all.
 */
#include "calc/arithmetic.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace mathsol {
namespace {

using testing::last_screen;
using testing::run_routine;

// The steps build on each other, as each call returns the new running value. A fresh sum is 0 and
// a fresh product 1, so the first call gives back its own operand.
TEST(Arithmetic, AddAndMulKeepTheirRunningValues) {
  ProgramStatics s;
  EXPECT_EQ(add(s, 3), 3);
  EXPECT_EQ(add(s, 4), 7);
  // 7 + 32767 is 32774, which is beyond 32767; less 65536 it is -32762.
  EXPECT_EQ(add(s, 32767), -32762);  // wraps
  EXPECT_EQ(s.running_sum, -32762);
  EXPECT_EQ(s.running_product, 1);  // add leaves the product alone
  EXPECT_EQ(mul(s, 3), 3);
  EXPECT_EQ(mul(s, -4), -12);
  EXPECT_EQ(mul(s, 2), -24);
  EXPECT_EQ(s.running_product, -24);
  EXPECT_EQ(s.running_sum, -32762);

  // New statics, so that the product starts from 1 again. Once it has wrapped to 0, no later
  // factor can bring it back.
  ProgramStatics wrap;
  EXPECT_EQ(mul(wrap, 256), 256);
  EXPECT_EQ(mul(wrap, 256), 0);  // 65536: the low 16 bits are 0
  EXPECT_EQ(mul(wrap, 12345), 0);
  EXPECT_EQ(mul(wrap, -1), 0);
}

// The line has no line end, so comparing it with the rest of the output also shows that nothing
// was printed after it.
std::string result_line(const std::string& what, int value) {
  return "                     The " + what + " result is " + std::to_string(value);
}

// The screens are compared byte for byte, including that addition prints its line end before the
// form feed and the other three print theirs after it.
TEST(Arithmetic, ItemScreensAreExact) {
  auto add_run = run_routine(addition, "2\n3 4\n");
  EXPECT_EQ(add_run.out,
            "\n\f                     Enter no of operands for addition\n"
            "                     Enter operands one by one\n" +
                result_line("addition", 7));
  auto sub_run = run_routine(subtraction, "5\n8\n");
  EXPECT_EQ(sub_run.out, "\f\n                        Enter two number for subtraction...\n" +
                             result_line("subtraction", -3));
  auto mul_run = run_routine(multiplication, "2\n3\n-4\n");
  EXPECT_EQ(mul_run.out,
            "\f\n                     Enter no of operands for multiplication\n"
            "                     Enter operands one by one\n" +
                result_line("multiplication", -12));
  auto div_run = run_routine(division, "7 2\n");
  EXPECT_EQ(div_run.out, "\f\n                     Enter two values for division\n" +
                             result_line("division", 3));
  for (const auto* run : {&add_run, &sub_run, &mul_run, &div_run}) {
    // Status -1 stands for a routine that returned; one that stops the program gives that stop's
    // status, such as 3 for a divide error.
    EXPECT_EQ(run->status, -1);
    EXPECT_EQ(run->err, "");
  }
}

TEST(Arithmetic, ResultsFromAFreshRun) {
  // The keys start with the count for addition and multiplication, but with the first operand for
  // the other two. In "3\n5 x\n" the x is no number, so the second and third operands keep the 5,
  // and 5 + 5 + 5 is 15. 70000 less 65536 is 4464. A count of 0 or -1 reads no operand and shows
  // the untouched start value, 0 for the sum and 1 for the product.
  struct Case {
    const char* what;
    void (*item)(Pc&);
    std::string keys;
    std::string result;  // the result line
  } cases[] = {
      {"3 + 4", addition, "2\n3\n4\n", result_line("addition", 7)},
      {"operands on one line", addition, "3 1 2 3\n", result_line("addition", 6)},
      {"32767 + 1 wraps", addition, "2\n32767 1\n", result_line("addition", -32768)},
      {"an operand typed beyond 16 bits is taken modulo 2^16", addition, "1\n70000\n",
       result_line("addition", 4464)},
      {"count 0: the running sum as it stands", addition, "0\n", result_line("addition", 0)},
      {"no number for the count", addition, "x\n", result_line("addition", 0)},
      {"an operand with no number repeats the one before", addition, "3\n5 x\n",
       result_line("addition", 15)},
      {"no operand at all counts 0", addition, "2\n", result_line("addition", 0)},
      {"3 * -4", multiplication, "2\n3 -4\n", result_line("multiplication", -12)},
      {"256 * 256 wraps to 0", multiplication, "2\n256\n256\n", result_line("multiplication", 0)},
      {"count -1: the running product as it stands", multiplication, "-1\n",
       result_line("multiplication", 1)},
      {"5 - 8", subtraction, "5 8\n", result_line("subtraction", -3)},
      {"-32768 - 1 wraps", subtraction, "-32768\n1\n", result_line("subtraction", 32767)},
      {"no numbers: 0 - 0", subtraction, "\x1a\n", result_line("subtraction", 0)},
      {"7 / 2", division, "7 2\n", result_line("division", 3)},
      {"-7 / 2 truncates toward zero", division, "-7 2\n", result_line("division", -3)},
      {"7 / -2", division, "7 -2\n", result_line("division", -3)},
      {"-32768 / 1", division, "-32768 1\n", result_line("division", -32768)},
      {"32767 / -1", division, "32767 -1\n", result_line("division", -32767)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_routine(c.item, c.keys);
    EXPECT_EQ(run.status, -1);
    // Searching from the end finds the result line, and substr takes everything from there on, so
    // extra output after the result would fail.
    auto at = run.out.rfind("                     The ");
    ASSERT_NE(at, std::string::npos);
    EXPECT_EQ(run.out.substr(at), c.result);
  }
}

TEST(Arithmetic, RunningValuesCarryOverBetweenItems) {
  // One machine keeps its statics through all five calls. The sum goes 3 + 4 = 7, then 7 + 5 = 12;
  // the product goes 3 * -4 = -12, then -12 * 2 = -24. The last addition has count 0 and still
  // shows 12, so the multiplications have not touched the sum.
  testing::Machine m("2\n3 4\n1\n5\n2\n3 -4\n1\n2\n0\n");
  m.run(addition);
  EXPECT_TRUE(m.out().ends_with(result_line("addition", 7)));
  m.run(addition);
  EXPECT_TRUE(m.out().ends_with(result_line("addition", 12)));
  m.run(multiplication);
  EXPECT_TRUE(m.out().ends_with(result_line("multiplication", -12)));
  m.run(multiplication);
  EXPECT_TRUE(m.out().ends_with(result_line("multiplication", -24)));
  m.run(addition);  // count 0
  EXPECT_TRUE(m.out().ends_with(result_line("addition", 12)));
}

// -32768 / -1 would be 32768, one more than 16 bits can hold, and stops just as a divisor of 0
// does. After \x1a no divisor can be read, so it counts as 0.
TEST(Arithmetic, DivideErrorStopsAfterTheInput) {
  struct Case {
    const char* what;
    std::string keys;
  } cases[] = {
      {"divisor 0", "7 0\n"},
      {"-32768 / -1 has no 16-bit quotient", "-32768\n-1\n"},
      {"no divisor in the input counts 0", "7\n\x1a\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    auto run = run_routine(division, c.keys);
    EXPECT_EQ(run.status, 3);
    EXPECT_EQ(run.err, "Divide error\n");
    // The last screen holds just the prompt: the stop comes before a result line is printed.
    EXPECT_EQ(last_screen(run.out), "\n                     Enter two values for division\n");
  }
}

}  // namespace
}  // namespace mathsol
