#include "bases/btod.h"

#include "pc/number_input.h"

namespace mathsol {

void btod(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("          *********** Binary to Decimal**********\n\n");
  con.printf("    Enter Binary Value for the operation\n");
  Integer no = read_int_or_zero(con);
  Integer p = 1;
  Integer dec = 0;
  // A positive Integer has at most five decimal digits: p stays at most 32 and
  // dec at most 9 * 31, so nothing here can wrap.
  while (no > 0) {
    Integer rem = no % 10;
    dec = static_cast<Integer>(dec + rem * p);
    p = static_cast<Integer>(p * 2);
    no /= 10;
  }
  con.printf("    The decimal value is = %d", {dec});
}

}  // namespace mathsol
