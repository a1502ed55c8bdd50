#include "face/stream/stream_face.h"

#include <unistd.h>

#include "console/stream_console.h"
#include "face/io/fd_io.h"
#include "graphics/graphics.h"

namespace mathsol {

namespace {

/// Ends the process at an exit or abort: the stream face has nothing to give
/// back, so the run is spared the unwinding to the top.
class EndAtOnce : public StopListener {
 public:
  explicit EndAtOnce(StreamConsole& stream) : stream_(stream) {}
  void stopping(const Stop& stop) override { ::_exit(stream_.report(stop)); }

 private:
  StreamConsole& stream_;
};

}  // namespace

int run_stream_face(const std::filesystem::path& drive_c, const Program& program, Descriptors fds) {
  FdSource in_bytes(fds.in);
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  StreamConsole stream(in_bytes, out_bytes, err_bytes);
  EndAtOnce end(stream);
  stream.console().set_stop_listener(&end);
  graphics::Graphics gfx(drive_c);
  try {
    return stream.report(program(stream.console(), gfx));
  } catch (const WriteError& e) {
    // Standard output takes nothing more: the run is over.
    return report_write_error(e, fds.err);
  }
}

}  // namespace mathsol
