#pragma once
// The keyboard of the web face: keys for getch and typed lines for formatted
// input, from the page's key queue. Whenever the queue is empty the waiter is
// asked for a key (in the page it gives the event loop back meanwhile). Lines
// are typed with the PC's line editor (console/line_editor.h), echoed into the
// text screen; a key the editor refuses sounds the bell. When no key can come,
// read_key gives kNoKey and read_line what was typed so far.

#include <string>

#include "console/devices.h"
#include "console/text_screen.h"
#include "web/key_queue.h"
#include "web/key_waiter.h"

namespace mathsol::web {

class WebKeyboard : public InputDevice {
 public:
  WebKeyboard(KeyQueue& keys, KeyWaiter& waiter, TextScreen& screen)
      : keys_(keys), waiter_(waiter), screen_(screen) {}

  int read_key() override;
  bool read_line(std::string& line) override;

 private:
  KeyQueue& keys_;
  KeyWaiter& waiter_;
  TextScreen& screen_;
};

}  // namespace mathsol::web
