#include "lists/linkedlist.h"

#include "lists/queue.h"
#include "lists/stack.h"
#include "shell/navigation.h"
#include "shell/shell.h"

namespace mathsol {

namespace {

void show_menu(Console& con) {
  con.clrscr();
  con.printf("         *******************SUBMENU*******************\n\n");
  con.printf("                  1. Implementation of Stack (LIFO)\n");
  con.printf("\t          2. Implementation of Queue(FIFO)\n");
  con.printf("                      Press 0 to Main Window\n");
  con.printf("                      Press 00 to exit\n\n");
  con.printf("                    Enter your choice..............\n");
}

/// This menu's wording of the back-to-previous prompt ("Y/y"), then one key.
bool back_to_previous(Console& con) {
  con.printf("\n");
  con.printf("              <<<||| BACK TO PREVIOUS PRESS Y/y|||>>>\n");
  return is_yes_key(con.getch());
}

/// This menu's wording of the back-to-main prompt ("Y/y"), then one key.
bool back_to_main(Console& con) {
  con.printf("              <<<|| BACK TO MAIN MENU PRESS Y/y\n");
  return is_yes_key(con.getch());
}

}  // namespace

void linkedlist(Pc& pc) {
  auto& con = pc.con;
  // Each turn is one showing of the menu; yes at back-to-previous is the next turn.
  for (;;) {
    show_menu(con);
    // A choice whose input holds no number (or has ended) is 0, as every number
    // read from input is throughout the program: the title screen, then the end.
    Integer choice = 0;
    con.scan_int(choice);
    if (choice == 0) {  // 0 and 00 alike: "%d" reads both as 0
      name(pc);
      con.exit(1);
    }
    if (choice == 1) {
      stack(pc);
    } else if (choice == 2) {
      queue(pc);
    } else {
      con.printf("Wrong choice\n");
    }
    if (back_to_previous(con)) continue;
    if (back_to_main(con)) restart_main();
    // This menu alone ends abnormally when both prompts are declined.
    con.abort();
  }
}

}  // namespace mathsol
