/*
 * Carries out six formula items that follow one pattern: clear the screen, prompt for and read the
 * values, compute in double, narrow the result through store_real, clear again and print. The
 * second clear wipes the prompts, which is why every result page repeats the values entered. No
 * state outlives a call; the items share only the constants and, for compound interest, the power
 * function.
 */
#include "calc/interest.h"

#include <cfloat>
#include <cmath>

#include "console/numbers.h"
#include "pc/number_input.h"

namespace mathsol {

namespace {

// The formulas' constants in the precision they are held in: 100 and 0.5 are
// single-precision constants, 3.14 and 6.28 the nearest doubles.
constexpr double kHundred = 100.0f;
constexpr double kHalf = 0.5f;
constexpr double kPi = 3.14;
constexpr double kTwoPi = 6.28;

}  // namespace

double power(Console& con, double base, double exponent) {
  // A base of 0 with a positive exponent still goes to std::pow and gives 0; only 0 to the power 0
  // or less is answered below.
  if (base != 0 || exponent > 0) return std::pow(base, exponent);
  // The message does not end the run: a value is still returned, and the caller computes on with
  // it.
  con.write_error("pow: DOMAIN error\n");
  return exponent == 0 ? 1.0 : DBL_MAX;
}

void si(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                       <<<Simple Interest>>>\n");
  con.printf("Enter Principal\n");
  Real principal = read_real_or_zero(con);
  con.printf("Enter Year\n");
  Integer year = read_int_or_zero(con);
  con.printf("Enter Rate of Interest\n");
  Real rate = read_real_or_zero(con);
  // The cast makes the product double from the first multiplication, so year x principal is not
  // rounded to a Real on the way. Principal 1000, year 2 and rate 5 give 2 x 1000 x 5 / 100 = 100.
  Real interest = store_real(static_cast<double>(year) * principal * rate / kHundred);
  con.clrscr();
  con.printf("  \t                    <<<Simple Interest>>>\n\n");
  con.printf("\t\tPrincipal            = %.2f Rs/-\n", {principal});
  // "%  d" is the space flag: a year that is not negative gets a blank before it.
  con.printf("\t\tYear                 = %  d Year\n", {year});
  // The "%" before the line ends starts no conversion and is printed as it stands.
  con.printf("\t\tRate of Interest     = %.2f %\n\n", {rate});
  con.printf("\t\tThe Simple Interest  = %.2f Rs/-\n", {interest});
}

void ci(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                      <<<COMPOUND INTEREST>>>\n\n");
  con.printf("Enter principal\n");
  Real principal = read_real_or_zero(con);
  con.printf("Enter rate of interest\n");
  Real rate = read_real_or_zero(con);
  con.printf("Enter Year\n");
  Integer year = read_int_or_zero(con);
  // Four stored values, each rounded to a Real before the next step uses it.
  Real growth = store_real(rate / kHundred + 1);
  // A rate of -100 makes growth exactly 0, so a year of 0 or less reaches power's own branch. For
  // a negative year that yields DBL_MAX, which is too large for a Real and meets the
  // floating-point error stop in store_real.
  Real pow_value = store_real(power(con, growth, year));
  Real amount = store_real(static_cast<double>(principal) * pow_value);
  // Principal 1000, rate 10 and year 2 give a growth of about 1.1, a power of about 1.21, an
  // amount of about 1210 and so an interest of about 210.
  Real interest = store_real(static_cast<double>(amount) - principal);
  con.clrscr();
  con.printf("                      <<<COMPOUND INTEREST>>>\n\n");
  con.printf("Principal                = %.2f Rs/-\n", {principal});
  con.printf("Rate of Interest         = %.2f %\n", {rate});
  con.printf("Year                     = %d Year\n", {year});
  con.printf("The Compound Interest is = %.2f Rs/-\n", {interest});
}

void tri(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                  <<<Area of a Triangle>>>\n");
  con.printf("Enter Base\n");
  Real base = read_real_or_zero(con);
  con.printf("Enter Height\n");
  Real height = read_real_or_zero(con);
  // The double constant stands between the two Reals so that both multiplications are done in
  // double. Base 3 and height 5 give 1.5 x 5 = 7.5.
  Real area = store_real(base * kHalf * height);
  con.clrscr();
  con.printf("                  <<<Area of a Triangle>>>\n\n\n");
  con.printf("             Base   = %.2f\n", {base});
  con.printf("             Height = %.2f\n\n", {height});
  con.printf("             The Area of the Triangle is = %.2f\n", {area});
}

void cir(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("Enter Radious \n");
  Real radius = read_real_or_zero(con);
  // Here too the constant comes second to keep both steps in double; radius 2 gives 6.28 x 2 =
  // 12.56.
  Real area = store_real(radius * kPi * radius);
  con.clrscr();
  con.printf("                         <<<Area of a Circle>>>\n");
  con.printf("   Radious = %.2f\n", {radius});
  con.printf("   The Area of a Circle = %.2f\n\n", {area});
}

void circum(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                      <<<Circumference of a Circle>>>\n\n\n");
  con.printf("Enter Radious\n ");
  Real radius = read_real_or_zero(con);
  Real circumference = store_real(radius * kTwoPi);
  con.clrscr();
  con.printf("                      <<<Circumference of a Circle>>>\n\n\n");
  con.printf("       Enterd Raious     =  %.2f\n", {radius});
  con.printf("       The Circumference =  %.2f\n", {circumference});
}

void cylin(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                         <<<Surface area of a Cylinder>>>\n\n");
  con.printf("   Enter Radious of the Cylinder\n");
  Real radius = read_real_or_zero(con);
  con.printf("   Enter Height of the Cylinder\n");
  Real height = read_real_or_zero(con);
  // The whole surface, both ends included: first radius x 6.28, then height + radius.
  double girth = radius * kTwoPi;
  // The cast widens height first, so the sum is formed in double as well. Radius 1 and height 2
  // give 6.28 x 3 = 18.84.
  Real area = store_real(girth * (static_cast<double>(height) + radius));
  con.clrscr();
  con.printf("\n");
  con.printf("                        <<<Surface area of a Cylinder>>>\n\n");
  con.printf("   Enterd Radious        = %.2f\n", {radius});
  con.printf("   Enterd Height         = %.2f\n\n", {height});
  con.printf("   The resultant area is =%.2f\n", {area});
}

}  // namespace mathsol
