#include "pc/menu.h"

#include "pc/number_input.h"
#include "pc/title_screens.h"

namespace mathsol {

namespace {

/// The item of a choice, or nullptr for a choice that has none.
const MenuItem* item_of(const Menu& menu, Integer choice) {
  for (const MenuItem& item : menu.items) {
    if (item.choice == choice) return &item;
  }
  return nullptr;
}

}  // namespace

Next run_menu(Pc& pc, const Menu& menu, FormatText screen) {
  auto& con = pc.con;
  // Each turn is one showing of the menu; yes at back-to-previous is the next turn.
  for (;;) {
    con.clrscr();
    con.printf(screen);
    Integer choice = read_int_or_zero(con);
    if (choice == 0) {
      name(pc);
      con.exit(1);
    }
    if (!menu.selected.text().empty()) con.printf(menu.selected, {choice});
    const MenuItem* item = item_of(menu, choice);
    if (item)
      item->run(pc);
    else
      con.printf(menu.wrong_choice);
    if (!menu.prompts || !(item || menu.wrong_choice_prompts)) return Next::kGoOn;
    if (ask_return_prompts(con, *menu.prompts) == Next::kRestartMain) return Next::kRestartMain;
  }
}

}  // namespace mathsol
