/*
 * Reads five Integers into one array, sorts it in place and prints it, then sorts the same array
 * the other way and prints it again.
 */
#include "calc/array_sort.h"

#include <utility>

#include "pc/number_input.h"

namespace mathsol {

namespace {

void print_elements(Console& con, const FiveNumbers& a) {
  for (Integer element : a) con.printf(" %d", {element});
}

}  // namespace

void exchange_sort(FiveNumbers& a, bool ascending) {
  // Once the loop over j ends, a[i] holds its final value. Ascending, 3 1 2 becomes 1 3 2 at i = 0
  // and 1 2 3 at i = 1.
  for (size_t i = 0; i < a.size(); ++i)
    for (size_t j = i + 1; j < a.size(); ++j) {
      bool out_of_order = ascending ? a[i] > a[j] : a[i] < a[j];
      if (out_of_order) std::swap(a[i], a[j]);
    }
}

void arraysort(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("            <<<Sorting Array elements ascending & descending order>>>\n\n");
  con.printf("Input 5 digits in the array randomly->\n");
  FiveNumbers a{};
  for (Integer& element : a) element = read_int_or_zero(con);
  exchange_sort(a, true);
  con.printf("After sorting in ascending order the array elements are->\n");
  print_elements(con, a);
  exchange_sort(a, false);
  con.printf("\n\n");
  con.printf("After sorting in descending order the array elements are->\n");
  print_elements(con, a);
  con.printf("\n");
}

}  // namespace mathsol
