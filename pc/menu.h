#pragma once
// A sub-menu as a table: its screen, its items and what follows a choice. Every
// sub-menu of the program is one Menu run by run_menu.

#include <cstddef>
#include <span>
#include <string_view>

#include "console/numbers.h"
#include "pc/navigation.h"
#include "pc/number_input.h"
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
  FormatText selected = {};                ///< printed with a choice other than 0 ("%d"), if any
  FormatText wrong_choice = {};            ///< printed for a choice that has no item
  const ReturnPrompts* prompts = nullptr;  ///< asked after an item; none: the menu returns
  bool wrong_choice_prompts = false;       ///< a wrong choice is followed by the prompts too
};

/// A menu's screen as one text (head, the item lines, foot), joined when the
/// program is compiled: shown with one printf, it is what printing its pieces one
/// by one shows, and far quicker. No piece may hold a "%" (a piece with one does
/// not compile), since a "%" could start a conversion across two pieces.
template <std::size_t N>
struct MenuScreen {
  char text[N] = {};
  constexpr FormatText view() const { return std::string_view(text, N); }
};

/// The length of the menu's joined screen.
consteval std::size_t screen_length(const Menu& menu) {
  std::size_t length = menu.head.size() + menu.foot.size();
  for (const MenuItem& item : menu.items)
    if (item.line) length += std::string_view(item.line).size();
  return length;
}

template <std::size_t N>
consteval MenuScreen<N> join_screen(const Menu& menu) {
  MenuScreen<N> screen;
  std::size_t at = 0;
  auto put = [&](std::string_view piece) {
    if (piece.find('%') != std::string_view::npos) throw "a menu's text holds a %";
    for (char c : piece) screen.text[at++] = c;
  };
  put(menu.head);
  for (const MenuItem& item : menu.items)
    if (item.line) put(item.line);
  put(menu.foot);
  return screen;
}

/// The joined screen of the menu M.
template <const Menu& M>
inline constexpr auto kMenuScreen = join_screen<screen_length(M)>(M);

/// The item of a choice, or nullptr for a choice that has none.
constexpr const MenuItem* item_of(const Menu& menu, Integer choice) {
  for (const MenuItem& item : menu.items)
    if (item.choice == choice) return &item;
  return nullptr;
}

/// Choice 0: shows the second title screen and ends the program through exit(1).
[[noreturn]] void end_at_choice_zero(Pc& pc);

/// Shows the menu (screen is its joined screen), reads the choice and runs its
/// item. Choice 0 (also typed as 00) ends the program (end_at_choice_zero). Yes
/// at back-to-previous shows the menu again. It returns kGoOn where it asks no
/// prompts, and kRestartMain after yes at back-to-main.
[[gnu::always_inline]] inline Next run_menu_turns(Pc& pc, const Menu& menu, FormatText screen) {
  auto& con = pc.con;
  // Each turn is one showing of the menu; yes at back-to-previous is the next turn.
  for (;;) {
    con.clrscr();
    con.printf(screen);
    Integer choice = read_int_or_zero(con);
    if (choice == 0) end_at_choice_zero(pc);
    if (!menu.selected.text().empty()) con.printf(menu.selected, {choice});
    const MenuItem* item = item_of(menu, choice);
    if (item)
      item->run(pc);
    else
      con.printf(menu.wrong_choice);
    if (menu.prompts == nullptr || (!item && !menu.wrong_choice_prompts)) return Next::kGoOn;
    if (ask_return_prompts(con, *menu.prompts) == Next::kRestartMain) return Next::kRestartMain;
  }
}

/// run_menu_turns of any menu: one copy for all of them.
Next run_any_menu(Pc& pc, const Menu& menu, FormatText screen);

/// run_menu_turns of the menu M, with its screen joined when the program is
/// compiled. Where the faces lend their rooms each menu has a copy of its own, in
/// which its texts are constants and are copied by a few moves (the menus' turns
/// are the program's most common road); elsewhere (the web page, which must stay
/// small) they share one.
template <const Menu& M>
Next run_menu(Pc& pc) {
  constexpr FormatText screen = kMenuScreen<M>.view();
  if constexpr (kFacesLendRooms)
    return run_menu_turns(pc, M, screen);
  else
    return run_any_menu(pc, M, screen);
}

}  // namespace mathsol
