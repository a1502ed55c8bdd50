/*
 * Maps the kind of a stop to its exit status and texts; report_stop then writes those texts to an
 * output device and hands the status back to its caller.
 */
#include "console/stop.h"

namespace mathsol {

int Stop::status() const {
  switch (kind_) {
    case StopKind::kExit:
      return status_;
    case StopKind::kAbort:
    case StopKind::kDivideError:
    case StopKind::kFloatOverflow:
      return 3;
    case StopKind::kGraphicsStop:
      return 255;
  }
  // Reached only by a value outside the enumeration, since every kind returns above.
  return 1;
}

// The view is of a string literal, so it outlives the stop.
std::string_view Stop::stdout_text() const {
  if (kind_ == StopKind::kGraphicsStop)
    return "\nBGI Error: Graphics not initialized (use 'initgraph')\n\n";
  return {};
}

std::string_view Stop::stderr_text() const {
  switch (kind_) {
    case StopKind::kAbort:
      return "Abnormal program termination\n";
    case StopKind::kDivideError:
      return "Divide error\n";
    case StopKind::kFloatOverflow:
      return "Floating point error: Overflow.\nAbnormal program termination\n";
    case StopKind::kExit:
    case StopKind::kGraphicsStop:
      break;
  }
  return {};
}

// An empty reason gives an empty note, which report_stop skips.
std::string Stop::note_line(const std::string& why) {
  return why.empty() ? std::string() : "mathsol: " + why + "\n";
}

const char* Stop::what() const noexcept {
  switch (kind_) {
    case StopKind::kExit:
      return "exit";
    case StopKind::kAbort:
      return "abort";
    case StopKind::kDivideError:
      return "divide error";
    case StopKind::kFloatOverflow:
      return "floating-point overflow";
    case StopKind::kGraphicsStop:
      return "graphics not initialized";
  }
  return "stop";
}

int report_stop(const Stop& stop, OutputDevice& out) {
  if (!stop.stdout_text().empty()) out.write(stop.stdout_text());
  // Flushed before the error text, so that standard output's part comes first even where the
  // device buffers it.
  out.flush();
  if (!stop.stderr_text().empty()) out.write_error(stop.stderr_text());
  if (!stop.note().empty()) out.write_error(stop.note());
  out.flush();
  return stop.status();
}

}  // namespace mathsol
