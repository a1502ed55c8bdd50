#pragma once
// How a terminal can show the framebuffer: which picture protocol it speaks, from
// its answer to the primary device-attributes query (ESC [ c) and from the
// environment it sets.
//
//   kitty    TERM xterm-kitty or xterm-ghostty, KITTY_WINDOW_ID, TERM_PROGRAM ghostty
//   iTerm2   TERM_PROGRAM iTerm.app or WezTerm, LC_TERMINAL iTerm2
//   sixel    a device-attributes answer of a VT200-or-later class that lists 4;
//            with no answer, TERM mlterm, yaft*, foot* or one that names sixel
//   blocks   everything else
// Inside tmux or screen (TMUX set, TERM screen* or tmux*) the outer terminal's
// variables say nothing about the multiplexer, which passes no kitty or iTerm2
// pictures on: only its own answer counts.

#include <functional>
#include <optional>
#include <vector>

#include "term/picture/picture_fit.h"

namespace mathsol {

enum class PictureKind { kBlocks, kSixel, kKitty, kIterm };

/// An environment variable's value, or nullptr when it is not set.
using EnvLookup = std::function<const char*(const char*)>;

/// The kind the environment alone decides (kitty, iTerm2), if any: then the
/// terminal need not be asked.
std::optional<PictureKind> picture_kind_from_environment(const EnvLookup& env);
/// The kind for the terminal; attributes: its device-attributes answer, nullopt
/// when none came in time.
PictureKind choose_picture_kind(const EnvLookup& env,
                                const std::optional<std::vector<int>>& attributes);
/// The sixel limit of a graphics-attributes answer (XTSMGRAPHICS: 2 for sixel
/// geometry, 0 for success, the width, the height); nullopt for any other answer.
std::optional<PictureLimit> sixel_limit_from_answer(const std::vector<int>& answer);
/// A name for messages and tests.
const char* picture_kind_name(PictureKind kind);

}  // namespace mathsol
