#pragma once
// The PC console's line editor: how a line for formatted input is typed on the
// screen. Keys come one at a time (start, then feed for each key, then finish);
// each is echoed into the 80x25 screen model at the cursor.
//
//   printable key   stored and shown at the cursor (bytes 128..255 as their glyphs)
//   Backspace (8)   erases the last character, never past the start of the line;
//                   Left does the same, as it did on the PC
//   Enter (13, 10)  ends the line: the cursor goes to the next line, "\n" ends the text
//   Tab (9)         stored; shown as blanks up to the next tab stop
//   Escape (27)     erases the whole line typed so far
//   Ctrl-Z (26)     stored, shown as ^Z; formatted input ends at it (see FormattedInput)
//   Ctrl-D (4)      at the start of the line: shown as ^D, and input ends (no line);
//                   later in a line a character like any other control key
//   other controls  stored, shown as ^ and a letter (Ctrl-A as ^A)
//   extended keys   (cursor and function keys but Left) ignored
// A line holds at most kMaxLineLength (511) characters; further keys are
// refused and the caller sounds the bell.

#include <cstdint>
#include <string>
#include <vector>

#include "console/devices.h"
#include "console/text_screen.h"

namespace mathsol {

class LineEditor {
 public:
  /// What a key did.
  enum class Step {
    kEditing,  ///< the line goes on
    kRefused,  ///< the key was not taken (the line is full): sound the bell
    kDone,     ///< Enter ended the line
    kEnded,    ///< Ctrl-D at the start of the line: no line, input has ended
  };

  explicit LineEditor(TextScreen& screen) : screen_(screen) {}

  /// Begins a new, empty line at the screen's cursor.
  void start();
  /// One key, as an InputDevice gives it (0..255, or kExtendedKey plus a scan code).
  Step feed(int key);
  /// The line's characters, with "\n" when Enter ended it; empty after kEnded.
  std::string finish();

 private:
  void insert(unsigned char c);
  void erase_last();
  void erase_all();
  /// Moves the cursor back over the cells of one echoed character and blanks them.
  void unecho(int cells);

  TextScreen& screen_;
  std::string line_;
  std::vector<std::uint8_t> cells_;  // how many screen cells each character's echo took
  bool done_ = false;
};

}  // namespace mathsol
