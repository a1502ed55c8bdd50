// mathsol-terminal: the faces for a user at a terminal, started by mathsol when
// standard input is a terminal. With standard output a terminal too, the terminal
// face runs: the PC's screen and keyboard in the terminal; on a terminal that
// cannot address its cursor (TERM dumb or unset), the plain face: lines in order
// (term/terminal_type.h says which gets which). Otherwise the keyboard
// is the terminal face's (the keyboard face) and the output is the stream face's:
// read as a plain stream, the terminal's own line editing would hold each key
// until Enter, and that Enter would then come as the next key. Started on
// something that is not a terminal, it runs the stream face as mathsol does.

#include <unistd.h>

#include <cstdlib>

#include "app/program_place.h"
#include "face/stream/stream_face.h"
#include "shell/shell.h"
#include "term/keyboard_face.h"
#include "term/plain/plain_face.h"
#include "term/terminal_face.h"
#include "term/terminal_type.h"

int main() {
  const mathsol::Program program = mathsol::run_mathsol;
  if (!::isatty(0)) return mathsol::run_stream_face(mathsol::drive_c(), program);
  if (::isatty(1)) {
    auto type = mathsol::terminal_type(std::getenv("TERM"));
    if (type.full_screen)
      return mathsol::run_terminal_face(mathsol::drive_c(), program, type.entry);
    return mathsol::run_plain_face(mathsol::drive_c(), program, type.notice);
  }
  return mathsol::run_keyboard_face(mathsol::drive_c(), program);
}
