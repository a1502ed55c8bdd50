#pragma once
// The ways the program ends. A stop is thrown where it happens and caught at the
// top, where the face writes its texts and the process exits with its status;
// no routine ends the process itself.

#include <exception>
#include <string_view>

#include "console/devices.h"

namespace mathsol {

enum class StopKind {
  kExit,           ///< exit(status): every ordinary end.
  kAbort,          ///< abort(): "Abnormal program termination", status 3.
  kDivideError,    ///< Integer division by 0, or -32768 / -1.
  kFloatOverflow,  ///< A Real too large to store.
  kGraphicsStop,   ///< A drawing operation while graphics mode was not entered.
};

class Stop : public std::exception {
 public:
  explicit Stop(StopKind kind, int status = 1) : kind_(kind), status_(status) {}

  StopKind kind() const { return kind_; }
  /// The process exit status this stop ends with.
  int status() const;
  /// What goes to standard output as the program ends (only the graphics stop has any).
  std::string_view stdout_text() const;
  /// What goes to standard error as the program ends.
  std::string_view stderr_text() const;
  const char* what() const noexcept override;

 private:
  StopKind kind_;
  int status_;  // used by kExit only
};

/// Told of an exit or abort where it happens, before its stop is thrown. A face
/// with nothing to undo may end the process right there, which spares the run the
/// unwinding (the pipe program does, through the stream face); when stopping
/// returns, the stop is thrown.
class StopListener {
 public:
  virtual ~StopListener() = default;
  virtual void stopping(const Stop& stop) = 0;
};

/// Writes the stop's texts to the output (standard output first, then standard
/// error), flushes it and returns the exit status.
int report_stop(const Stop& stop, OutputDevice& out);

}  // namespace mathsol
