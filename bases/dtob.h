#pragma once
// Decimal to binary.

#include "pc/pc.h"

namespace mathsol {

/// Reads a decimal Integer and prints "  %c" for each binary digit, most
/// significant first, after one leading 0; 0 or a negative number prints the
/// single digit 0. No line end follows the digits.
void dtob(Pc& pc);

}  // namespace mathsol
