#include "term/stream/stream_face.h"

#include "console/stream_console.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"

namespace mathsol {

int run_stream_face(const std::filesystem::path& drive_c, const Program& program, Descriptors fds) {
  FdSource in_bytes(fds.in);
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err);
  StreamConsole stream(in_bytes, out_bytes, err_bytes);
  graphics::Graphics gfx(drive_c);
  return stream.report(program(stream.console(), gfx));
}

}  // namespace mathsol
