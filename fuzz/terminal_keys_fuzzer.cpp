// Fuzz target: what a terminal sends, through the terminal face's key decoder
// and the faces' line loop into the PC's line editor on the 80x25 screen model.
// Any bytes may come; every key must be a character code (0..255) or an extended
// key with a scan code (kExtendedKey + 0..255), a line never holds more than the
// editor's 511 characters (and its "\n"), and once the escape delay has passed
// nothing is held. A byte 0xFF in the input stands for the escape delay passing
// there (it is never part of UTF-8), so that cut-off sequences are tried too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/devices.h"
#include "console/line_editor.h"
#include "console/line_reader.h"
#include "console/text_screen.h"
#include "term/keys/key_decoder.h"

namespace {

using namespace mathsol;

[[noreturn]] void fault(const char* what, long value) {
  std::fprintf(stderr, "%s: %ld\n", what, value);
  std::abort();
}

/// The keys the decoder makes of the input, one at a time, as a terminal
/// keyboard hands them to the line loop; kNoKey once the input has run out.
class DecodedKeys : public KeySource {
 public:
  DecodedKeys(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  int next_key() override {
    for (;;) {
      if (auto key = decoder_.next_key()) return checked(*key);
      if (at_ == size_) {
        if (delay_at_end_) {
          ran_out_ = true;
          return kNoKey;
        }
        delay_at_end_ = true;
        escape_delay();
        continue;
      }
      std::uint8_t byte = data_[at_++];
      if (byte == 0xFF)
        escape_delay();
      else
        decoder_.feed(byte);
      (void)decoder_.take_device_attributes();
    }
  }

  /// Whether kNoKey has been handed out.
  bool ran_out() const { return ran_out_; }

 private:
  static int checked(int key) {
    if (key < 0 || key >= kExtendedKey + 256) fault("key out of range", key);
    return key;
  }
  void escape_delay() {
    decoder_.timeout();
    if (decoder_.waiting()) fault("bytes held after the escape delay", static_cast<long>(at_));
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  bool delay_at_end_ = false;  // the escape delay has passed after the last byte
  bool ran_out_ = false;
  KeyDecoder decoder_;
};

/// The bell of a full line: nothing to check.
class Silent : public LineEcho {
  void refused() override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  DecodedKeys keys(data, size);
  TextScreen screen;
  Silent echo;
  LineReader reader(keys, screen, echo);
  // Line after line, also past a Ctrl-D that ends one, until the keys run out.
  do {
    std::string line;
    reader.read_line(line);
    if (line.size() > kMaxLineLength + 1) fault("line too long", line.size());
  } while (!keys.ran_out());
  return 0;
}
