#include "calc/arithmetic.h"

#include "pc/number_input.h"

namespace mathsol {

namespace {

using Step = Integer (*)(ProgramStatics&, Integer);

/// The counted operand loop of items 1 and 3. With a count of 0 or less no operand
/// is read, and the result is the running value as it stands: that is what the
/// user has accumulated so far. An operand whose input holds no number keeps the
/// value it had (0 before the first one is read), as a variable that only the read
/// sets does.
Integer fold_operands(Pc& pc, Step step, Integer running) {
  Integer count = read_int_or_zero(pc.con);
  pc.con.printf("                     Enter operands one by one\n");
  Integer result = running;
  Integer operand = 0;
  for (Integer i = 0; i < count; ++i) {
    pc.con.scan_int(operand);
    result = step(pc.statics, operand);
  }
  return result;
}

}  // namespace

Integer add(ProgramStatics& statics, Integer n) {
  statics.running_sum = wrap16(statics.running_sum + n);
  return statics.running_sum;
}

Integer mul(ProgramStatics& statics, Integer a) {
  statics.running_product = wrap16(statics.running_product * a);
  return statics.running_product;
}

Integer sub(Pc& pc) {
  pc.con.printf("                        Enter two number for subtraction...\n");
  Integer first = read_int_or_zero(pc.con);
  Integer second = read_int_or_zero(pc.con);
  return wrap16(first - second);
}

void addition(Pc& pc) {
  pc.con.printf("\n");
  pc.con.clrscr();
  pc.con.printf("                     Enter no of operands for addition\n");
  Integer result = fold_operands(pc, add, pc.statics.running_sum);
  pc.con.printf("                     The addition result is %d", {result});
}

void subtraction(Pc& pc) {
  pc.con.clrscr();
  pc.con.printf("\n");
  Integer result = sub(pc);
  pc.con.printf("                     The subtraction result is %d", {result});
}

void multiplication(Pc& pc) {
  pc.con.clrscr();
  pc.con.printf("\n");
  pc.con.printf("                     Enter no of operands for multiplication\n");
  Integer result = fold_operands(pc, mul, pc.statics.running_product);
  pc.con.printf("                     The multiplication result is %d", {result});
}

void division(Pc& pc) {
  pc.con.clrscr();
  pc.con.printf("\n");
  pc.con.printf("                     Enter two values for division\n");
  Integer dividend = read_int_or_zero(pc.con);
  Integer divisor = read_int_or_zero(pc.con);
  Integer quotient = divide(dividend, divisor);
  pc.con.printf("                     The division result is %d", {quotient});
}

}  // namespace mathsol
