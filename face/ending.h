#pragma once
// How a run of the program ended, as every face sees it, and how that end is
// told once the face has given back what it took:
//
//   a stop            its texts written (console/stop.h) and its exit status
//   an ending signal  thrown where the program waits (Ctrl-C, a hang-up); the
//                     face that watches signals ends the process by it
//   a write error     standard output cannot be written (a full disk, a closed
//                     descriptor): "mathsol: write error: <reason>" on standard
//                     error, status 2
//   a read error      standard input cannot be read (EIO after a hang-up, a
//                     directory): "mathsol: read error: <reason>", status 2; the
//                     end of the input is no error but the ordinary end

#include <functional>
#include <variant>

#include "console/stop.h"
#include "face/io/fd_io.h"

namespace mathsol {

/// Thrown where the program waits for a key when an ending signal has come.
struct EndingSignal {
  int signo = 0;
};

using Ending = std::variant<Stop, EndingSignal, WriteError, ReadError>;

/// Writes the texts of a stop and returns its exit status.
using StopReport = std::function<int(const Stop&)>;

/// Tells ending and returns the exit status: a stop through report (a write
/// error on the way told instead), a write error on err_fd. An ending signal
/// that reaches here (a face that does not die of it) gives the status a shell
/// would show, 128 plus its number.
int tell_ending(const Ending& ending, const StopReport& report, int err_fd = 2);

}  // namespace mathsol
