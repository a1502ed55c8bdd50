#include "pc/navigation.h"

namespace mathsol {

void restart_main() { throw RestartMain{}; }

bool ask_yes(Console& con, std::string_view question) {
  con.printf(question);
  return is_yes_key(con.getch());
}

void ask_return_prompts(Console& con, const ReturnPrompts& prompts) {
  if (ask_yes(con, prompts.back_to_previous)) return;
  if (ask_yes(con, prompts.back_to_main)) restart_main();
  if (prompts.abort_when_declined) con.abort();
  con.exit(1);
}

}  // namespace mathsol
