/*
 * Holds the menu loop's shared copy and the ending for choice 0.
 */
#include "pc/menu.h"

#include "pc/title_screens.h"

namespace mathsol {

void end_at_choice_zero(Pc& pc) {
  name(pc);
  pc.con.exit(1);
}

Next run_any_menu(Pc& pc, const Menu& menu, FormatText screen) {
  return run_menu_turns(pc, menu, screen);
}

}  // namespace mathsol
