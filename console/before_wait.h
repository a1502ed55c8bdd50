#pragma once
// What a face does just before the program waits for a key: brings what it
// shows up to date (the terminal's screen, the plain lines, the page) or sends
// what was printed on, so that the user sees everything the program printed
// before it waits, and sees it once per wait rather than once per character.

#include <functional>

namespace mathsol {

/// Run just before every wait for a key; empty: nothing to do.
using BeforeWait = std::function<void()>;

}  // namespace mathsol
