#pragma once
// The keys the page has sent and the program has not read yet, in order: PC keys
// as an InputDevice gives them (0..255, or kExtendedKey plus a scan code). The
// queue holds at most kCapacity keys, as the PC's keyboard buffer held a few:
// the page hands pasted text over a batch at a time, well under that, so a key
// past it is one that no page should send, and it is dropped.

#include <cstddef>
#include <deque>

namespace mathsol::web {

class KeyQueue {
 public:
  static constexpr std::size_t kCapacity = 1 << 17;

  /// Adds a PC key; values that are no PC key, and keys past kCapacity, are dropped.
  void push_key(int key);
  /// Adds the CP437 byte of a typed or pasted character; one the PC's character
  /// set has no glyph for comes as '?', as the terminal face gives it.
  void push_char(char32_t code_point);

  bool empty() const { return keys_.empty(); }
  std::size_t size() const { return keys_.size(); }
  /// Takes the oldest key; the queue must not be empty.
  int pop();

 private:
  std::deque<int> keys_;
};

}  // namespace mathsol::web
