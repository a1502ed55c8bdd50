/*
 * Turns a TextScreen into UTF-8 text that can be compared, and feeds scripted keys to the program,
 * saving a snapshot at each wait once a machine is being watched.
 */
#include "web_test_support.h"

#include "console/cp437.h"

namespace mathsol::testing {

std::string terminal_text(const TextScreen& screen) {
  std::vector<std::string> rows;
  for (int r = 0; r < TextScreen::kRows; ++r) {
    std::string row;
    for (char c : screen.row_text(r)) {
      char32_t glyph = cp437_to_unicode(static_cast<unsigned char>(c));
      append_utf8(glyph == 0 ? U' ' : glyph, row);  // a terminal shows byte 0 as a blank
    }
    rows.push_back(row);
  }
  while (!rows.empty() && rows.back().empty()) rows.pop_back();
  std::string out;
  for (std::size_t r = 0; r < rows.size(); ++r) out += (r ? "\n" : "") + rows[r];
  return out;
}

bool ScriptedWaiter::wait(web::KeyQueue& keys) {
  if (machine_) {
    const TextScreen& screen = machine_->screen();
    snapshots.push_back({machine_->graphics().active(), terminal_text(screen), screen.cursor_row(),
                         screen.cursor_column()});
  }
  // Checked after the snapshot, so a wait that finds no key left is recorded too: two keys can
  // give three snapshots.
  if (next_ == keys_.size()) return false;
  keys.push_key(keys_[next_++]);
  return true;
}

}  // namespace mathsol::testing
