#include "face/stream/stream_face.h"

#include "console/stream_console.h"
#include "face/ending.h"
#include "face/io/fd_io.h"
#include "graphics/graphics.h"

namespace mathsol {

namespace {

/// Hands the status of an exit or abort, told where it happens, to whoever
/// ends the process there.
class EndAtStop : public StopListener {
 public:
  EndAtStop(StreamConsole& stream, EndProcess end) : stream_(stream), end_(end) {}
  void stopping(const Stop& stop) override { end_(stream_.report(stop)); }

 private:
  StreamConsole& stream_;
  EndProcess end_;
};

Ending run_on(StreamConsole& stream, const std::filesystem::path& drive_c, const Program& program) {
  // Nothing shows the frame on a stream: what is drawn need not be kept.
  graphics::Graphics gfx(drive_c, graphics::Viewing::kNeverLooked);
  try {
    return program(stream.console(), gfx);
  } catch (const Stop& stop) {
    return stop;
  } catch (const WriteError& e) {
    // Standard output takes nothing more: the run is over.
    return e;
  } catch (const ReadError& e) {
    return e;
  }
}

}  // namespace

int run_stream_face(const std::filesystem::path& drive_c, const Program& program, Descriptors fds,
                    EndProcess end_at_stop) {
  FdSource in_bytes(fds.in);
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  StreamConsole stream(in_bytes, out_bytes, err_bytes);
  EndAtStop end(stream, end_at_stop);
  if (end_at_stop) stream.console().set_stop_listener(&end);
  Ending ending = run_on(stream, drive_c, program);
  return tell_ending(
      ending, [&](const Stop& stop) { return stream.report(stop); }, fds.err);
}

}  // namespace mathsol
