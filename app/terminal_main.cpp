// mathsol-terminal: the faces for a user at a terminal, started by mathsol when
// standard input is a terminal. With standard output a terminal too, the terminal
// face runs: the PC's screen and keyboard in the terminal. Otherwise the keyboard
// is the terminal face's (the keyboard face) and the output is the stream face's:
// read as a plain stream, the terminal's own line editing would hold each key
// until Enter, and that Enter would then come as the next key. Started on
// something that is not a terminal, it runs the stream face as mathsol does.

#include <unistd.h>

#include "app/program_place.h"
#include "shell/shell.h"
#include "term/keyboard_face.h"
#include "term/stream/stream_face.h"
#include "term/terminal_face.h"

int main() {
  const mathsol::Program program = mathsol::run_mathsol;
  if (!::isatty(0)) return mathsol::run_stream_face(mathsol::drive_c(), program);
  if (::isatty(1)) return mathsol::run_terminal_face(mathsol::drive_c(), program);
  return mathsol::run_keyboard_face(mathsol::drive_c(), program);
}
