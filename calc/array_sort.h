#pragma once
// Item 14 of the calculation menu: five Integers sorted ascending, then descending.

#include <array>

#include "console/numbers.h"
#include "pc/pc.h"

namespace mathsol {

using FiveNumbers = std::array<Integer, 5>;

/// The exchange sort: for each i, every later element j that stands out of order
/// against element i (greater for ascending, less for descending) is exchanged
/// with it. Equal elements are never exchanged.
void exchange_sort(FiveNumbers& a, bool ascending);

/// Item 14: reads five Integers and prints them in ascending and in descending order.
void arraysort(Pc& pc);

}  // namespace mathsol
