// mathsol: picks the face for the standard streams and runs the program.
//
// When standard input is not a terminal (pipes, files), the stream face runs,
// whose every byte is fixed: the input's bytes are the keys and standard output
// gets exactly what the program prints; also when standard output is a terminal
// (a script's pipe), so that the program's bytes are shown as they are.
//
// When standard input is a terminal, a user is typing: the program is handed to
// mathsol-terminal (libexec/mathsol/), which runs the terminal face when standard output
// is a terminal too, the keyboard face otherwise (mathsol | tee log, mathsol >
// log). The terminal code and its libraries stand in that program only, so that
// a script's run of this one starts without them. It is sought beside mathsol's
// own tree first, then in the tree mathsol was built for (app/program_place.h).
// When neither can be started, mathsol says so on standard error, naming each
// place tried, and ends with status 127, as a shell does for a command it
// cannot run.

#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstring>
#include <string>

#include "app/command_line.h"
#include "app/program_place.h"
#include "face/stream/stream_face.h"
#include "shell/shell.h"

namespace {

/// Ends the stream face's process at an exit or abort, its stop told: nothing is
/// left to undo, so the run is spared the unwinding to the top.
[[noreturn]] void end_at_once(int status) { ::_exit(status); }

int hand_to_terminal_program() {
  std::string complaint = "mathsol: cannot run ";
  const char* before = "";
  for (const auto& program : mathsol::terminal_programs()) {
    std::string path = program.string();
    char* argv[] = {path.data(), nullptr};
    ::execv(path.c_str(), argv);
    complaint += before + path + ": " + std::strerror(errno);
    before = "; nor ";
  }
  complaint += "\n";
  ssize_t ignored = ::write(2, complaint.data(), complaint.size());
  (void)ignored;
  return 127;
}

}  // namespace

int main(int argc, char** argv) {
  // Past a file-size limit a write fails with EFBIG and is told as a write
  // error, rather than the process dying by SIGXFSZ with its output cut. The
  // terminal program started below inherits this.
  ::signal(SIGXFSZ, SIG_IGN);
  if (argc > 1)
    if (auto status = mathsol::answer_command_line({argv + 1, argv + argc})) return *status;
  if (::isatty(0)) return hand_to_terminal_program();
  return mathsol::run_stream_face(mathsol::drive_c(), mathsol::run_mathsol, {}, &end_at_once);
}
