#pragma once
// Items 5 to 10 of the calculation menu: interest and mensuration formulas on Reals.
//
// Each formula is evaluated left to right in double precision, with its constants
// in the precision they are held in (100 and 0.5 single, 3.14 and 6.28 double), and
// every stored value is rounded to a Real; one too large for a Real is the
// floating-point error stop.

#include "console/console.h"
#include "pc/pc.h"

namespace mathsol {

/// pow(base, exponent) as the PC's runtime computes it: for a base of exactly 0 and
/// an exponent of 0 or less it writes "pow: DOMAIN error" to the error stream and
/// gives 1 for the exponent 0, the largest double for a negative one.
double power(Console& con, double base, double exponent);

/// Item 5: simple interest, year x principal x rate / 100.
void si(Pc& pc);
/// Item 6: compound interest, principal x pow(rate / 100 + 1, year) - principal.
void ci(Pc& pc);
/// Item 7: area of a triangle, base x 0.5 x height.
void tri(Pc& pc);
/// Item 8: area of a circle, radius x 3.14 x radius.
void cir(Pc& pc);
/// Item 9: circumference of a circle, radius x 6.28.
void circum(Pc& pc);
/// Item 10: surface area of a cylinder, (radius x 6.28) x (height + radius).
void cylin(Pc& pc);

}  // namespace mathsol
