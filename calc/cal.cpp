#include "calc/cal.h"

#include <array>
#include <string_view>

#include "calc/arithmetic.h"
#include "calc/array_sort.h"
#include "calc/interest.h"
#include "calc/matrix.h"
#include "calc/number_checks.h"
#include "shell/navigation.h"
#include "shell/shell.h"

namespace mathsol {

namespace {

struct Item {
  std::string_view line;  ///< the item's menu line
  void (*run)(Pc&);
};

// Lines 1 to 9 have one more leading space than 10 to 17, so that the points
// after the numbers stand in one column.
constexpr std::array<Item, 17> kItems = {{
    {"               1. For Addition\n", addition},
    {"               2. For Subtraction\n", subtraction},
    {"               3. For Multiplication\n", multiplication},
    {"               4. For Division\n", division},
    {"               5. For Simple Interest\n", si},
    {"               6. For Compound Interest\n", ci},
    {"               7. For Area of a Triange\n", tri},
    {"               8. For Area of a Circle\n", cir},
    {"               9. For Circumferance of a circle\n", circum},
    {"              10. For Surface Area of a cylinder\n", cylin},
    {"              11. For Multipliction table\n", mtable},
    {"              12. Check a digit Armstrong or not\n", arms},
    {"              13. Displaying Fibbonaccy series to 100\n", fibbo},
    {"              14. Sorting Array elements\n", arraysort},
    {"              15. Matrix multiplication\n", matmult},
    {"              16. Check for number prime or not\n", prime},
    {"              17. Transpose of a matrix\n", trans},
}};

void show_menu(Console& con) {
  con.clrscr();
  con.printf("            ***************CALCULATION***************\n");
  con.printf("                    *******  SUB MENU*******\n");
  con.printf("               Press \n");
  // Unrolled, so that each line is a known text and printf has nothing to look for.
#pragma GCC unroll 17
  for (const Item& item : kItems) con.printf(item.line);
  // The blank after this line end begins the next line.
  con.printf("                  Press 0 to Main Window\n ");
  con.printf("                  Press 00 to exit\n");
  con.printf("            Enter your choice..[E.g. Say 5 for Simple Interest]\n");
}

}  // namespace

void cal(Pc& pc) {
  auto& con = pc.con;
  // Each turn is one showing of the menu; yes at back-to-previous is the next turn.
  for (;;) {
    show_menu(con);
    // A choice that the input does not hold as a number counts as 0: the second
    // title screen, then the end, as for a typed 0.
    Integer choice = 0;
    con.scan_int(choice);
    if (choice == 0) {
      name(pc);
      con.exit(1);
    }
    con.printf("            you have selected %d\n", {choice});
    if (choice < 1 || choice > static_cast<Integer>(kItems.size())) {
      con.printf("                     Wrong choice!");
      return;
    }
    kItems[choice - 1].run(pc);
    // Returns only on yes at back-to-previous; yes at back-to-main restarts main
    // and no at both ends the program.
    if (!menu_return_prompts(con)) return;
  }
}

}  // namespace mathsol
