#pragma once
// Items 1 to 4 of the calculation menu: the four Integer operations, with the
// running sum and the running product that last the whole run.

#include "console/numbers.h"
#include "pc/pc.h"

namespace mathsol {

/// Adds n to the running sum (wrapping) and returns the new running sum.
Integer add(ProgramStatics& statics, Integer n);
/// Multiplies the running product by a (the low 16 bits, signed) and returns it.
Integer mul(ProgramStatics& statics, Integer a);
/// Prints its prompt, reads two Integers and returns the first minus the second.
Integer sub(Pc& pc);

/// Item 1: reads an operand count and the operands, adds each to the running sum.
void addition(Pc& pc);
/// Item 2: the difference of two Integers, through sub.
void subtraction(Pc& pc);
/// Item 3: reads an operand count and the operands, multiplies each into the running product.
void multiplication(Pc& pc);
/// Item 4: the quotient of two Integers; a divisor of 0 or -32768 / -1 is the divide-error stop.
void division(Pc& pc);

}  // namespace mathsol
