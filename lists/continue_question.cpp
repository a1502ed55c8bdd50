#include "lists/continue_question.h"

#include "pc/navigation.h"

namespace mathsol {

bool ask_to_continue(Console& con, FormatText question) {
  con.printf(question);
  // Only what is pending before the answer goes: whatever follows the answer on
  // its line stays for the element read that comes next ("y5" continues with 5).
  con.flush_input();
  char answer = 0;
  if (!con.scan_char(answer)) return false;  // the input has ended: no more elements
  return is_yes_key(static_cast<unsigned char>(answer));
}

}  // namespace mathsol
