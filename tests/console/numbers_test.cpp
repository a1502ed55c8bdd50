/*
 * Checks the number rules at their limits: integers wrap to 16 bits, division truncates, and a
 * double is rounded to a Real. Results that cannot be given arrive as a thrown Stop, whose kind
 * and text are compared.
 */
#include "console/numbers.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>

#include "console/stop.h"

namespace mathsol {
namespace {

TEST(Numbers, Wrap16) {
  struct Case {
    long long v;
    Integer expected;
  } cases[] = {{32767 + 1, -32768}, {-32768 - 1, 32767}, {256 * 256, 0},     {3 * -4, -12},
               {70000, 4464},       {-40000, 25536},     {5000 * 7, -30536}, {200 * 200, -25536}};
  // The products are computed in a wider type, so only wrap16 wraps: 5000 * 7 is 35000, less 65536
  // gives -30536.
  for (const auto& c : cases) EXPECT_EQ(wrap16(c.v), c.expected) << c.v;
}

TEST(Numbers, DivisionTruncatesTowardZero) {
  EXPECT_EQ(divide(7, 2), 3);
  EXPECT_EQ(divide(-7, 2), -3);
  EXPECT_EQ(divide(7, -2), -3);
  EXPECT_EQ(divide(-32768, 1), -32768);
}

TEST(Numbers, DivideErrorStops) {
  // -32768 / -1 would be 32768, one above the largest Integer, so it stops as division by zero
  // does.
  for (auto [a, b] : {std::pair<Integer, Integer>{7, 0}, {0, 0}, {-32768, -1}}) {
    try {
      divide(a, b);
      ADD_FAILURE() << a << "/" << b;
    } catch (const Stop& stop) {
      EXPECT_EQ(stop.kind(), StopKind::kDivideError);
      EXPECT_EQ(stop.status(), 3);
      EXPECT_EQ(stop.stderr_text(), "Divide error\n");
    }
  }
}

TEST(Numbers, StoreRealRoundsAndStopsOnOverflow) {
  EXPECT_EQ(store_real(0.1), 0.1f);
  EXPECT_EQ(store_real(FLT_MAX), FLT_MAX);
  EXPECT_EQ(store_real(FLT_MAX + 0x1p102), FLT_MAX);  // rounds down to the largest Real
  EXPECT_TRUE(std::isnan(store_real(NAN)));
  EXPECT_EQ(store_real(-1e-50), -0.0f);
  // Floats just below FLT_MAX lie 2^104 apart. Adding 2^102 rounds back down, but 2^103 is exactly
  // half a step, and the tie goes to even, beyond the range. Infinity stops too, while NaN passes
  // through.
  for (double v : {1e39, -1e39, FLT_MAX + 0x1p103, static_cast<double>(INFINITY), DBL_MAX}) {
    try {
      store_real(v);
      ADD_FAILURE() << v;
    } catch (const Stop& stop) {
      EXPECT_EQ(stop.kind(), StopKind::kFloatOverflow);
      EXPECT_EQ(stop.stderr_text(),
                "Floating point error: Overflow.\nAbnormal program termination\n");
    }
  }
}

}  // namespace
}  // namespace mathsol
