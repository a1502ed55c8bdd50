#pragma once
// Binary to decimal.

#include "pc/pc.h"

namespace mathsol {

/// Reads an Integer whose decimal digits stand for binary digits and prints its
/// value: each decimal digit weighted by 2 to the power of its place (digits above
/// 1 are weighted too, so 12 gives 4). 0 or a negative number gives 0. No line end.
void btod(Pc& pc);

}  // namespace mathsol
