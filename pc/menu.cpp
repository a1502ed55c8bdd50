#include "pc/menu.h"

#include "pc/title_screens.h"

namespace mathsol {

void end_at_choice_zero(Pc& pc) {
  name(pc);
  pc.con.exit(1);
}

}  // namespace mathsol
