#pragma once
// The linked-list menu.

#include "shell/pc.h"

namespace mathsol {

/// The linked-list menu: shows it, runs the chosen item and its return prompts.
void linkedlist(Pc& pc);

}  // namespace mathsol
