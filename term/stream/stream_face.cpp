#include "term/stream/stream_face.h"

#include "console/console.h"
#include "console/stream_input.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"

namespace mathsol {

int run_stream_face(const std::filesystem::path& drive_c, const Program& program, Descriptors fds) {
  FdSource in_bytes(fds.in);
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err);
  StreamInput input(in_bytes, &out_bytes);
  StreamOutput output(out_bytes, err_bytes);
  Console con(input, output);
  graphics::Graphics gfx(drive_c);
  return report_stop(program(con, gfx), output);
}

}  // namespace mathsol
