// Fuzz target: the web face's core, natively. The input is the page's events,
// taken in batches, one batch each time the program waits for a key: typed
// characters (any code point, surrogates and values past U+10FFFF among them),
// PC keys (any integer), extended keys with any scan code, and pastes of any
// size. They go through the key queue and the web keyboard's line editor into
// the whole program, whose output lands in the screen model, the canvas pixels
// and the page text. Checked besides "no crash":
//   - every key the queue hands out is a PC key (0..255, or kExtendedKey plus a
//     scan code);
//   - at each wait the cursor is on the 80x25 screen, the page text is 25 rows
//     of well-formed UTF-8 that are the screen's CP437 glyphs, and the canvas
//     shows the text screen in the 8x16 font (640x400) or the framebuffer in
//     its palette (640x480), pixel for pixel;
//   - once no key can come the program ends, as the program can end: status 1,
//     or 3 with its stop's text; a run that keeps waiting is a hang.
//
// Input, event by event: a byte whose low two bits say what follows:
//   0  a character: three bytes, the code point (big-endian)
//   1  a PC key: four bytes, any integer (big-endian)
//   2  an extended key: one byte, the scan code
//   3  a paste: one byte n, then n bytes, each a character (U+0000..U+00FF),
//      repeated to 8n characters when the first byte's top bit is set
// and a first byte with bit 2 set ends the batch after its event.

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>
#include <vector>

#include "console/cp437.h"
#include "console/devices.h"
#include "face/screen_glyph.h"
#include "graphics/file_bytes.h"
#include "graphics/text_font.h"
#include "shell/shell.h"
#include "web/key_queue.h"
#include "web/key_waiter.h"
#include "web/page_text.h"
#include "web/screen_pixels.h"
#include "web/web_machine.h"

namespace {

using namespace mathsol;
using web::KeyQueue;

/// Waits a program may make after the events have run out before it counts as a hang.
constexpr int kWaitsAfterTheEnd = 4;
/// The canvas is checked pixel for pixel at the first waits (the title screens)
/// and then at every 64th, which keeps a run of many keys quick.
constexpr int kPixelChecksAtFirst = 2;
constexpr int kPixelCheckEvery = 64;

[[noreturn]] void fault(const char* what, long long value = 0) {
  std::fprintf(stderr, "%s: %lld\n", what, value);
  std::abort();
}

void require(bool ok, const char* what, long long value = 0) {
  if (!ok) fault(what, value);
}

const graphics::TextFont& text_font() {
  static const graphics::TextFont font = [] {
    graphics::TextFont loaded{};
    std::vector<unsigned char> bytes;
    std::string err;
    if (!graphics::read_file_bytes(MATHSOL_FUZZ_TEXT_FONT, graphics::kTextFontFileSize, bytes,
                                   &err) ||
        !graphics::parse_text_font(bytes, loaded, &err)) {
      std::fprintf(stderr, "cannot load the text font: %s\n", err.c_str());
      std::abort();
    }
    return loaded;
  }();
  return font;
}

/// The page's events from the fuzz input, a batch at each wait; the checks.
class EventWaiter : public web::KeyWaiter {
 public:
  EventWaiter(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}

  void watch(const web::WebMachine& machine) { machine_ = &machine; }

  bool wait(KeyQueue& keys) override {
    check_screen();
    while (keys.empty() && at_ < size_) push_batch(keys);
    if (!keys.empty()) return check_keys(keys);
    require(++waits_after_end_ <= kWaitsAfterTheEnd, "a hang: it waits on after the last key");
    return false;
  }

 private:
  std::uint8_t byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::uint32_t number(int bytes) {
    std::uint32_t value = 0;
    for (int i = 0; i < bytes; ++i) value = value << 8 | byte();
    return value;
  }

  /// Adds events up to the end of a batch, as the page's glue hands them on.
  void push_batch(KeyQueue& keys) {
    for (bool end = false; !end && at_ < size_;) {
      std::uint8_t op = byte();
      end = op & 4;
      switch (op & 3) {
        case 0:
          keys.push_char(static_cast<char32_t>(number(3)));
          break;
        case 1:
          keys.push_key(static_cast<int>(number(4)));
          break;
        case 2:
          keys.push_key(kExtendedKey + byte());
          break;
        default:
          push_paste(keys, op & 0x80);
          break;
      }
    }
  }
  void push_paste(KeyQueue& keys, bool repeated) {
    std::size_t n = byte();
    std::size_t start = at_;
    at_ = std::min(size_, at_ + n);
    std::size_t got = at_ - start;
    if (got == 0) return;
    for (std::size_t i = 0; i < (repeated ? 8 * got : got); ++i)
      keys.push_char(data_[start + i % got]);
  }

  /// Every key in the queue is a PC key; the queue is left as it was.
  bool check_keys(KeyQueue& keys) {
    std::vector<int> held;
    while (!keys.empty()) held.push_back(keys.pop());
    for (int key : held) {
      require(key >= 0 && (key < 256 || (key >= kExtendedKey && key < kExtendedKey + 256)),
              "not a PC key", key);
      keys.push_key(key);
    }
    return true;
  }

  void check_screen() {
    const TextScreen& screen = machine_->screen();
    const graphics::Graphics& gfx = machine_->graphics();
    require(screen.cursor_row() >= 0 && screen.cursor_row() < TextScreen::kRows, "cursor row",
            screen.cursor_row());
    require(screen.cursor_column() >= 0 && screen.cursor_column() < TextScreen::kColumns,
            "cursor column", screen.cursor_column());
    check_page_text(screen);
    if (gfx.active()) check_utf8(web::frame_text(gfx));
    ++waits_;
    if (waits_ <= kPixelChecksAtFirst || waits_ % kPixelCheckEvery == 0) check_pixels(screen, gfx);
  }

  /// The page text is the screen's rows as CP437 glyphs (bytes 0 as blanks),
  /// trailing spaces dropped.
  static void check_page_text(const TextScreen& screen) {
    std::string expected;
    for (int row = 0; row < TextScreen::kRows; ++row) {
      int end = TextScreen::kColumns;
      while (end > 0 && screen.at(row, end - 1) == ' ') --end;
      for (int column = 0; column < end; ++column)
        append_utf8(screen_glyph(screen.at(row, column), Blank255::kNoBreakSpace), expected);
      expected += '\n';
    }
    std::string text = web::screen_text(screen);
    check_utf8(text);
    require(text == expected, "page text is not the screen", static_cast<long long>(text.size()));
  }

  static void check_utf8(std::string_view text) {
    for (std::size_t i = 0; i < text.size();) {
      unsigned char lead = static_cast<unsigned char>(text[i]);
      std::size_t n = lead < 0x80 ? 1 : lead >= 0xF0 ? 4 : lead >= 0xE0 ? 3 : lead >= 0xC2 ? 2 : 0;
      require(n > 0 && i + n <= text.size(), "not UTF-8", static_cast<long long>(i));
      for (std::size_t k = 1; k < n; ++k)
        require((static_cast<unsigned char>(text[i + k]) & 0xC0) == 0x80, "not UTF-8",
                static_cast<long long>(i));
      i += n;
    }
  }

  void check_pixels(const TextScreen& screen, const graphics::Graphics& gfx) {
    web::ScreenPixels pixels(text_font());
    if (gfx.active()) {
      pixels.draw_frame(gfx.frame(), gfx.palette());
      require(pixels.width() == 640 && pixels.height() == 480, "frame size", pixels.width());
    } else {
      pixels.draw_text(screen);
      require(pixels.width() == 640 && pixels.height() == 400, "text size", pixels.width());
    }
    const std::vector<std::uint8_t>& rgba = pixels.rgba();
    require(rgba.size() == static_cast<std::size_t>(pixels.width()) * pixels.height() * 4,
            "pixel count", static_cast<long long>(rgba.size()));
    for (int y = 0; y < pixels.height(); ++y)
      for (int x = 0; x < pixels.width(); ++x) {
        graphics::Rgb want =
            gfx.active() ? gfx.palette()[gfx.frame().at(x, y)] : text_pixel(screen, x, y);
        const std::uint8_t* p = &rgba[(static_cast<std::size_t>(y) * pixels.width() + x) * 4];
        require(p[0] == want.r && p[1] == want.g && p[2] == want.b && p[3] == 255, "pixel",
                y * 1000 + x);
      }
  }

  static graphics::Rgb text_pixel(const TextScreen& screen, int x, int y) {
    unsigned char byte = screen.at(y / 16, x / 8);
    bool on = text_font()[byte][y % 16] & (0x80 >> (x % 8));
    return graphics::kPalette[on ? 7 : 0];
  }

  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
  const web::WebMachine* machine_ = nullptr;
  int waits_ = 0;
  int waits_after_end_ = 0;
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  EventWaiter waiter(data, size);
  web::WebMachine machine(MATHSOL_FUZZ_DRIVE_C, waiter);
  waiter.watch(machine);
  Stop stop = machine.run(run_mathsol);
  bool ordinary = stop.status() == 1 && stop.stderr_text().empty();
  bool abnormal = stop.status() == 3 && !stop.stderr_text().empty();
  if (!ordinary && !abnormal) fault("unexpected end", stop.status());
  return 0;
}
