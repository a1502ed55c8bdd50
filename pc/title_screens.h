#pragma once
// The two title screens, drawn in graphics mode.

#include "pc/pc.h"

namespace mathsol {

/// The directory of the graphics driver and font files.
inline constexpr const char* kBgiDirectory = "c:\\tc\\bgi";

/// The first title screen: enters graphics mode and draws it; waits for nothing.
void first_title_screen(Pc& pc);
/// The second title screen: shown until a key comes, then back to text mode.
void name(Pc& pc);

}  // namespace mathsol
