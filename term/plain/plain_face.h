#pragma once
// The plain face: standard input and output a terminal that cannot address its
// cursor (TERM dumb or unset, an editor's shell buffer, an unknown terminal
// type). Everything the program shows is written as lines in order
// (term/plain/plain_output.h), the title screens' texts included; keys come one
// at a time where the terminal passes them so, with lines typed on the PC's line
// editor and echoed as plain text (term/keys/plain_echo_keyboard.h). Whatever ends the
// program, the terminal's modes are given back (term/guarded_run.h).

#include <filesystem>
#include <string>

#include "face/io/descriptors.h"
#include "face/program.h"

namespace mathsol {

/// Runs program on the descriptors fds (0, 1 and 2 by default); returns the exit
/// status, or dies of an ending signal with the terminal given back. notice,
/// when not empty, is written to standard error first. Off a terminal, the
/// stream face runs. drive_c is the folder that the DOS drive "c:" stands for.
int run_plain_face(const std::filesystem::path& drive_c, const Program& program,
                   const std::string& notice = {}, Descriptors fds = {});

}  // namespace mathsol
