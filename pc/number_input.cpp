/*
 * Reads a real, preset to 0 so a failed scan yields 0.
 */
#include "pc/number_input.h"

namespace mathsol {

Real read_real_or_zero(Console& con) {
  Real number = 0;
  con.scan_real(number);
  return number;
}

}  // namespace mathsol
