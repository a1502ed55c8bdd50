/*
 * Describes the calculation menu as compile-time data and hands it to the shared menu runner. Each
 * row of the item table ties a choice number to its screen line and to the routine that carries it
 * out. The number is also written inside the line's text, so a renumbered item needs both changed.
 * The result of the run goes back to the caller as a Next.
 */
#include "calc/cal.h"

#include "calc/arithmetic.h"
#include "calc/array_sort.h"
#include "calc/interest.h"
#include "calc/matrix.h"
#include "calc/number_checks.h"
#include "pc/menu.h"

namespace mathsol {

namespace {

// Lines 1 to 9 have one more leading space than 10 to 17, so that the points
// after the numbers stand in one column.
constexpr MenuItem kItems[] = {
    {1, "               1. For Addition\n", addition},
    {2, "               2. For Subtraction\n", subtraction},
    {3, "               3. For Multiplication\n", multiplication},
    {4, "               4. For Division\n", division},
    {5, "               5. For Simple Interest\n", si},
    {6, "               6. For Compound Interest\n", ci},
    {7, "               7. For Area of a Triange\n", tri},
    {8, "               8. For Area of a Circle\n", cir},
    {9, "               9. For Circumferance of a circle\n", circum},
    {10, "              10. For Surface Area of a cylinder\n", cylin},
    {11, "              11. For Multipliction table\n", mtable},
    {12, "              12. Check a digit Armstrong or not\n", arms},
    {13, "              13. Displaying Fibbonaccy series to 100\n", fibbo},
    {14, "              14. Sorting Array elements\n", arraysort},
    {15, "              15. Matrix multiplication\n", matmult},
    {16, "              16. Check for number prime or not\n", prime},
    {17, "              17. Transpose of a matrix\n", trans},
};

// Neither the 0 nor the 00 offered in the foot has a row in kItems, so no routine in the table
// stands for them.
constexpr Menu kMenu = {
    .head =
        "            ***************CALCULATION***************\n"
        "                    *******  SUB MENU*******\n"
        "               Press \n",
    .items = kItems,
    // The blank after the first line end begins the next line.
    .foot =
        "                  Press 0 to Main Window\n "
        "                  Press 00 to exit\n"
        "            Enter your choice..[E.g. Say 5 for Simple Interest]\n",
    .selected = "            you have selected %d\n",
    .wrong_choice = "                     Wrong choice!",
    .prompts = &kReturnPrompts,
};

}  // namespace

// kMenu is a template argument, so run_menu is instantiated for this one menu.
Next cal(Pc& pc) { return run_menu<kMenu>(pc); }

}  // namespace mathsol
