#pragma once
// The number-base menu.

#include "pc/navigation.h"
#include "pc/pc.h"

namespace mathsol {

/// The number-base menu: shows it and runs the chosen conversion. It asks no
/// return question of its own; main's prompts follow when it returns (kGoOn). Choice 0
/// (also typed as 00) shows the second title screen and ends the program.
Next bit(Pc& pc);

}  // namespace mathsol
