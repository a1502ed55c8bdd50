#pragma once
// The web face's core on a script of keys, with the screen as it was each time
// the program waited for a key.

#include <string>
#include <vector>

#include "console/text_screen.h"
#include "web/key_waiter.h"
#include "web/web_machine.h"

namespace mathsol::testing {

/// The screen at one wait: in text mode as a terminal shows it.
struct WebSnapshot {
  bool graphics = false;
  std::string text;  ///< rows in UTF-8, as PtyTerminal::screen() gives them
  int cursor_row = 0, cursor_column = 0;
};

/// The rows of a text screen as a terminal shows them: CP437 glyphs in UTF-8,
/// trailing blanks and trailing empty rows dropped, joined by "\n".
std::string terminal_text(const TextScreen& screen);

/// Gives the keys one at a time, one for each wait, and keeps the screen as it
/// was at each wait; after the last key no key can come.
class ScriptedWaiter : public web::KeyWaiter {
 public:
  explicit ScriptedWaiter(std::vector<int> keys) : keys_(std::move(keys)) {}

  void watch(const web::WebMachine& machine) { machine_ = &machine; }
  bool wait(web::KeyQueue& keys) override;
  void bell() override { ++bells; }

  std::vector<WebSnapshot> snapshots;
  int bells = 0;

 private:
  std::vector<int> keys_;
  std::size_t next_ = 0;
  const web::WebMachine* machine_ = nullptr;
};

}  // namespace mathsol::testing
