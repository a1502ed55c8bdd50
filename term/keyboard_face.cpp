#include "term/keyboard_face.h"

#include "console/stream_output.h"
#include "face/io/fd_io.h"
#include "term/keyboard_run.h"

namespace mathsol {

int run_keyboard_face(const std::filesystem::path& drive_c, const Program& program,
                      Descriptors fds) {
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  StreamOutput output(out_bytes, err_bytes);
  // What was printed is sent on before each wait; nothing of the graphics is shown.
  return run_on_keyboard(drive_c, program, fds, {output, [&out_bytes] { out_bytes.flush(); }});
}

}  // namespace mathsol
