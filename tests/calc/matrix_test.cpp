#include "calc/matrix.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace mathsol {
namespace {

using testing::run_routine;

TEST(Matrix, Products) {
  struct Case {
    const char* what;
    Matrix<2> a, b, product;
  } cases[] = {
      {"1..8", {{{1, 2}, {3, 4}}}, {{{5, 6}, {7, 8}}}, {{{19, 22}, {43, 50}}}},
      {"identity", {{{-3, 7}, {32767, -32768}}}, {{{1, 0}, {0, 1}}}, {{{-3, 7}, {32767, -32768}}}},
      {"all 150: 22500 + 22500 wraps",
       {{{150, 150}, {150, 150}}},
       {{{150, 150}, {150, 150}}},
       {{{-20536, -20536}, {-20536, -20536}}}},
      {"all 200: each product and the sum wrap",
       {{{200, 200}, {200, 200}}},
       {{{200, 200}, {200, 200}}},
       {{{14464, 14464}, {14464, 14464}}}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(multiply(c.a, c.b), c.product);
  }
}

TEST(Matrix, MultiplicationScreens) {
  auto run = run_routine(matmult, "1 2\n3 4\n5\n6\n7\n8\n");
  EXPECT_EQ(run.out,
            "\f                     <<<Matrix Multiplication>>>\n\n"
            "\nInput values in the first two dimensional matrix\n"
            "Input values in the second two dimensional matrix\n"
            "\f                      *****Matrix multiplicatin*****\n\n"
            "                      The elements of first matrix is->\n"
            "\t\t\t1\t\t\t2\n\t\t\t3\t\t\t4\n"
            "                    The elements of second matrix is->\n"
            "\t\t\t5\t\t\t6\n\t\t\t7\t\t\t8\n"
            "\n"
            "                 After multiplication the resultant matrix is->\n"
            "\t\t\t19\t\t\t22\n\t\t\t43\t\t\t50\n");
}

TEST(Matrix, TransposeScreens) {
  const std::string heading =
      "\f               <<<Transpose of Matrix>>>\n\n"
      "Enter values in the matrix to transpose...\n"
      "\f               <<<Transpose of Matrix>>>\n"
      "\n"
      "The entered values in the 3D matrix are....\n";
  struct Case {
    const char* what;
    std::string keys;
    std::string entered, transposed;
  } cases[] = {
      {"1..9", "1 2 3\n4 5 6\n7 8 9\n", "\t1\t2\t3\n\t4\t5\t6\n\t7\t8\t9\n",
       "\t1\t4\t7\n\t2\t5\t8\n\t3\t6\t9\n"},
      {"symmetric, negatives", "1 -2 3 -2 5 6 3 6 -32768\n",
       "\t1\t-2\t3\n\t-2\t5\t6\n\t3\t6\t-32768\n", "\t1\t-2\t3\n\t-2\t5\t6\n\t3\t6\t-32768\n"},
      {"input ends after two: the rest stay 0", "4 5\n\x1a\n", "\t4\t5\t0\n\t0\t0\t0\n\t0\t0\t0\n",
       "\t4\t0\t0\n\t5\t0\t0\n\t0\t0\t0\n"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_routine(trans, c.keys).out,
              heading + c.entered + "After transpose the matrix is...\n" + c.transposed);
  }
}

}  // namespace
}  // namespace mathsol
