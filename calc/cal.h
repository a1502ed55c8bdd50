#pragma once
// The calculation menu.

#include "shell/pc.h"

namespace mathsol {

/// The calculation menu: shows it, runs the chosen item and its return prompts.
void cal(Pc& pc);

}  // namespace mathsol
