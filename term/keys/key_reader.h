#pragma once
// Keys from a terminal: the bytes it sends, through the key decoder. Waits on
// the terminal and on the signal watch's wake pipe at once; a lone ESC waits for
// the escape delay before it counts as Escape. Both keyboards of the faces read
// their keys here.

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

#include "console/before_wait.h"
#include "console/line_reader.h"
#include "term/keys/key_decoder.h"
#include "term/session/signal_watch.h"

namespace mathsol {

class KeyReader : public KeySource {
 public:
  static constexpr int kEscapeDelayMs = 50;

  /// look_at_signals runs before every wait and after an interrupted read (it
  /// throws to end the program); before_wait runs just before a wait for bytes.
  KeyReader(int in_fd, SignalWatch& signals, std::vector<KeySequence> sequences,
            std::function<void()> look_at_signals, BeforeWait before_wait);

  /// The next key; kNoKey when the terminal is gone (end of file). Throws
  /// ReadError when it cannot be read (EIO after a hang-up whose SIGHUP has not
  /// come).
  int next_key() override;
  /// The next wait for a byte lasts at most ms (for one wait: the before-wait
  /// hook asks again each time it needs it).
  void wake_within(int ms) { wake_within_ = ms; }
  /// Bytes 128..255 as the characters of an 8-bit set (key_decoder.h).
  void decode_eight_bit(const std::array<char32_t, 128>& high) { decoder_.decode_eight_bit(high); }
  /// How many keys next_key has given so far.
  std::uint64_t keys_given() const { return keys_given_; }
  /// The terminal's answer to a device-attributes query sent just before, within
  /// timeout_ms; keys typed meanwhile are kept.
  std::optional<std::vector<int>> device_attributes(int timeout_ms);
  /// A graphics-attributes answer that came before, once.
  std::optional<std::vector<int>> graphics_attributes() {
    return decoder_.take_graphics_attributes();
  }

 private:
  enum class Wait { kBytes, kTimeout, kSignal };

  Wait wait(int timeout_ms);
  /// Reads what the terminal has sent into the decoder; false at its end.
  bool read_bytes();

  int in_fd_;
  SignalWatch& signals_;
  KeyDecoder decoder_;
  std::function<void()> look_at_signals_;
  BeforeWait before_wait_;
  bool gone_ = false;
  int wake_within_ = -1;  // the bound on the next wait; -1: none
  std::uint64_t keys_given_ = 0;
};

}  // namespace mathsol
