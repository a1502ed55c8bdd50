#pragma once
// The string menu.

#include "pc/navigation.h"
#include "pc/pc.h"

namespace mathsol {

/// The string menu: shows it, runs the chosen item and its return prompts. It
/// returns kGoOn after a wrong choice, kRestartMain after yes at back-to-main.
Next manipulat(Pc& pc);

}  // namespace mathsol
