#include "pc/navigation.h"

namespace mathsol {

bool ask_yes(Console& con, FormatText question) {
  con.printf(question);
  return is_yes_key(con.getch());
}

Next ask_return_prompts(Console& con, const ReturnPrompts& prompts) {
  if (ask_yes(con, prompts.back_to_previous)) return Next::kGoOn;
  if (ask_yes(con, prompts.back_to_main)) return Next::kRestartMain;
  if (prompts.abort_when_declined) con.abort();
  con.exit(1);
}

}  // namespace mathsol
