// Fuzz target: what a terminal sends, through the terminal face's key decoder
// and into the PC's line editor on the 80x25 screen model. Any bytes may come;
// every key must be a character code (0..255) or an extended key with a scan code
// (kExtendedKey + 0..255), a line never holds more than the editor's 511
// characters (and its "\n"), and once the escape delay has passed nothing is
// held. A byte 0xFF in the input stands for the escape delay passing there (it
// is never part of UTF-8), so that cut-off sequences are tried too.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>

#include "console/devices.h"
#include "console/line_editor.h"
#include "console/text_screen.h"
#include "term/keys/key_decoder.h"

namespace {

[[noreturn]] void fault(const char* what, long value) {
  std::fprintf(stderr, "%s: %ld\n", what, value);
  std::abort();
}

/// Hands every decoded key to the line editor, starting a new line after each.
void drain(mathsol::KeyDecoder& keys, mathsol::LineEditor& editor) {
  using mathsol::LineEditor;
  while (auto key = keys.next_key()) {
    int k = *key;
    if (k < 0 || k >= mathsol::kExtendedKey + 256) fault("key out of range", k);
    LineEditor::Step step = editor.feed(k);
    if (step == LineEditor::Step::kDone || step == LineEditor::Step::kEnded) {
      std::string line = editor.finish();
      if (line.size() > LineEditor::kMaxLength + 1) fault("line too long", line.size());
      editor.start();
    }
  }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mathsol;
  KeyDecoder keys;
  TextScreen screen;
  LineEditor editor(screen);
  editor.start();
  for (std::size_t i = 0; i < size; ++i) {
    if (data[i] == 0xFF) {
      keys.timeout();
      if (keys.waiting()) fault("bytes held after the escape delay", i);
    } else {
      keys.feed(data[i]);
    }
    drain(keys, editor);
    (void)keys.take_device_attributes();
  }
  keys.timeout();
  drain(keys, editor);
  if (keys.waiting()) fault("bytes held after the escape delay", static_cast<long>(size));
  std::string line = editor.finish();
  if (line.size() > LineEditor::kMaxLength + 1) fault("line too long", line.size());
  return 0;
}
