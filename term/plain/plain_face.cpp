#include "term/plain/plain_face.h"

#include "console/console.h"
#include "face/io/fd_io.h"
#include "face/stream/stream_face.h"
#include "graphics/graphics.h"
#include "term/guarded_run.h"
#include "term/keys/tty_keyboard.h"
#include "term/plain/plain_output.h"
#include "term/screen/glyph_fallback.h"
#include "term/session/keyboard_session.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_modes.h"

namespace mathsol {

namespace {

/// The graphics layer's texts written as lines while it lives.
class TextsShown {
 public:
  TextsShown(graphics::Graphics& gfx, PlainOutput& output) : gfx_(gfx), output_(output) {
    output_.show_texts_of(&gfx_);
    gfx_.set_observer(&output_);
  }
  ~TextsShown() {
    gfx_.set_observer(nullptr);
    output_.show_texts_of(nullptr);
  }
  TextsShown(const TextsShown&) = delete;
  TextsShown& operator=(const TextsShown&) = delete;

 private:
  graphics::Graphics& gfx_;
  PlainOutput& output_;
};

Stop run_plain(KeyboardSession& session, SignalWatch& signals, PlainOutput& output,
               const std::filesystem::path& drive_c, const Program& program) {
  // Before a wait the plain screen is flushed, the frame's texts and all.
  TtyKeyboard keyboard(session, signals, [&output] { output.flush(); });
  keyboard.echo_ascii(!users_locale_is_utf8());
  Console con(keyboard, output);
  graphics::Graphics gfx(drive_c);
  TextsShown shown(gfx, output);
  return program(con, gfx);
}

}  // namespace

int run_plain_face(const std::filesystem::path& drive_c, const Program& program,
                   const std::string& notice, Descriptors fds) {
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  if (!notice.empty()) {
    err_bytes.write(notice);
    err_bytes.flush();
  }
  SignalWatch signals(&TerminalModes::emergency_restore);
  auto session = KeyboardSession::open(fds.in, nullptr);
  if (!session) {
    signals.uninstall();
    return run_stream_face(drive_c, program, fds);
  }
  FdSink out_bytes(fds.out);
  PlainOutput output(out_bytes, err_bytes, users_locale_is_utf8());
  Ending ending = run_guarded(
      signals, [&] { return run_plain(*session, signals, output, drive_c, program); },
      [&] { session->restore(); });
  return tell_ending(ending, signals, output, fds.err);
}

}  // namespace mathsol
