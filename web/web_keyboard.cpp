/*
 * Hands out queued keys, waiting until one comes or none can.
 */
#include "web/web_keyboard.h"

namespace mathsol::web {

int WebKeyboard::next_key() {
  while (keys_.empty()) {
    if (before_wait_) before_wait_();
    if (!waiter_.wait(keys_)) return kNoKey;
  }
  return keys_.pop();
}

}  // namespace mathsol::web
