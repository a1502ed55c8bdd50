#pragma once
// The ways the program ends. A stop is thrown where it happens and caught at the
// top, where the face writes its texts and the process exits with its status;
// no routine ends the process itself.

#include <exception>
#include <string>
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
  /// A stop with a line of its own for standard error after its texts, saying
  /// why it came ("mathsol: " and why; empty: none).
  Stop(StopKind kind, std::string why) : kind_(kind), status_(1), note_(note_line(why)) {}

  StopKind kind() const { return kind_; }
  /// The process exit status this stop ends with.
  int status() const;
  /// What goes to standard output as the program ends (only the graphics stop has any).
  std::string_view stdout_text() const;
  /// What goes to standard error as the program ends.
  std::string_view stderr_text() const;
  /// Why it came, as a line for standard error after stderr_text; "" when not told.
  std::string_view note() const { return note_; }
  const char* what() const noexcept override;

 private:
  static std::string note_line(const std::string& why);

  StopKind kind_;
  int status_;        // used by kExit only
  std::string note_;  // "mathsol: <why>\n", or ""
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
/// error, then its note), flushes it and returns the exit status.
int report_stop(const Stop& stop, OutputDevice& out);

}  // namespace mathsol
