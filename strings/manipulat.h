#pragma once
// The string menu.

#include "pc/pc.h"

namespace mathsol {

/// The string menu: shows it, runs the chosen item and its return prompts.
void manipulat(Pc& pc);

}  // namespace mathsol
