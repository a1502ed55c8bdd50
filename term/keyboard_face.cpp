#include "term/keyboard_face.h"

#include "console/console.h"
#include "console/stop.h"
#include "console/stream_output.h"
#include "face/io/fd_io.h"
#include "face/stream/stream_face.h"
#include "graphics/graphics.h"
#include "term/guarded_run.h"
#include "term/keys/tty_keyboard.h"
#include "term/screen/glyph_fallback.h"
#include "term/session/keyboard_session.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_modes.h"

namespace mathsol {

namespace {

Stop run_on_keyboard(KeyboardSession& session, SignalWatch& signals, StreamOutput& output,
                     ByteSink& out_bytes, const std::filesystem::path& drive_c,
                     const Program& program) {
  TtyKeyboard keyboard(session, signals, [&out_bytes] { out_bytes.flush(); });
  keyboard.echo_ascii(!users_locale_is_utf8());
  Console con(keyboard, output);
  graphics::Graphics gfx(drive_c);
  return program(con, gfx);
}

}  // namespace

int run_keyboard_face(const std::filesystem::path& drive_c, const Program& program,
                      Descriptors fds) {
  SignalWatch signals(&TerminalModes::emergency_restore);
  auto session = KeyboardSession::open(fds.in, nullptr);
  if (!session) {
    signals.uninstall();
    return run_stream_face(drive_c, program, fds);
  }
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  StreamOutput output(out_bytes, err_bytes);
  Ending ending = run_guarded(
      signals,
      [&] { return run_on_keyboard(*session, signals, output, out_bytes, drive_c, program); },
      [&] { session->restore(); });
  return tell_ending(ending, signals, output, fds.err);
}

}  // namespace mathsol
