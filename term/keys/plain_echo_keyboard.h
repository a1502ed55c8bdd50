#pragma once
// The keyboard of the faces that take only a terminal's keyboard (the keyboard
// face, the plain face; term/keyboard_run.h): keys for getch and typed lines for
// formatted input, from the terminal's bytes through the key decoder, as the
// terminal face has them, with the typed lines echoed as plain text.
//
// Before each wait for a byte, the face's before-wait hook runs (what the
// program printed is sent on). A lone ESC waits for the escape delay (50 ms)
// before it counts as Escape. Lines are typed
// with the PC's line editor (console/line_editor.h) on a screen model of their
// own; the echo goes to the terminal (KeyboardSession::echo) as plain text:
// characters as typed (in UTF-8, or ASCII stand-ins where the locale is not UTF-8;
// term/screen/glyph_fallback.h), "\b \b" for each cell erased, "\r\n" for Enter,
// the bell for a key the editor refuses. The echo starts wherever the terminal's
// cursor happens to be. When the terminal is gone (end of file, a read error
// after a hang-up) read_key gives kNoKey, and read_line what was typed so far.
// An ending signal throws EndingSignal from the wait; a continue sets the
// program's modes again.

#include <string>

#include "console/before_wait.h"
#include "console/devices.h"
#include "console/line_reader.h"
#include "console/text_screen.h"
#include "term/keys/key_reader.h"
#include "term/session/keyboard_session.h"
#include "term/session/signal_watch.h"

namespace mathsol {

class PlainEchoKeyboard : public InputDevice, private LineEcho {
 public:
  /// before_wait runs before every wait for a key.
  PlainEchoKeyboard(KeyboardSession& session, SignalWatch& signals, BeforeWait before_wait);

  /// Echo in ASCII stand-ins (a locale that is not UTF-8) instead of UTF-8.
  void echo_ascii(bool on) { echo_ascii_ = on; }

  int read_key() override { return keys_.next_key(); }
  bool read_line(std::string& line) override;

 private:
  /// Throws EndingSignal for an ending signal; the modes again after a continue.
  void look_at_signals();
  /// Echoes what one key did to the line's screen model, from the cursor at before.
  void edited(int key, int before) override;
  void refused() override { session_.echo("\a"); }
  void line_done() override { session_.echo("\r\n"); }
  void input_ended() override { session_.echo("^D\r\n"); }

  KeyboardSession& session_;
  SignalWatch& signals_;
  KeyReader keys_;
  bool echo_ascii_ = false;
  TextScreen screen_;  // where the line editor echoes; only its cursor and cells are read
  LineReader lines_;
};

}  // namespace mathsol
