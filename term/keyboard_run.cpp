/*
 * Runs the program with keys from a terminal and output on the caller's device, or hands over to
 * the stream face when no keyboard session opens. The session is restored before the ending is
 * told.
 */
#include "term/keyboard_run.h"

#include <optional>

#include "console/console.h"
#include "face/stream/stream_face.h"
#include "graphics/graphics.h"
#include "term/guarded_run.h"
#include "term/keys/plain_echo_keyboard.h"
#include "term/session/glyph_range.h"
#include "term/session/keyboard_session.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_modes.h"

namespace mathsol {

namespace {

// The keyboard, console and graphics live only in this call, so they are destroyed, even when the
// program throws, before run_guarded restores the session they work on.
Stop run_in_session(KeyboardSession& session, SignalWatch& signals,
                    const std::filesystem::path& drive_c, const Program& program,
                    const KeyboardFaceScreen& screen) {
  PlainEchoKeyboard keyboard(session, signals, screen.before_wait);
  keyboard.echo_ascii(!users_locale_is_utf8());
  Console con(keyboard, screen.output);
  graphics::Graphics gfx(drive_c);
  std::optional<GraphicsShown> shown;
  if (screen.graphics) shown.emplace(gfx, *screen.graphics);
  return program(con, gfx);
}

}  // namespace

int run_on_keyboard(const std::filesystem::path& drive_c, const Program& program, Descriptors fds,
                    const KeyboardFaceScreen& screen) {
  // Set up before the session opens, so that the restore callbacks are registered before the
  // session takes over the terminal.
  SignalWatch signals(&TerminalModes::emergency_restore, &TerminalModes::rearm_after_stop);
  auto session = KeyboardSession::open(fds.in, nullptr);
  if (!session) {
    signals.uninstall();
    return run_stream_face(drive_c, program, fds);
  }
  Ending ending = run_guarded(
      signals, [&] { return run_in_session(*session, signals, drive_c, program, screen); },
      [&] { session->restore(); });
  return tell_ending(ending, signals, screen.output, fds.err);
}

}  // namespace mathsol
