/*
 * Carries out four items that work on single Integers and print straight to the console. The
 * table, the Armstrong check and the prime check each read one number first, while the Fibonacci
 * item takes no input. The digit sum and the prime test do no input or output, so they can be
 * called without a console.
 */
#include "calc/number_checks.h"

#include "pc/number_input.h"

namespace mathsol {

void mtable(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                         <<<MULTIPLICATION TABLE>>>\n\n");
  con.printf("           Enter a digit to get the multiplication table\n");
  Integer a = read_int_or_zero(con);
  con.clrscr();
  con.printf("                         <<<MULTIPLICATION TABLE>>>\n\n");
  con.printf("           The required multiplication table is ->\n\n");
  for (Integer multiplier = 1; multiplier < 11; ++multiplier) {
    // With a = 4000, the ninth product, 36000, is shown as -29536.
    Integer product = wrap16(a * multiplier);
    con.printf("        \t\t\t%d  X %3d =  %d", {a, multiplier, product});
    con.printf("\n");
  }
}

Integer cube_digit_sum(Integer no) {
  Integer sum = 0;
  // A number of 0 or less has no digits here: the sum stays 0.
  for (Integer rest = no; rest > 0; rest = static_cast<Integer>(rest / 10)) {
    // Digits come off from the right: 153 gives 27, then 125, then 1, which add up to 153.
    Integer digit = static_cast<Integer>(rest % 10);
    sum = wrap16(sum + digit * digit * digit);
  }
  return sum;
}

void arms(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                       <<<Armstrong Digit>>>\n\n\n");
  con.printf("        N.B. Armstrong digit is the addition of cube of that digit\n");
  con.printf("                     E.g.  153= (1x1x1)+(5x5x5)+(3x3x3)\n\n");
  con.printf("        Enter a digit\n");
  Integer no = read_int_or_zero(con);
  // For 0 both sides are 0, so it counts as Armstrong; a negative number never does, since its sum
  // is 0.
  if (no == cube_digit_sum(no))
    con.printf("       No is Armstrong!\n");
  else
    con.printf("       No is not Armstrong\n");
}

void fibbo(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("\n\n");
  con.printf("                        Fibbonaccy Series is ->\n");
  con.printf("         [The addition of first two digit is the third digit]\n\n");
  Integer earlier = 0, later = 1;
  con.printf(" %d %d ", {earlier, later});
  // The twentieth term printed here is 10946, so wrap16 changes none of them; more terms would
  // soon pass 32767.
  for (int count = 0; count < 20; ++count) {
    Integer next = wrap16(earlier + later);
    earlier = later;
    later = next;
    con.printf(" %d", {next});
  }
  con.printf("\n");
}

bool is_prime(Integer no) {
  // 1, 0 and negative numbers are not prime.
  if (no < 2) return false;
  // Leaving out no - 1 loses nothing, as it divides no number above 2. For 4 the loop still tries
  // 2 and finds it.
  for (Integer divisor = 2; divisor < no - 1; ++divisor) {
    if (no % divisor == 0) return false;
  }
  return true;
}

void prime(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                      Enter a number to check for prime or not\n");
  Integer no = read_int_or_zero(con);
  if (is_prime(no))
    con.printf("                         No is prime\n");
  else
    con.printf("                     No is not prime\n");
}

}  // namespace mathsol
