/*
 * Runs a program with its console on descriptors 0, 1 and 2 and turns its outcome into the
 * returned int.
 */
#include "term/stream/stream_face.h"

#include "console/console.h"
#include "console/stream_input.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"

namespace mathsol {

int run_stream_face(const std::filesystem::path& drive_c, const Program& program) {
  FdSource in_bytes(0);
  FdSink out_bytes(1);
  FdSink err_bytes(2, FdSink::OnError::kDrop);
  StreamInput input(in_bytes, &out_bytes);
  StreamOutput output(out_bytes, err_bytes);
  Console con(input, output);
  graphics::Graphics gfx(drive_c);
  try {
    // The program finishes before report_stop is entered; a WriteError from either is caught
    // below.
    return report_stop(program(con, gfx), output);
  } catch (const WriteError& e) {
    // Standard output will take nothing more: the run is over.
    return report_write_error(e);
  }
}

}  // namespace mathsol
