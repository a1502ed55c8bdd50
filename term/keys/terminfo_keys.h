#pragma once
// The key sequences of the terminal's description (terminfo), for the key
// decoder: cursor, editing and function keys as the PC's extended keys.

#include <vector>

#include "term/keys/key_decoder.h"

namespace mathsol {

/// The sequences the terminal's description gives for the keys the PC had; only
/// while a terminal session has ncurses started (term/session/terminal_session.h).
std::vector<KeySequence> terminfo_key_sequences();

}  // namespace mathsol
