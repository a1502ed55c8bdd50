#pragma once
// The keyboard of the web face: keys for getch and typed lines for formatted
// input, from the page's key queue. Whenever the queue is empty the face's
// before-wait hook runs (the page shows the screen) and the waiter is asked for
// a key (in the page it gives the event loop back meanwhile). Lines
// are typed with the PC's line editor (console/line_reader.h), echoed into the
// text screen; a key the editor refuses sounds the bell. When no key can come,
// read_key gives kNoKey and read_line what was typed so far.

#include <string>

#include "console/before_wait.h"
#include "console/devices.h"
#include "console/line_reader.h"
#include "console/text_screen.h"
#include "web/key_queue.h"
#include "web/key_waiter.h"

namespace mathsol::web {

class WebKeyboard : public InputDevice, private KeySource, private LineEcho {
 public:
  /// before_wait runs each time the queue is found empty, before the waiter is asked.
  WebKeyboard(KeyQueue& keys, KeyWaiter& waiter, TextScreen& screen, BeforeWait before_wait = {})
      : keys_(keys),
        waiter_(waiter),
        before_wait_(std::move(before_wait)),
        lines_(*this, screen, *this) {}

  int read_key() override { return next_key(); }
  bool read_line(std::string& line) override { return lines_.read_line(line); }

 private:
  int next_key() override;
  void refused() override { waiter_.bell(); }

  KeyQueue& keys_;
  KeyWaiter& waiter_;
  BeforeWait before_wait_;
  LineReader lines_;
};

}  // namespace mathsol::web
