#include "term/guarded_run.h"

namespace mathsol {

Ending run_guarded(SignalWatch& signals, const std::function<Stop()>& program,
                   const std::function<void()>& give_back) {
  Ending ending = EndingSignal{};
  try {
    ending = program();
  } catch (const Stop& stop) {
    ending = stop;
  } catch (const EndingSignal& s) {
    ending = s;
  } catch (const WriteError& e) {
    ending = e;
  } catch (const ReadError& e) {
    ending = e;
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
  if (const auto* signal = std::get_if<EndingSignal>(&ending)) {
    // What was printed before the signal is the program's output as far as it got.
    try {
      out.flush();
    } catch (const WriteError&) {
      // The process ends by the signal all the same.
    }
    signals.uninstall();
    SignalWatch::die_of(signal->signo);
  }
  signals.uninstall();
  return tell_ending(
      ending, [&out](const Stop& stop) { return report_stop(stop, out); }, err_fd);
}

}  // namespace mathsol
