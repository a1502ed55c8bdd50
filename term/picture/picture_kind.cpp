/*
 * Chooses a picture protocol by trying the environment's names first, then the terminal's own
 * answer, then a hint in TERM, and falls back to blocks. Inside a multiplexer both environment
 * steps are passed over. A sixel terminal's size limit is read from a separate answer.
 */
#include "term/picture/picture_kind.h"

#include <algorithm>
#include <string_view>

namespace mathsol {

namespace {

std::string_view value(const EnvLookup& env, const char* name) {
  const char* v = env(name);
  return v ? std::string_view(v) : std::string_view();
}

bool in_multiplexer(const EnvLookup& env) {
  std::string_view term = value(env, "TERM");
  // TMUX counts when set at all, even to an empty value.
  return env("TMUX") != nullptr || term.starts_with("screen") || term.starts_with("tmux");
}

bool sixel_hinted(const EnvLookup& env) {
  std::string_view term = value(env, "TERM");
  return term.starts_with("mlterm") || term.starts_with("yaft") || term.starts_with("foot") ||
         term.find("sixel") != std::string_view::npos;
}

/// VT220 and later answer with a class of 62 or more and then a list of
/// attributes; earlier classes answer with option bits, where 4 means something else.
bool lists_sixel(const std::vector<int>& attributes) {
  // {62, 1, 4} passes and {1, 4} fails on its class; the size test must come first, as
  // attributes[0] is read next.
  return attributes.size() >= 2 && attributes[0] >= 62 &&
         std::find(attributes.begin() + 1, attributes.end(), 4) != attributes.end();
}

}  // namespace

std::optional<PictureKind> picture_kind_from_environment(const EnvLookup& env) {
  if (in_multiplexer(env)) return std::nullopt;
  std::string_view term = value(env, "TERM");
  std::string_view program = value(env, "TERM_PROGRAM");
  // Tested before iTerm2, so KITTY_WINDOW_ID wins over an LC_TERMINAL that is also set.
  if (term == "xterm-kitty" || term == "xterm-ghostty" || env("KITTY_WINDOW_ID") ||
      program == "ghostty")
    return PictureKind::kKitty;
  if (program == "iTerm.app" || program == "WezTerm" || value(env, "LC_TERMINAL") == "iTerm2")
    return PictureKind::kIterm;
  return std::nullopt;
}

PictureKind choose_picture_kind(const EnvLookup& env,
                                const std::optional<std::vector<int>>& attributes) {
  if (auto kind = picture_kind_from_environment(env)) return *kind;
  // An answer is final: without a 4 it gives blocks, whatever TERM hints.
  if (attributes) return lists_sixel(*attributes) ? PictureKind::kSixel : PictureKind::kBlocks;
  // The multiplexer is tested again because the nullopt above does not tell why nothing was
  // chosen.
  if (!in_multiplexer(env) && sixel_hinted(env)) return PictureKind::kSixel;
  return PictureKind::kBlocks;
}

std::optional<PictureLimit> sixel_limit_from_answer(const std::vector<int>& answer) {
  if (answer.size() < 4 || answer[0] != 2 || answer[1] != 0) return std::nullopt;
  // A zero side would mean "no limit" to fit_picture, so it is refused here.
  if (answer[2] <= 0 || answer[3] <= 0) return std::nullopt;
  return PictureLimit{answer[2], answer[3]};
}

const char* picture_kind_name(PictureKind kind) {
  switch (kind) {
    case PictureKind::kBlocks:
      return "blocks";
    case PictureKind::kSixel:
      return "sixel";
    case PictureKind::kKitty:
      return "kitty";
    case PictureKind::kIterm:
      return "iterm2";
  }
  return "blocks";
}

}  // namespace mathsol
