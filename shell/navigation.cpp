/*
 * Asks the return prompts and turns the answers into a return, a restart or an exit.
 */
#include "shell/navigation.h"

namespace mathsol {

void restart_main() { throw RestartMain{}; }

bool ask_back_to_previous(Console& con) {
  con.printf("\n");
  con.printf("              <<<||| BACK TO PREVIOUS PRESS Y/N|||>>>\n");
  return is_yes_key(con.getch());
}

bool ask_back_to_main(Console& con) {
  con.printf("              <<<|| BACK TO MAIN MENU PRESS Y/N\n");
  return is_yes_key(con.getch());
}

bool menu_return_prompts(Console& con) {
  if (ask_back_to_previous(con)) return true;
  // restart_main throws, so the exit below is reached only after two refusals.
  if (ask_back_to_main(con)) restart_main();
  con.exit(1);
}

}  // namespace mathsol
