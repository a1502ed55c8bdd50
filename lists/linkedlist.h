#pragma once
// The linked-list menu.

#include "pc/navigation.h"
#include "pc/pc.h"

namespace mathsol {

/// The linked-list menu: shows it, runs the stack or the queue exercise, then asks
/// with its own wording of the return prompts; yes at back-to-main returns
/// kRestartMain, no at both ends the program
/// through abort. Choice 0 (also typed 00) shows the second title screen and ends
/// the program through exit(1).
Next linkedlist(Pc& pc);

}  // namespace mathsol
