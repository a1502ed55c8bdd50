#include "term/stream/stream_face.h"

#include "console/stream_console.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"

namespace mathsol {

int run_stream_face(const std::filesystem::path& drive_c, const Program& program) {
  FdSource in_bytes(0);
  FdSink out_bytes(1);
  FdSink err_bytes(2);
  StreamConsole stream(in_bytes, out_bytes, err_bytes);
  graphics::Graphics gfx(drive_c);
  return stream.report(program(stream.console(), gfx));
}

}  // namespace mathsol
