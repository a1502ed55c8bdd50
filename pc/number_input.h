#pragma once
// The numbers the program reads with "%d" and "%f".
//
// Such reads are decided here, but for one: where the input holds no number (a
// word, or input that has ended) the number is 0, as if 0 had been typed. scanf
// itself would leave the variable as it was, and the original's variables had no
// value before it; 0 is what a user finds least surprising, and a menu whose
// input has ended so takes its choice 0, which ends the program.
//
// The one read decided elsewhere is an operand of the counted operand loop
// (fold_operands in calc/arithmetic.cpp): there an operand whose input holds no
// number keeps the value it had (0 before the first one), as a variable that
// only the read sets does; it reads with Console::scan_int directly.

#include "console/console.h"
#include "console/numbers.h"

namespace mathsol {

/// scanf("%d"): the number read, or 0 where the input holds none.
inline Integer read_int_or_zero(Console& con) {
  Integer number = 0;
  con.scan_int(number);
  return number;
}
/// scanf("%f"): the number read, or 0 where the input holds none.
Real read_real_or_zero(Console& con);

}  // namespace mathsol
