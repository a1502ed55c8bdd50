/*
 * Keeps key codes first in, first out; characters pass through push_key too, under the same
 * limits.
 */
#include "web/key_queue.h"

#include "console/cp437.h"
#include "console/devices.h"

namespace mathsol::web {

void KeyQueue::push_key(int key) {
  bool byte = key >= 0 && key <= 255;
  // kExtendedKey alone is refused: the scan code must be 1 to 255.
  bool extended = key > kExtendedKey && key <= kExtendedKey + 255;
  if ((byte || extended) && keys_.size() < kCapacity) keys_.push_back(key);
}

void KeyQueue::push_char(char32_t code_point) {
  int byte = unicode_to_cp437(code_point);
  push_key(byte >= 0 ? byte : '?');
}

int KeyQueue::pop() {
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

}  // namespace mathsol::web
