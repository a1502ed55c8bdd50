/*
 * Wires the machine together; members are built in declaration order, so keys_ exists before
 * keyboard_ refers to it.
 */
#include "web/web_machine.h"

namespace mathsol::web {

WebMachine::WebMachine(const std::filesystem::path& drive_c, KeyWaiter& waiter,
                       BeforeWait before_wait)
    : TextModeScreen(screen_),
      output_(screen_),
      keyboard_(keys_, waiter, screen_, std::move(before_wait)),
      con_(keyboard_, output_),
      gfx_(drive_c) {}

}  // namespace mathsol::web
