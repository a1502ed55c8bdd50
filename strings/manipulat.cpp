#include "strings/manipulat.h"

#include "shell/navigation.h"
#include "shell/shell.h"
#include "strings/string_routines.h"

namespace mathsol {

namespace {

struct Item {
  Integer choice;
  void (*run)(Pc&);
};

// 999 is not on the menu, but it runs the change-case notice.
constexpr Item kItems[] = {
    {1, length}, {2, vowel}, {3, chart}, {4, join}, {5, rdisplay}, {6, pelin}, {999, utol},
};

void show_menu(Console& con) {
  con.clrscr();
  con.printf("                           <<<SUB MENU>>>\n\n");
  con.printf("            1. Count length of a string [Without library function strlen();]\n");
  con.printf("            2. Count number of vowels from a string\n");
  con.printf("            3. English Alphabets and their ASCII values\n");
  con.printf("            4. Join or Concatenate two strings\n");
  con.printf("            5. Reverse display of a string\n");
  con.printf("            6. Check whether a word is pelindrome or not\n");
  con.printf("               Press 0 to Main Window\n");
  con.printf("               Press 00 to exit\n\n");
  con.printf("            Enter your choice...[E.g. press 1 to know the length of a string\n");
}

/// The routine of a choice, or nullptr for a choice that has none.
void (*routine_of(Integer choice))(Pc&) {
  for (const Item& item : kItems) {
    if (item.choice == choice) return item.run;
  }
  return nullptr;
}

}  // namespace

void manipulat(Pc& pc) {
  auto& con = pc.con;
  // Each turn is one showing of the menu; yes at back-to-previous is the next turn.
  for (;;) {
    show_menu(con);
    // A choice whose input holds no number (or has ended) is 0, as every number
    // read from input is throughout the program: the title screen, then the end.
    Integer a = 0;
    con.scan_int(a);
    if (a == 0) {  // 0 and 00 alike: "%d" reads both as 0
      name(pc);
      con.exit(1);
    }
    auto routine = routine_of(a);
    if (!routine) {
      con.printf("                         Oops! Wrong choice...");
      return;
    }
    routine(pc);
    // Returns only on yes at back-to-previous; yes at back-to-main restarts main
    // and no at both ends the program.
    if (!menu_return_prompts(con)) return;
  }
}

}  // namespace mathsol
