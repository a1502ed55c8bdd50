#pragma once
// The calculation menu.

#include "pc/navigation.h"
#include "pc/pc.h"

namespace mathsol {

/// The calculation menu: shows it, runs the chosen item and its return prompts.
/// Yes at back-to-previous shows it again; it returns kGoOn after a wrong choice,
/// kRestartMain after yes at back-to-main.
Next cal(Pc& pc);

}  // namespace mathsol
