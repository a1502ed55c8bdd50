/*
 * Turns an ending into an exit status, testing the other alternatives first so that only a Stop is
 * left for std::get.
 */
#include "face/ending.h"

namespace mathsol {

int tell_ending(const Ending& ending, const StopReport& report, int err_fd) {
  // Signal 2 gives 130.
  if (const auto* signal = std::get_if<EndingSignal>(&ending)) return 128 + signal->signo;
  if (const auto* error = std::get_if<WriteError>(&ending))
    return report_write_error(*error, err_fd);
  if (const auto* error = std::get_if<ReadError>(&ending)) return report_read_error(*error, err_fd);
  try {
    return report(std::get<Stop>(ending));
  } catch (const WriteError& e) {
    return report_write_error(e, err_fd);
  }
}

}  // namespace mathsol
