#pragma once
// Start-up and the main menu: the top of the program, above the sub-menus.

#include "console/stop.h"
#include "pc/pc.h"

namespace mathsol {

/// The program: the first title screen, the second (name), the start question, the
/// main menu and its dispatch. It returns only to start over (a yes that calls main
/// anew); every other end is a Stop.
void main(Pc& pc);
/// Prints the main menu and returns the character read as the choice; "1" ends the
/// program through exit(1).
char caselist(Pc& pc);

/// Runs main, and main anew at every restart, until the program stops; returns how.
Stop run_program(Pc& pc);
/// The program as a face is handed it: run_program on a machine of con and gfx.
Stop run_mathsol(Console& con, graphics::Graphics& gfx);

}  // namespace mathsol
