#include "term/plain/plain_face.h"

#include "face/io/fd_io.h"
#include "term/keyboard_run.h"
#include "term/plain/plain_output.h"
#include "term/session/glyph_range.h"

namespace mathsol {

int run_plain_face(const std::filesystem::path& drive_c, const Program& program,
                   const std::string& notice, Descriptors fds) {
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  if (!notice.empty()) {
    err_bytes.write(notice);
    err_bytes.flush();
  }
  FdSink out_bytes(fds.out);
  PlainOutput output(out_bytes, err_bytes, users_locale_is_utf8());
  // Before a wait the plain screen is flushed, the frame's texts and all.
  return run_on_keyboard(drive_c, program, fds, {output, [&output] { output.flush(); }, &output});
}

}  // namespace mathsol
