#pragma once
// The stream face: the program on standard input and output that are not
// terminals (pipes, files). Its every byte is fixed by the console's stream
// rules (console/stream_input.h, console/stream_output.h). When standard output
// cannot be written (a full disk, a closed descriptor) the run ends at once with
// "mathsol: write error: <reason>" on standard error and status 2.

#include <filesystem>

#include "face/io/descriptors.h"
#include "face/program.h"

namespace mathsol {

/// Runs program on the descriptors fds (0, 1 and 2 by default); returns the exit
/// status. drive_c is the folder that the DOS drive "c:" stands for.
int run_stream_face(const std::filesystem::path& drive_c, const Program& program,
                    Descriptors fds = {});

}  // namespace mathsol
