#include "pc/number_input.h"

namespace mathsol {

Integer read_int_or_zero(Console& con) {
  Integer number = 0;
  con.scan_int(number);
  return number;
}

Real read_real_or_zero(Console& con) {
  Real number = 0;
  con.scan_real(number);
  return number;
}

}  // namespace mathsol
