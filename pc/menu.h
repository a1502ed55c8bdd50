#pragma once
// A sub-menu as a table: its screen, its items and what follows a choice. Every
// sub-menu of the program is one Menu run by run_menu.

#include <span>
#include <string_view>

#include "console/numbers.h"
#include "pc/navigation.h"
#include "pc/pc.h"

namespace mathsol {

/// One item: the number that chooses it, its line on the screen (nullptr for a
/// choice that the screen does not show) and its routine.
struct MenuItem {
  Integer choice;
  const char* line;
  void (*run)(Pc&);
};

/// A sub-menu: what it shows, its items, and what follows a choice.
struct Menu {
  std::string_view head = {};              ///< printed after the clear screen, before the items
  std::span<const MenuItem> items = {};    ///< in the order of their lines
  std::string_view foot = {};              ///< printed after the item lines
  std::string_view selected = {};          ///< printed with a choice other than 0 ("%d"), if any
  std::string_view wrong_choice = {};      ///< printed for a choice that has no item
  const ReturnPrompts* prompts = nullptr;  ///< asked after an item; none: the menu returns
  bool wrong_choice_prompts = false;       ///< a wrong choice is followed by the prompts too
};

/// Shows the menu, reads the choice and runs its item. Choice 0 (also typed as
/// 00) shows the second title screen and ends the program through exit(1). Yes
/// at back-to-previous shows the menu again; it returns where it asks no prompts.
void run_menu(Pc& pc, const Menu& menu);

}  // namespace mathsol
