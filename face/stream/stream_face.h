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

/// Ends the process with an exit status, at once.
using EndProcess = void (*)(int status);

/// Runs program on the descriptors fds (0, 1 and 2 by default); returns the exit
/// status. drive_c is the folder that the DOS drive "c:" stands for. With
/// end_at_stop, an exit or abort is told where it happens and end_at_stop is
/// handed its status there: a process with nothing else to undo is spared the
/// unwinding to the top.
int run_stream_face(const std::filesystem::path& drive_c, const Program& program,
                    Descriptors fds = {}, EndProcess end_at_stop = nullptr);

}  // namespace mathsol
