#pragma once
// The number-base menu.

#include "shell/pc.h"

namespace mathsol {

/// The number-base menu: shows it, runs the chosen item and its return prompts.
void bit(Pc& pc);

}  // namespace mathsol
