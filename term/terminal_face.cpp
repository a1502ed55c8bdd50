#include "term/terminal_face.h"

#include <csignal>
#include <cstdlib>
#include <string>

#include "console/console.h"
#include "console/screen_output.h"
#include "console/stop.h"
#include "console/stream_output.h"
#include "face/graphics_shown.h"
#include "face/io/fd_io.h"
#include "face/io/write_all.h"
#include "graphics/graphics.h"
#include "term/guarded_run.h"
#include "term/keys/screen_keyboard.h"
#include "term/picture/picture_kind.h"
#include "term/plain/plain_face.h"
#include "term/screen/display.h"
#include "term/screen/screen_text.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_modes.h"
#include "term/session/terminal_session.h"

namespace mathsol {

namespace {

/// How long the terminal has to answer the device-attributes query.
constexpr int kAttributesTimeoutMs = 200;

const char* environment(const char* name) { return std::getenv(name); }

/// The kind of picture the terminal shows, and for sixel the largest it takes.
void choose_pictures(ScreenKeyboard& keyboard, Display& display) {
  if (auto kind = picture_kind_from_environment(environment))
    return display.set_picture_kind(*kind);
  auto attributes = keyboard.ask_device_attributes(kAttributesTimeoutMs);
  PictureKind kind = choose_picture_kind(environment, attributes);
  display.set_picture_kind(kind);
  // A terminal that left the first query unanswered is not kept waiting on a second.
  if (kind == PictureKind::kSixel && attributes)
    display.set_sixel_limit(
        keyboard.ask_sixel_limit(kAttributesTimeoutMs).value_or(kAssumedSixelLimit));
}

Stop run_in_terminal(TerminalSession& session, SignalWatch& signals, TextScreen& screen,
                     ScreenOutput& output, graphics::Graphics& gfx, const Program& program) {
  Display display(session, screen, gfx);
  ScreenKeyboard keyboard(session, signals, display, screen);
  Console con(keyboard, output);
  choose_pictures(keyboard, display);
  GraphicsShown shown(gfx, display);
  return program(con, gfx);
}

/// What stays on the terminal's normal screen after the end, as the PC's last
/// screen stayed on its console: the text screen's rows, or in graphics mode the
/// frame's texts. Not after Ctrl-C: a user who interrupts wants the shell back
/// at once, as any program gives it.
std::string last_screen(const Ending& ending, const TextScreen& screen,
                        const graphics::Graphics& gfx, GlyphRange glyphs) {
  if (const auto* signal = std::get_if<EndingSignal>(&ending); signal && signal->signo == SIGINT)
    return {};
  bool utf8 = glyphs != GlyphRange::kAscii;
  return gfx.active() ? frame_lines(gfx.texts(), utf8) : screen_lines(screen, utf8);
}

}  // namespace

int run_terminal_face(const std::filesystem::path& drive_c, const Program& program,
                      const std::string& entry, Descriptors fds) {
  SignalWatch signals(&TerminalModes::emergency_restore, &TerminalModes::rearm_after_stop);
  std::string why;
  auto session = TerminalSession::open(fds.in, fds.out, entry, &why);
  if (!session) {
    signals.uninstall();
    return run_plain_face(drive_c, program,
                          "mathsol: " + why + "; running without screen control\n", fds);
  }
  TextScreen screen;
  ScreenOutput output(screen);
  graphics::Graphics gfx(drive_c);
  Ending ending = run_guarded(
      signals, [&] { return run_in_terminal(*session, signals, screen, output, gfx, program); },
      [&] { session->restore(); });
  // The last screen, then what the program wrote to its error stream, stay
  // readable after the terminal is back. A terminal gone (a hang-up) takes none.
  FdSink out_bytes(fds.out);
  FdSink err_bytes(fds.err, FdSink::OnError::kDrop);
  write_all(fds.out, last_screen(ending, screen, gfx, session->glyphs()));
  StreamOutput told(out_bytes, err_bytes);
  told.write_error(output.errors());
  return tell_ending(ending, signals, told, fds.err);
}

}  // namespace mathsol
