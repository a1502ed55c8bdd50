#pragma once
// The keyboard face: standard input a terminal, standard output not one (a pipe,
// a file). The keys come from the terminal as in the terminal face, one at a
// time, with lines typed on the PC's line editor (term/keys/plain_echo_keyboard.h); the
// output is the stream face's, byte for byte (console/stream_output.h).

#include <filesystem>

#include "face/io/descriptors.h"
#include "face/program.h"

namespace mathsol {

/// Runs program on the descriptors fds (0, 1 and 2 by default); returns the exit
/// status, or dies of an ending signal with the terminal given back. Input that
/// is not a terminal gets the stream face. drive_c is the folder that the DOS
/// drive "c:" stands for.
int run_keyboard_face(const std::filesystem::path& drive_c, const Program& program,
                      Descriptors fds = {});

}  // namespace mathsol
