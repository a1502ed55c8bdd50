#pragma once
// How the web face waits for a key: in the page the event loop is given back
// until a key comes (web/page_face.cpp; the screen was shown just before, by
// the machine's before-wait hook); in a test, a script of keys is fed one at a
// time.

#include "web/key_queue.h"

namespace mathsol::web {

class KeyWaiter {
 public:
  virtual ~KeyWaiter() = default;
  /// Called with keys empty whenever the program waits for a key: returns once
  /// keys holds one, or false when no key can ever come.
  virtual bool wait(KeyQueue& keys) = 0;
  /// A key was refused (a full line): sounds the bell.
  virtual void bell() {}
};

}  // namespace mathsol::web
