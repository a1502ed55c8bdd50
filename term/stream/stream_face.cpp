#include "term/stream/stream_face.h"

#include <unistd.h>

#include "console/console.h"
#include "console/stream_input.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"

namespace mathsol {

namespace {

/// Ends the process at an exit or abort: the stream face has nothing to give
/// back, so the run is spared the unwinding to the top.
class EndAtOnce : public StopListener {
 public:
  explicit EndAtOnce(OutputDevice& out) : out_(out) {}
  void stopping(const Stop& stop) override { ::_exit(report_stop(stop, out_)); }

 private:
  OutputDevice& out_;
};

}  // namespace

int run_stream_face(const std::filesystem::path& drive_c, const Program& program) {
  FdSource in_bytes(0);
  FdSink out_bytes(1);
  FdSink err_bytes(2);
  StreamInput input(in_bytes, &out_bytes);
  StreamOutput output(out_bytes, err_bytes);
  Console con(input, output);
  EndAtOnce end(output);
  con.set_stop_listener(&end);
  graphics::Graphics gfx(drive_c);
  return report_stop(program(con, gfx), output);
}

}  // namespace mathsol
