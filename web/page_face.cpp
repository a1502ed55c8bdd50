#include "web/page_face.h"

#include <emscripten.h>

#include <cstdint>
#include <string>
#include <vector>

#include "graphics/file_bytes.h"
#include "graphics/text_font.h"
#include "web/page_text.h"
#include "web/screen_pixels.h"
#include "web/web_machine.h"

// The page's side of each call is in web/page.js.

EM_JS(void, page_present,
      (const std::uint8_t* rgba, int width, int height, int cursor_row, int cursor_column,
       const char* text),
      {
        mathsolPage.present(rgba ? HEAPU8.subarray(rgba, rgba + width * height * 4) : null, width,
                            height, cursor_row, cursor_column, UTF8ToString(text));
      });
EM_ASYNC_JS(void, page_key_pushed, (), { await mathsolPage.keyPushed(); });
EM_JS(void, page_bell, (), { mathsolPage.bell(); });
EM_JS(void, page_ended, (int status, const char* text),
      { mathsolPage.ended(status, UTF8ToString(text)); });
EM_ASYNC_JS(void, page_run_again, (), { await mathsolPage.runAgain(); });
EM_JS(void, page_failed, (const char* why), { mathsolPage.failed(UTF8ToString(why)); });

namespace mathsol::web {

namespace {

using graphics::TextFont;

// The key queue of the machine that runs, for the page's key events, which come
// in through the exported functions below while the program waits.
KeyQueue* running_keys = nullptr;

class PageWaiter : public KeyWaiter {
 public:
  explicit PageWaiter(const TextFont& font) : pixels_(font) {}

  void attach(const WebMachine& machine) { machine_ = &machine; }

  bool wait(KeyQueue&) override {
    page_key_pushed();
    return true;
  }
  void bell() override { page_bell(); }

  /// Shows the screen: the canvas only when it changed, the cursor and the text always.
  void present() {
    const graphics::Graphics& gfx = machine_->graphics();
    const TextScreen& screen = machine_->screen();
    bool changed =
        gfx.active() ? pixels_.draw_frame(gfx.frame(), gfx.palette()) : pixels_.draw_text(screen);
    std::string text = gfx.active() ? frame_text(gfx) : screen_text(screen);
    int row = gfx.active() ? -1 : screen.cursor_row();
    int column = gfx.active() ? -1 : screen.cursor_column();
    page_present(changed ? pixels_.rgba().data() : nullptr, pixels_.width(), pixels_.height(), row,
                 column, text.c_str());
  }

 private:
  ScreenPixels pixels_;
  const WebMachine* machine_ = nullptr;
};

bool load_text_font(const std::filesystem::path& path, TextFont& font, std::string* err) {
  std::vector<unsigned char> bytes;
  return graphics::read_file_bytes(path, graphics::kTextFontFileSize, bytes, err) &&
         graphics::parse_text_font(bytes, font, err);
}

}  // namespace

int run_web_face(const std::filesystem::path& drive_c, const std::filesystem::path& text_font,
                 const Program& program) {
  TextFont font{};
  std::string err;
  if (!load_text_font(text_font, font, &err)) {
    page_failed(("cannot load the text font: " + err).c_str());
    return 1;
  }
  for (;;) {
    PageWaiter waiter(font);
    WebMachine machine(drive_c, waiter, [&waiter] { waiter.present(); });
    waiter.attach(machine);
    running_keys = &machine.keys();
    Stop stop = machine.run(program);
    running_keys = nullptr;
    waiter.present();
    page_ended(stop.status(), ending_text(stop).c_str());
    page_run_again();
  }
}

}  // namespace mathsol::web

/// A PC key from the page (0..255, or kExtendedKey plus a scan code).
extern "C" EMSCRIPTEN_KEEPALIVE void mathsol_push_key(int key) {
  if (mathsol::web::running_keys) mathsol::web::running_keys->push_key(key);
}

/// A typed or pasted character from the page, as a Unicode code point.
extern "C" EMSCRIPTEN_KEEPALIVE void mathsol_push_char(int code_point) {
  if (mathsol::web::running_keys && code_point >= 0)
    mathsol::web::running_keys->push_char(static_cast<char32_t>(code_point));
}
