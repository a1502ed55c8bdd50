#pragma once
// The keyboard of the terminal face: keys for getch and typed lines for
// formatted input, from the terminal's bytes through the key decoder.
//
// Before each wait for a byte the display is brought up to date. A lone ESC
// waits for the escape delay (50 ms) before it counts as Escape. Lines are typed
// with the PC's line editor (console/line_editor.h), echoed into the text screen;
// a key the editor refuses sounds the bell. When the terminal is gone (end of
// file, a read error after a hang-up) no key can come: read_key gives kNoKey,
// and read_line what was typed so far. An ending signal throws EndingSignal
// from the wait; a resize or a continue repaints, once the size has held for
// 100 ms (a storm of resizes gets one repaint, and one picture, at its end).

#include <chrono>
#include <optional>
#include <string>
#include <vector>

#include "console/devices.h"
#include "console/line_reader.h"
#include "console/text_screen.h"
#include "term/keys/key_reader.h"
#include "term/picture/picture_fit.h"
#include "term/screen/display.h"
#include "term/session/signal_watch.h"
#include "term/session/terminal_session.h"

namespace mathsol {

class ScreenKeyboard : public InputDevice, private LineEcho {
 public:
  ScreenKeyboard(TerminalSession& session, SignalWatch& signals, Display& display,
                 TextScreen& screen);

  int read_key() override;
  bool read_line(std::string& line) override { return lines_.read_line(line); }

  /// Asks the terminal for its device attributes (ESC [ c) and waits at most
  /// timeout_ms for the answer; keys typed meanwhile are kept for the program.
  std::optional<std::vector<int>> ask_device_attributes(int timeout_ms);
  /// Asks the terminal for the largest sixel picture it takes (XTSMGRAPHICS:
  /// ESC [ ? 2 ; 1 S, then ESC [ c, whose answer comes after the first one's,
  /// if any) and waits at most timeout_ms; nullopt when it does not tell.
  std::optional<PictureLimit> ask_sixel_limit(int timeout_ms);

 private:
  using Clock = std::chrono::steady_clock;
  /// How long a new size must hold before the terminal is drawn anew at it.
  static constexpr std::chrono::milliseconds kResizeSettle{100};

  /// Throws EndingSignal for an ending signal; notes a resize or a continue.
  void look_at_signals();
  /// Brings the display up to date, at the new size once a resize has settled.
  void before_wait();
  /// A key the line editor refused sounds the bell; the rest of the echo is the screen's.
  void refused() override { display_.beep(); }

  TerminalSession& session_;
  SignalWatch& signals_;
  Display& display_;
  std::optional<Clock::time_point> resized_at_;  // the last resize not yet drawn
  KeyReader keys_;  // the display is brought up to date before every wait
  LineReader lines_;
};

}  // namespace mathsol
