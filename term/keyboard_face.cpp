#include "term/keyboard_face.h"

#include <optional>
#include <string>

#include "console/console.h"
#include "console/stop.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"
#include "term/keys/tty_keyboard.h"
#include "term/session/keyboard_session.h"
#include "term/session/signal_watch.h"
#include "term/stream/stream_face.h"

namespace mathsol {

namespace {

/// How the program ended: a stop, or an ending signal.
struct Ending {
  std::optional<Stop> stop;
  int signo = 0;
};

Ending run_on_keyboard(KeyboardSession& session, SignalWatch& signals, StreamOutput& output,
                       ByteSink& out_bytes, const std::filesystem::path& drive_c,
                       const Program& program) {
  TtyKeyboard keyboard(session, signals, &out_bytes);
  Console con(keyboard, output);
  graphics::Graphics gfx(drive_c);
  Ending ending;
  try {
    ending.stop = program(con, gfx);
  } catch (const TerminalSignal& s) {
    ending.signo = s.signo;
  }
  return ending;
}

}  // namespace

int run_keyboard_face(const std::filesystem::path& drive_c, const Program& program) {
  SignalWatch signals(&KeyboardSession::emergency_restore);
  auto session = KeyboardSession::open(0, nullptr);
  if (!session) {
    signals.uninstall();
    return run_stream_face(drive_c, program);
  }
  FdSink out_bytes(1);
  FdSink err_bytes(2, FdSink::OnError::kDrop);
  StreamOutput output(out_bytes, err_bytes);
  Ending ending;
  try {
    ending = run_on_keyboard(*session, signals, output, out_bytes, drive_c, program);
  } catch (const WriteError& e) {
    session->restore();
    signals.uninstall();
    return report_write_error(e);
  } catch (...) {
    // A fault of the program itself: the terminal back first, then it goes on up.
    session->restore();
    signals.uninstall();
    throw;
  }
  session->restore();
  if (ending.signo) {
    // What was printed before the signal is the program's output as far as it got.
    try {
      out_bytes.flush();
    } catch (const WriteError&) {
      // The process ends by the signal all the same.
    }
    signals.uninstall();
    SignalWatch::die_of(ending.signo);
  }
  signals.uninstall();
  try {
    return report_stop(*ending.stop, output);
  } catch (const WriteError& e) {
    return report_write_error(e);
  }
}

}  // namespace mathsol
