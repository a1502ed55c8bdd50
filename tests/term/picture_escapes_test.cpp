// The pictures for kitty and iTerm2 (PNG payloads), how a picture fits a
// terminal, and which kind of picture a terminal gets.

#include <gtest/gtest.h>
#include <png.h>

#include <map>

#include "graphics/png_writer.h"
#include "term/picture/base64.h"
#include "term/picture/iterm_image.h"
#include "term/picture/kitty_image.h"
#include "term/picture/picture_fit.h"
#include "term/picture/picture_kind.h"

namespace mathsol {
namespace {

using graphics::Framebuffer;
using graphics::kPalette;

// Gathers six bits per character and writes a byte whenever eight are ready. For "Zg==" that is
// the single byte 'f', with four spare bits dropped.
std::vector<unsigned char> from_base64(std::string_view text) {
  auto value = [](char c) -> int {
    // The ranges lie end to end: capitals 0 to 25, small letters 26 to 51, digits 52 to 61.
    if (c >= 'A' && c <= 'Z') return c - 'A';
    if (c >= 'a' && c <= 'z') return c - 'a' + 26;
    if (c >= '0' && c <= '9') return c - '0' + 52;
    if (c == '+') return 62;
    if (c == '/') return 63;
    return -1;
  };
  std::vector<unsigned char> out;
  unsigned bits = 0;
  int have = 0;
  for (char c : text) {
    int v = value(c);
    if (v < 0) continue;
    // Bits already written stay above the ones still waiting; the cast to a byte below cuts them
    // off.
    bits = bits << 6 | static_cast<unsigned>(v);
    have += 6;
    if (have >= 8) {
      // Over the four characters of "Zm9v" the count left after each is 6, 4, 2 and 0, with a byte
      // written at the last three.
      have -= 8;
      out.push_back(static_cast<unsigned char>(bits >> have));
    }
  }
  return out;
}

/// Every pixel of a decoded PNG matches the frame's palette colour.
void expect_png_of(const std::vector<unsigned char>& png, const Framebuffer& fb) {
  // The simplified libpng interface needs a zeroed struct with its version set before reading
  // begins.
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  ASSERT_TRUE(png_image_begin_read_from_memory(&image, png.data(), png.size()));
  image.format = PNG_FORMAT_RGB;
  // The size depends on the header read above and the format just set, so this cannot move up: 640
  // x 480 x 3 is 921600 bytes.
  std::vector<unsigned char> rgb(PNG_IMAGE_SIZE(image));
  ASSERT_TRUE(png_image_finish_read(&image, nullptr, rgb.data(), 0, nullptr));
  // The loop below indexes the buffer as 640x480, so any other size has to stop here.
  ASSERT_EQ(image.width, 640u);
  ASSERT_EQ(image.height, 480u);
  // Mismatches are counted and checked once, so a bad picture gives one failure, not one for each
  // pixel.
  int wrong = 0;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      const auto& c = kPalette[fb.at(x, y)];
      // Three bytes a pixel, row by row: x = 2, y = 1 starts at 3 * 642 = 1926.
      const unsigned char* p = &rgb[3 * (static_cast<std::size_t>(y) * 640 + x)];
      wrong += p[0] != c.r || p[1] != c.g || p[2] != c.b;
    }
  EXPECT_EQ(wrong, 0);
}

/// Pixels that do not compress much, so that the PNG takes several pieces.
Framebuffer noise() {
  Framebuffer fb;
  std::uint32_t v = 12345;
  for (int y = 0; y < 480; ++y)
    for (int x = 0; x < 640; ++x) {
      // Unsigned arithmetic wraps at 32 bits, so each run gives the same pixels.
      v = v * 1103515245 + 12345;
      // The high bits are taken because the low bits of such a generator repeat after a short
      // period.
      fb.set(x, y, static_cast<std::uint8_t>(v >> 28));
    }
  return fb;
}

// One byte over a multiple of three ends in two '=', two bytes over in one, none over in no
// padding.
TEST(Base64, EncodesEveryTailLength) {
  struct Case {
    std::string in, out;
  } cases[] = {{"", ""},        {"f", "Zg=="},        {"fo", "Zm8="},
               {"foo", "Zm9v"}, {"foob", "Zm9vYg=="}, {std::string("\xff\xfe\x00", 3), "//4A"}};
  for (const auto& c : cases) {
    std::string out;
    // The length comes from size(), not from a terminator, as the last case ends in a zero byte.
    append_base64(std::span(reinterpret_cast<const unsigned char*>(c.in.data()), c.in.size()), out);
    EXPECT_EQ(out, c.out) << c.in;
  }
}

TEST(KittyImage, PiecesCarryAValidPngOfTheFrame) {
  Framebuffer fb = noise();
  std::vector<unsigned char> png;
  ASSERT_TRUE(graphics::encode_png(fb, png, nullptr));
  PictureFit fit{800, 600, 80, 24, true};
  std::string out = kitty_image(png, fit);
  // Pieces: ESC _ G keys ; payload ESC \, the first with the placement's keys.
  std::string payload;
  std::vector<std::string> keys;
  // Each turn takes one whole escape sequence; the step at the end moves to where the next must
  // begin.
  for (std::size_t at = 0; at < out.size();) {
    ASSERT_EQ(out.compare(at, 3, "\x1b_G"), 0) << at;
    auto semi = out.find(';', at);
    auto end = out.find("\x1b\\", at);
    ASSERT_NE(end, std::string::npos);
    // Three characters are skipped for ESC _ G: in a piece opening with those and "m=1;", the
    // semicolon is at 6 and three characters of keys remain.
    keys.push_back(out.substr(at + 3, semi - at - 3));
    std::string piece = out.substr(semi + 1, end - semi - 1);
    EXPECT_LE(piece.size(), 4096u);
    payload += piece;
    at = end + 2;
  }
  ASSERT_GE(keys.size(), 2u);
  EXPECT_EQ(keys.front(), "a=T,f=100,q=2,C=1,c=80,m=1");
  // Starts at 1 and stops before the last entry, as the first and last pieces have keys of their
  // own.
  for (std::size_t i = 1; i + 1 < keys.size(); ++i) EXPECT_EQ(keys[i], "m=1");
  EXPECT_EQ(keys.back(), "m=0");
  // The pieces are decoded as one joined text, so their order matters as well as their content.
  EXPECT_EQ(from_base64(payload), png);
  expect_png_of(from_base64(payload), fb);
  // Bound by the height, only the rows are given; a small PNG takes one piece.
  fit.width_bound = false;
  EXPECT_EQ(kitty_image(png, fit).find("a=T,f=100,q=2,C=1,r=24,"), 3u);
  // Cut to 30 bytes this is no longer a whole PNG, so only the framing and the base64 text are
  // compared.
  std::vector<unsigned char> small(png.begin(), png.begin() + 30);
  EXPECT_EQ(
      kitty_image(small, fit), "\x1b_Ga=T,f=100,q=2,C=1,r=24,m=0;" + [&] {
        std::string b;
        append_base64(small, b);
        return b;
      }() + "\x1b\\");
}

TEST(ItermImage, CarriesAValidPngOfTheFrame) {
  Framebuffer fb = noise();
  std::vector<unsigned char> png;
  ASSERT_TRUE(graphics::encode_png(fb, png, nullptr));
  std::string out = iterm_image(png, PictureFit{640, 480, 64, 24, false});
  // The size is the byte count of the PNG itself, not of the longer base64 text.
  std::string head = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
                     ";width=64;height=24;preserveAspectRatio=1:";
  // Fatal, because the payload below is cut out by the length of this header.
  ASSERT_EQ(out.compare(0, head.size(), head), 0);
  ASSERT_EQ(out.back(), '\a');
  auto decoded =
      from_base64(std::string_view(out).substr(head.size(), out.size() - head.size() - 1));
  EXPECT_EQ(decoded, png);
  expect_png_of(decoded, fb);
}

// In the 6x13 case 23 rows leave 299 pixels. The width follows from that, 299 * 640 / 480 = 398,
// and the height is then cut to 294, a multiple of 6. Partly filled cells count: 398 / 6 gives 67
// columns and 294 / 13 gives 23 rows.
TEST(PictureFit, ScalesToTheTerminalARowShortOfTheBottom) {
  struct Case {
    TerminalSize size;
    int width, height, columns, rows;
    bool width_bound;
  } cases[] = {
      // 10x20 cells: 24 rows of 20 pixels leave 480, exactly the frame.
      {{25, 80, 800, 500}, 640, 480, 64, 24, false},
      // A wide, tall terminal: twice the frame, bound by the width.
      {{60, 128, 1280, 1200}, 1280, 960, 128, 48, true},
      // Not told the pixel size: cells of 8x16 are assumed.
      {{25, 80, 0, 0}, 512, 384, 64, 24, false},
      // A small xterm (6x13 cells): scaled down, the height a whole number of bands.
      {{24, 80, 480, 312}, 398, 294, 67, 23, false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.size.columns) + "x" + std::to_string(c.size.rows));
    PictureFit fit = fit_picture(c.size, 640, 480);
    EXPECT_EQ(fit.width, c.width);
    EXPECT_EQ(fit.height, c.height);
    EXPECT_EQ(fit.columns, c.columns);
    EXPECT_EQ(fit.rows, c.rows);
    EXPECT_EQ(fit.width_bound, c.width_bound);
    EXPECT_TRUE(fit.usable());
    // A sixel band is six pixels high, so the height has to be a whole number of them.
    EXPECT_EQ(fit.height % 6, 0);
  }
  // With a single row, the one kept free leaves none for the picture.
  EXPECT_FALSE(fit_picture({1, 80, 800, 20}, 640, 480).usable());
  EXPECT_FALSE(fit_picture({3, 1, 0, 0}, 640, 480).usable());
}

TEST(PictureKind, FromTheAnswerAndTheEnvironment) {
  using Env = std::map<std::string, std::string>;
  using Attrs = std::optional<std::vector<int>>;
  struct Case {
    const char* what;
    Env env;
    // nullopt is a terminal that did not answer, which is not the same as an answer lacking 4.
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
    // Only the variables of the case are visible, so the terminal running the tests cannot sway
    // the lookup.
    EnvLookup env = [&](const char* name) -> const char* {
      auto it = c.env.find(name);
      return it == c.env.end() ? nullptr : it->second.c_str();
    };
    EXPECT_EQ(picture_kind_name(choose_picture_kind(env, c.attributes)), picture_kind_name(c.kind));
  }
}

}  // namespace
}  // namespace mathsol
