#pragma once
// Going round the menus in constant memory.
//
// The program navigates by calling a menu again, never returning. Nothing ever
// follows a nested call of main, so "call main anew" returns up to the top, which
// runs main again: the menus' loops hand Next::kRestartMain back to their callers,
// each of which returns it at once. A menu that calls itself anew runs the next
// turn of a loop in the same activation. The screens and outcomes stay those of
// the calls. Only the stops travel as exceptions.

#include <string_view>

#include "console/console.h"

namespace mathsol {

/// Where the program goes after a menu's loop returns: on from its caller, or
/// back to the top to run main anew ("call main anew": the running sum and
/// product, the pending input and the display mode stay as they are).
enum class [[nodiscard]] Next{kGoOn, kRestartMain};

/// The yes key of every question: y or Y.
constexpr bool is_yes_key(int key) { return key == 'y' || key == 'Y'; }

/// Prints question, then reads one key; true on the yes key. (Written into its
/// callers, where the question is most often a constant: its copy is then a few
/// moves, and the key is taken where it lies.)
[[gnu::always_inline]] inline bool ask_yes(Console& con, FormatText question) {
  con.printf(question);
  return is_yes_key(con.getch());
}

/// The two questions asked after a menu's item, in that menu's wording.
struct ReturnPrompts {
  FormatText back_to_previous;  ///< the whole text, its leading line end included
  FormatText back_to_main;
  bool abort_when_declined = false;  ///< no at both ends through abort, not exit(1)
};

/// The wording of main and of every sub-menu that has none of its own.
inline constexpr ReturnPrompts kReturnPrompts = {
    "\n              <<<||| BACK TO PREVIOUS PRESS Y/N|||>>>\n",
    "              <<<|| BACK TO MAIN MENU PRESS Y/N\n",
};

/// No at both of the prompts: ends the program (exit(1), or abort where the
/// prompts say so).
[[noreturn]] void end_after_prompts(Console& con, const ReturnPrompts& prompts);

/// Asks back-to-previous: kGoOn on yes. Otherwise asks back-to-main, where yes is
/// kRestartMain and no ends the program (end_after_prompts).
[[gnu::always_inline]] inline Next ask_return_prompts(Console& con, const ReturnPrompts& prompts) {
  if (ask_yes(con, prompts.back_to_previous)) return Next::kGoOn;
  if (ask_yes(con, prompts.back_to_main)) return Next::kRestartMain;
  end_after_prompts(con, prompts);
}

}  // namespace mathsol
