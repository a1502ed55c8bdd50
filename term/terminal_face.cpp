#include "term/terminal_face.h"

#include <cstdlib>
#include <optional>
#include <string>

#include "console/console.h"
#include "console/stop.h"
#include "console/stream_output.h"
#include "graphics/graphics.h"
#include "term/io/fd_io.h"
#include "term/keys/terminal_keyboard.h"
#include "term/picture/picture_kind.h"
#include "term/screen/display.h"
#include "term/screen/terminal_output.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_session.h"
#include "term/stream/stream_face.h"

namespace mathsol {

namespace {

/// How long the terminal has to answer the device-attributes query.
constexpr int kAttributesTimeoutMs = 200;

const char* environment(const char* name) { return std::getenv(name); }

PictureKind picture_kind(TerminalKeyboard& keyboard) {
  if (auto kind = picture_kind_from_environment(environment)) return *kind;
  return choose_picture_kind(environment, keyboard.ask_device_attributes(kAttributesTimeoutMs));
}

/// How the program ended: a stop, or an ending signal.
struct Ending {
  std::optional<Stop> stop;
  int signo = 0;
};

Ending run_in_terminal(TerminalSession& session, SignalWatch& signals,
                       const std::filesystem::path& drive_c, const Program& program,
                       std::string& errors) {
  TextScreen screen;
  TerminalOutput output(screen);
  graphics::Graphics gfx(drive_c);
  Display display(session, screen, gfx);
  TerminalKeyboard keyboard(session, signals, display, screen);
  Console con(keyboard, output);
  Ending ending;
  try {
    display.set_picture_kind(picture_kind(keyboard));
    gfx.set_observer(&display);
    ending.stop = program(con, gfx);
  } catch (const TerminalSignal& s) {
    ending.signo = s.signo;
  }
  gfx.set_observer(nullptr);
  errors = output.errors();
  return ending;
}

void write_stderr(const std::string& text) {
  FdSink err(2, FdSink::OnError::kDrop);
  err.write(text);
}

}  // namespace

int run_terminal_face(const std::filesystem::path& drive_c, const Program& program) {
  SignalWatch signals(&TerminalSession::emergency_restore);
  std::string why;
  auto session = TerminalSession::open(0, 1, &why);
  if (!session) {
    signals.uninstall();
    write_stderr("mathsol: " + why + "; running without screen control\n");
    return run_stream_face(drive_c, program);
  }
  std::string errors;
  Ending ending;
  try {
    ending = run_in_terminal(*session, signals, drive_c, program, errors);
  } catch (...) {
    // A fault of the program itself: the terminal back first, then it goes on up.
    session->restore();
    signals.uninstall();
    throw;
  }
  session->restore();
  write_stderr(errors);
  if (ending.signo) {
    signals.uninstall();
    SignalWatch::die_of(ending.signo);
  }
  FdSink out_bytes(1);
  FdSink err_bytes(2, FdSink::OnError::kDrop);
  StreamOutput out(out_bytes, err_bytes);
  try {
    return report_stop(*ending.stop, out);
  } catch (const WriteError& e) {
    return report_write_error(e);
  }
}

}  // namespace mathsol
