#include "term/terminal_type.h"

#define NCURSES_NOMACROS
#include <curses.h>
#include <term.h>

#include <cstring>
#include <initializer_list>
#include <string_view>

#include "face/control_escapes.h"
#include "term/session/terminfo.h"

namespace mathsol {

namespace {

enum class Entry { kMissing, kNoCursorAddressing, kFullScreen };

/// What terminfo has for name (read and let go again).
Entry look_up(const char* name) {
  int err = 0;
  // With an error pointer given, setupterm returns on failure; with a null one it would print a
  // message and exit the program.
  if (setupterm(const_cast<char*>(name), 1, &err) != OK) return Entry::kMissing;
  const char* cup = tigetstr(const_cast<char*>("cup"));
  // tigetstr has two failure values: null for an absent capability, and -1 cast to a pointer for a
  // name that is no string capability. Both must be ruled out before *cup is read.
  bool addressing = cup != nullptr && cup != reinterpret_cast<const char*>(-1) && *cup;
  del_curterm(cur_term);
  return addressing ? Entry::kFullScreen : Entry::kNoCursorAddressing;
}

bool starts_with_any(std::string_view name, std::initializer_list<std::string_view> prefixes) {
  for (auto p : prefixes)
    if (name.starts_with(p)) return true;
  return false;
}

constexpr const char* kXtermStandIns[] = {"xterm-256color", "xterm", nullptr};
constexpr const char* kScreenStandIns[] = {"screen-256color", "screen", nullptr};
constexpr const char* kNoStandIns[] = {nullptr};

/// The stand-ins for a name terminfo does not know, up to a nullptr; none for a stranger.
const char* const* stand_ins(std::string_view name) {
  // Only the start of the name counts: "screen.xterm-256color" gets the screen entries although it
  // contains xterm.
  if (starts_with_any(name, {"tmux", "screen"})) return kScreenStandIns;
  if (starts_with_any(name, {"xterm", "kitty", "ghostty", "foot", "wezterm", "alacritty", "contour",
                             "konsole", "vte", "gnome", "rio", "st-", "iterm"}))
    return kXtermStandIns;
  return kNoStandIns;
}

}  // namespace

TerminalType terminal_type(const char* term) {
  TerminalType type;
  if (term == nullptr || *term == '\0') return type;
  switch (look_up(term)) {
    case Entry::kFullScreen:
      type.full_screen = true;
      type.entry = term;
      return type;
    case Entry::kNoCursorAddressing:
      return type;
    case Entry::kMissing:
      break;
  }
  for (const char* const* stand_in = stand_ins(term); *stand_in; ++stand_in) {
    if (look_up(*stand_in) != Entry::kFullScreen) continue;
    type.full_screen = true;
    type.entry = *stand_in;
    return type;
  }
  std::string name = "\"" + escape_controls(term) + "\"";
  // A shortage of descriptors can make a known name look missing, so the notice then gives that
  // error and does not call the name unknown.
  if (int error = descriptor_shortage())
    type.notice = "mathsol: cannot look up terminal type " + name + ": " + std::strerror(error) +
                  "; plain lines follow\n";
  else
    type.notice = "mathsol: unknown terminal type " + name + "; plain lines follow\n";
  return type;
}

}  // namespace mathsol
