#pragma once
// The keyboard of the web face: keys for getch and typed lines for formatted
// input, from the page's key queue. Whenever the queue is empty the waiter is
// asked for a key (in the page it gives the event loop back meanwhile). Lines
// are typed with the PC's line editor (console/line_reader.h), echoed into the
// text screen; a key the editor refuses sounds the bell. When no key can come,
// read_key gives kNoKey and read_line what was typed so far.

#include <string>

#include "console/devices.h"
#include "console/line_reader.h"
#include "console/text_screen.h"
#include "web/key_queue.h"
#include "web/key_waiter.h"

namespace mathsol::web {

class WebKeyboard : public InputDevice, private KeySource, private LineEcho {
 public:
  WebKeyboard(KeyQueue& keys, KeyWaiter& waiter, TextScreen& screen)
      : keys_(keys), waiter_(waiter), lines_(*this, screen, *this) {}

  int read_key() override { return next_key(); }
  bool read_line(std::string& line) override { return lines_.read_line(line); }

 private:
  int next_key() override;
  void refused() override { waiter_.bell(); }

  KeyQueue& keys_;
  KeyWaiter& waiter_;
  LineReader lines_;
};

}  // namespace mathsol::web
