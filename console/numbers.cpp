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

Integer remainder(Integer a, Integer b) {
  check_divisor(a, b);
  return static_cast<Integer>(a % b);
}

Real store_real(double v) {
  auto r = static_cast<Real>(v);
  // A finite double that rounds past FLT_MAX, or an infinity that a computation
  // produced, does not fit a Real.
  if (std::isinf(r)) throw Stop(StopKind::kFloatOverflow);
  return r;
}

}  // namespace mathsol
