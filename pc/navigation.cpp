/*
 * Ends the run once both return prompts are declined.
 */
#include "pc/navigation.h"

namespace mathsol {

void end_after_prompts(Console& con, const ReturnPrompts& prompts) {
  if (prompts.abort_when_declined) con.abort();
  con.exit(1);
}

}  // namespace mathsol
