/*
 * Runs tables of terminal answers through the code that picks a picture. One test feeds
 * environment variables and device attributes to choose_picture_kind, the other feeds graphics
 * answers to sixel_limit_from_answer. The environment is a map behind a lookup function, so a case
 * states each variable it relies on.
 */
#include "term/picture/picture_kind.h"

#include <gtest/gtest.h>

#include <map>
#include <optional>
#include <string>
#include <vector>

namespace mathsol {
namespace {

// The cases fix which sign wins. TMUX outweighs a kitty window, and a kitty window outweighs
// attribute 4. Attribute 4 means sixel after 62 or 63, but not after 1, as a VT100 answers. No
// answer differs from an answer without 4: mlterm gets sixel for the first and blocks for the
// second.
TEST(PictureKind, FromTheAnswerAndTheEnvironment) {
  using Env = std::map<std::string, std::string>;
  using Attrs = std::optional<std::vector<int>>;
  struct Case {
    const char* what;
    Env env;
    Attrs attributes;
    PictureKind kind;
  } cases[] = {
      {"xterm as a VT340",
       {{"TERM", "xterm"}},
       std::vector<int>{63, 1, 2, 4, 6, 9},
       PictureKind::kSixel},
      {"xterm as a VT420",
       {{"TERM", "xterm"}},
       std::vector<int>{64, 1, 2, 6, 9},
       PictureKind::kBlocks},
      {"a VT100 with option bits",
       {{"TERM", "vt100"}},
       std::vector<int>{1, 4},
       PictureKind::kBlocks},
      {"no answer", {{"TERM", "xterm-256color"}}, std::nullopt, PictureKind::kBlocks},
      {"no answer from mlterm", {{"TERM", "mlterm"}}, std::nullopt, PictureKind::kSixel},
      {"mlterm that answers without 4",
       {{"TERM", "mlterm"}},
       std::vector<int>{62, 1},
       PictureKind::kBlocks},
      {"kitty", {{"TERM", "xterm-kitty"}}, std::nullopt, PictureKind::kKitty},
      {"kitty by its window",
       {{"KITTY_WINDOW_ID", "3"}},
       std::vector<int>{62, 4},
       PictureKind::kKitty},
      {"iTerm2", {{"TERM_PROGRAM", "iTerm.app"}}, std::nullopt, PictureKind::kIterm},
      {"iTerm2 over ssh", {{"LC_TERMINAL", "iTerm2"}}, std::nullopt, PictureKind::kIterm},
      {"tmux inside kitty",
       {{"TMUX", "tmux-socket,1,0"}, {"KITTY_WINDOW_ID", "3"}},
       std::vector<int>{1, 2},
       PictureKind::kBlocks},
      {"tmux with sixel",
       {{"TERM", "tmux-256color"}, {"TERM_PROGRAM", "iTerm.app"}},
       std::vector<int>{62, 4},
       PictureKind::kSixel},
      {"screen, no answer", {{"TERM", "screen.mlterm"}}, std::nullopt, PictureKind::kBlocks},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    // An unset variable gives nullptr, as getenv does. The pointer returned belongs to the map of
    // the case and lasts as long as it does.
    EnvLookup env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(picture_kind_name(choose_picture_kind(env, c.attributes)), picture_kind_name(c.kind));
  }
}

TEST(PictureKind, TheSixelLimitOfAGraphicsAnswer) {
  struct Case {
    std::vector<int> answer;
    int width, height;  // 0: no limit told
  } cases[] = {
      {{2, 0, 1000, 1000}, 1000, 1000},
      {{2, 0, 4096, 2048}, 4096, 2048},
      {{2, 3, 0}, 0, 0},       // a failure
      {{1, 0, 256}, 0, 0},     // the colour registers, not the geometry
      {{2, 0, 0, 600}, 0, 0},  // no width
      {{2, 0, 800}, 0, 0},     // cut short
  };
  for (const auto& c : cases) {
    auto limit = sixel_limit_from_answer(c.answer);
    // A width of 0 in the table expects nullopt. This is fatal, so a mismatch also ends the cases
    // after it.
    ASSERT_EQ(limit.has_value(), c.width > 0);
    if (limit) {
      EXPECT_EQ(limit->width, c.width);
      EXPECT_EQ(limit->height, c.height);
    }
  }
}

}  // namespace
}  // namespace mathsol
