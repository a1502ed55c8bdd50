#pragma once
// One line for formatted input typed on the PC's line editor
// (console/line_editor.h): keys one at a time from a key source until Enter,
// Ctrl-D at the start of the line, or the end of the keys, each echoed into the
// screen model at its cursor. Every face types its lines here; what a face shows
// besides the screen model (a bell, an echo of its own) it is told key by key
// through LineEcho.

#include <string>

#include "console/line_editor.h"
#include "console/text_screen.h"

namespace mathsol {

/// Where a line's keys come from, one at a time.
class KeySource {
 public:
  virtual ~KeySource() = default;
  /// The next key (0..255, or kExtendedKey plus a scan code); kNoKey when no key
  /// can ever come.
  virtual int next_key() = 0;
};

/// What a face shows of a line being typed, besides the screen model.
class LineEcho {
 public:
  virtual ~LineEcho() = default;
  /// The editor took key (or ignored it); the cursor stood at cell cursor_before
  /// (TextScreen::cursor_cell) before it.
  virtual void edited(int /*key*/, int /*cursor_before*/) {}
  /// The editor refused a key (the line is full): the bell.
  virtual void refused() = 0;
  /// Enter ended the line.
  virtual void line_done() {}
  /// Ctrl-D at the start of the line: input has ended.
  virtual void input_ended() {}
};

class LineReader {
 public:
  LineReader(KeySource& keys, TextScreen& screen, LineEcho& echo)
      : keys_(keys), screen_(screen), echo_(echo) {}

  /// Types one line at the screen's cursor and appends it to line, with its "\n"
  /// when Enter ended it. False when input has ended: Ctrl-D at the start of the
  /// line, or the keys ran out before anything was typed (what was typed before
  /// they ran out is appended, and counts as a line).
  bool read_line(std::string& line);

 private:
  KeySource& keys_;
  TextScreen& screen_;
  LineEcho& echo_;
};

}  // namespace mathsol
