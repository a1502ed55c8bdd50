#include "term/guarded_run.h"

namespace mathsol {

Ending run_guarded(SignalWatch& signals, const std::function<Stop()>& program,
                   const std::function<void()>& give_back) {
  Ending ending;
  try {
    ending.stop = program();
  } catch (const TerminalSignal& s) {
    ending.signo = s.signo;
  } catch (const WriteError& e) {
    ending.write_error = e;
  } catch (...) {
    // A fault of the program itself: the terminal back first, then it goes on up.
    give_back();
    signals.uninstall();
    throw;
  }
  give_back();
  return ending;
}

int tell_ending(const Ending& ending, SignalWatch& signals, OutputDevice& out, int err_fd) {
  if (ending.signo) {
    // What was printed before the signal is the program's output as far as it got.
    try {
      out.flush();
    } catch (const WriteError&) {
      // The process ends by the signal all the same.
    }
    signals.uninstall();
    SignalWatch::die_of(ending.signo);
  }
  signals.uninstall();
  if (ending.write_error) return report_write_error(*ending.write_error, err_fd);
  try {
    return report_stop(*ending.stop, out);
  } catch (const WriteError& e) {
    return report_write_error(e, err_fd);
  }
}

}  // namespace mathsol
