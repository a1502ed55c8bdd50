#pragma once
// How a face that has taken a terminal over runs the program and ends: the
// terminal given back whatever ends the program, then the end told.
//
//   a stop                  its texts written and its exit status returned
//   an ending signal        (EndingSignal from the key reader) what was printed
//                           flushed, then the process ends by that signal
//   a write error           (standard output cannot be written) "mathsol: write
//                           error: <reason>" on standard error, status 2
//   a read error            (the terminal cannot be read, EIO after a hang-up
//                           with no SIGHUP) "mathsol: read error: <reason>", 2
//   any other exception     a fault of the program: it goes on up, after the
//                           terminal and the signal handlers are given back

#include <functional>

#include "console/devices.h"
#include "console/stop.h"
#include "face/ending.h"
#include "term/session/signal_watch.h"

namespace mathsol {

/// Runs program, then gives the terminal back with give_back; when program
/// throws anything but a stop, EndingSignal, WriteError or ReadError, gives it back, puts
/// the signal handlers back and rethrows.
Ending run_guarded(SignalWatch& signals, const std::function<Stop()>& program,
                   const std::function<void()>& give_back);

/// Tells the end on out, once the terminal is back, and puts the signal handlers
/// back: returns the stop's exit status, or ends the process by the signal. A
/// write error is told on err_fd.
int tell_ending(const Ending& ending, SignalWatch& signals, OutputDevice& out, int err_fd = 2);

}  // namespace mathsol
