#pragma once
// The console on the stream face's rules over raw bytes: keys and lines from a
// source, the screen and the error stream to two sinks. The stream face builds
// it on file descriptors, tests and fuzz targets on memory.

#include "console/console.h"
#include "console/devices.h"
#include "console/stop.h"
#include "console/stream_input.h"
#include "console/stream_output.h"

namespace mathsol {

class StreamConsole {
 public:
  /// Everything written to out is flushed before the console waits for input.
  StreamConsole(ByteSource& in, ByteSink& out, ByteSink& err)
      : input_(in, [&out] { out.flush(); }), output_(out, err), con_(input_, output_) {}
  StreamConsole(const StreamConsole&) = delete;
  StreamConsole& operator=(const StreamConsole&) = delete;

  Console& console() { return con_; }
  /// Writes the stop's texts as the stream face ends with them; returns the exit status.
  int report(const Stop& stop) { return report_stop(stop, output_); }

 private:
  StreamInput input_;
  StreamOutput output_;
  Console con_;
};

}  // namespace mathsol
