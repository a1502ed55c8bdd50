#include "console/numbers.h"

#include <cmath>
#include <limits>

#include "console/stop.h"

namespace mathsol {

namespace {
void check_divisor(Integer a, Integer b) {
  // The PC's IDIV traps on both: there is no quotient that fits 16 bits.
  if (b == 0 || (a == std::numeric_limits<Integer>::min() && b == -1))
    throw Stop(StopKind::kDivideError);
}
}  // namespace

Integer divide(Integer a, Integer b) {
  check_divisor(a, b);
  return static_cast<Integer>(a / b);
}

Real store_real(double v) {
  // Doubles from FLT_MAX plus half a step on round to infinity: they, and an
  // infinity a computation produced, do not fit a Real. (Checked before the
  // conversion, which is only defined for values in range.)
  constexpr double kFirstTooLarge = std::numeric_limits<Real>::max() + 0x1p103;
  if (std::fabs(v) >= kFirstTooLarge) throw Stop(StopKind::kFloatOverflow);
  return static_cast<Real>(v);
}

}  // namespace mathsol
