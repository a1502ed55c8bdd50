#pragma once
// The core of the web face, which knows nothing of the browser: the page's keys
// go into a queue, the program reads them through the console, and its output
// lands in the 80x25 text screen model or, in graphics mode, the framebuffer.
// The page (web/page_face.cpp) shows the two; tests drive the core natively.
//
// Leaving graphics mode blanks the text screen and homes the cursor, as the PC's
// mode switch did (face/graphics_shown.h, as on every face that shows it).

#include <filesystem>
#include <string>

#include "console/before_wait.h"
#include "console/console.h"
#include "console/screen_output.h"
#include "console/text_screen.h"
#include "face/graphics_shown.h"
#include "face/program.h"
#include "graphics/graphics.h"
#include "web/key_queue.h"
#include "web/key_waiter.h"
#include "web/web_keyboard.h"

namespace mathsol::web {

class WebMachine : public TextModeScreen {
 public:
  /// drive_c: the folder that the DOS drive "c:" stands for; before_wait runs
  /// each time the program is about to wait for a key.
  WebMachine(const std::filesystem::path& drive_c, KeyWaiter& waiter, BeforeWait before_wait = {});
  WebMachine(const WebMachine&) = delete;
  WebMachine& operator=(const WebMachine&) = delete;

  /// Runs program until it stops; returns how.
  Stop run(const Program& program) { return program(con_, gfx_); }

  KeyQueue& keys() { return keys_; }
  const TextScreen& screen() const { return screen_; }
  const graphics::Graphics& graphics() const { return gfx_; }
  /// Everything the program wrote to its error stream.
  const std::string& errors() const { return output_.errors(); }

  void graphics_entered() override {}

 private:
  TextScreen screen_;
  ScreenOutput output_;
  KeyQueue keys_;
  WebKeyboard keyboard_;
  Console con_;
  graphics::Graphics gfx_;
  GraphicsShown shown_{gfx_, *this};
};

}  // namespace mathsol::web
