/*
 * Checks the item that reads five numbers and prints them in ascending and then in descending
 * order. Each case compares the whole output, so the headings, the blank before each number and
 * the line ends count as well as the order.
 */
#include "calc/array_sort.h"

#include <gtest/gtest.h>

#include "calc_test_support.h"

namespace mathsol {
namespace {

using testing::run_routine;

// The extremes need a signed comparison over the full 16-bit range. When the input ends after 3 -2
// 8, the array is 3 -2 8 0 0, and the two zeros are sorted in between -2 and 3.
TEST(ArraySort, BothOrders) {
  struct Case {
    const char* what;
    std::string keys;
    std::string ascending, descending;
  } cases[] = {
      {"random", "5 3 9 1 7\n", " 1 3 5 7 9", " 9 7 5 3 1"},
      {"one a line", "5\n3\n9\n1\n7\n", " 1 3 5 7 9", " 9 7 5 3 1"},
      {"equal", "4 4 4 4 4\n", " 4 4 4 4 4", " 4 4 4 4 4"},
      {"already ascending", "1 2 3 4 5\n", " 1 2 3 4 5", " 5 4 3 2 1"},
      {"already descending", "5 4 3 2 1\n", " 1 2 3 4 5", " 5 4 3 2 1"},
      {"duplicates side by side", "2 1 2 1 2\n", " 1 1 2 2 2", " 2 2 2 1 1"},
      {"the extremes", "0 32767 -1 -32768 1\n", " -32768 -1 0 1 32767", " 32767 1 0 -1 -32768"},
      {"input ends after three: the rest stay 0", "3 -2 8\n\x1a\n", " -2 0 0 3 8", " 8 3 0 0 -2"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(run_routine(arraysort, c.keys).out,
              "\f            <<<Sorting Array elements ascending & descending order>>>\n\n"
              "Input 5 digits in the array randomly->\n"
              "After sorting in ascending order the array elements are->\n" +
                  c.ascending +
                  "\n\n"
                  "After sorting in descending order the array elements are->\n" +
                  c.descending + "\n");
  }
}

}  // namespace
}  // namespace mathsol
