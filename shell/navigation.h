#pragma once
// Going round the menus in constant memory.
//
// The program navigates by calling a menu again, never returning. Nothing ever
// follows a nested call of main, so "call main anew" unwinds to the top and runs
// main again (restart_main); a menu that calls itself anew runs the next turn of
// a loop in the same activation. The screens and outcomes stay those of the calls.

#include "console/console.h"
#include "shell/pc.h"

namespace mathsol {

/// Thrown by restart_main and caught by run_program, which runs main anew.
struct RestartMain {};

/// "Call main anew": the running sum and product, the pending input and the
/// display mode stay as they are.
[[noreturn]] void restart_main();

/// The yes key of every question: y or Y.
constexpr bool is_yes_key(int key) { return key == 'y' || key == 'Y'; }

/// "\n", the back-to-previous prompt, then one key; true on the yes key.
bool ask_back_to_previous(Console& con);
/// The back-to-main prompt, then one key; true on the yes key.
bool ask_back_to_main(Console& con);

/// A sub-menu's return prompts after one of its items: true when the menu is to be
/// shown again (yes at back-to-previous); yes at back-to-main restarts main, and
/// no at both ends the program through exit(1).
bool menu_return_prompts(Console& con);

}  // namespace mathsol
