#pragma once
// The calculation menu.

#include "pc/pc.h"

namespace mathsol {

/// The calculation menu: shows it, runs the chosen item and its return prompts.
/// Yes at back-to-previous shows it again; it returns after a wrong choice.
void cal(Pc& pc);

}  // namespace mathsol
