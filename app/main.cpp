// mathsol: picks the face for the standard streams and runs the program.
//
// When standard input and standard output are both terminals, the terminal face
// runs: the PC's screen and keyboard in the terminal; a terminal that cannot
// address its cursor (TERM dumb or unset) gets the plain face, lines in order
// (term/terminal_type.h says which gets which). In every other case the
// output is the stream face's, whose every byte is fixed: standard output gets
// exactly what the program prints.
//
// Standard input a terminal and standard output not (mathsol | tee log,
// mathsol > log): a user is typing, so the keyboard is the terminal face's (the
// keyboard face). Read as a plain stream, the terminal's own line editing would
// hold each key until Enter, and that Enter would then come as the next key.
//
// Standard output a terminal and standard input not (a script's pipe): the
// stream face whole, so the script's bytes are the keys as ever and the program's
// bytes are shown as they are.

#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "app/command_line.h"
#include "shell/shell.h"
#include "term/keyboard_face.h"
#include "term/plain/plain_face.h"
#include "term/stream/stream_face.h"
#include "term/terminal_face.h"
#include "term/terminal_type.h"

namespace {

// The data files stand in share/mathsol beside the program's bin/ folder, in the
// build tree and in an installed tree alike; "c:" is the folder c/ there.
std::filesystem::path drive_c() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().parent_path() / MATHSOL_DATA_SUBDIR / "c";
  return std::filesystem::path(MATHSOL_INSTALLED_DATA_DIR) / "c";
}

}  // namespace

int main(int argc, char** argv) {
  if (argc > 1)
    if (auto status = mathsol::answer_command_line({argv + 1, argv + argc})) return *status;
  bool keyboard = ::isatty(0);
  bool screen = ::isatty(1);
  const mathsol::Program program = mathsol::run_mathsol;
  if (keyboard && screen) {
    auto type = mathsol::terminal_type(std::getenv("TERM"));
    if (type.full_screen) return mathsol::run_terminal_face(drive_c(), program, type.entry);
    return mathsol::run_plain_face(drive_c(), program, type.notice);
  }
  if (keyboard) return mathsol::run_keyboard_face(drive_c(), program);
  return mathsol::run_stream_face(drive_c(), program);
}
