// Fuzz target: the pictures of the terminal face. The input is what a terminal
// tells: its window size (TIOCGWINSZ's four fields, 0..65535 each) and its
// answer to the graphics-attributes query (XTSMGRAPHICS) through the key
// decoder; then the frame shown and the PNG bytes the kitty and iTerm2 pictures
// carry. Checked besides "no crash":
//   - the size as clamped stays within the most the faces lay out on;
//   - the fit stays on the terminal, a text row short of the bottom, within the
//     terminal's limit, its height whole sixel bands, and its cells cover it;
//   - the sixel string holds only sixel bytes, its raster is the fit, it has the
//     right number of bands, repeat counts of 1..255, each colour once a band
//     in register order, nothing drawn outside the raster, and it draws every
//     pixel once, in the colour of the frame's nearest pixel;
//   - the kitty and iTerm2 escapes are framed, carry base64 only, in pieces of
//     4096 characters for kitty, and decode back to the PNG bytes given.
//
// Input: 8 bytes of window size (rows, columns, x pixels, y pixels; 16 bits each,
// little-endian), one byte n, n bytes from the terminal (a byte 0xFF stands for
// the escape delay passing), then the frame as runs of pixels (a colour byte and
// a length byte, the length times 64 pixels when the colour byte's top bit is
// set) and, the same bytes, the PNG payload.

#include <sys/ioctl.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "graphics/framebuffer.h"
#include "graphics/palette.h"
#include "picture/base64_decoder.h"
#include "term/keys/key_decoder.h"
#include "term/picture/iterm_image.h"
#include "term/picture/kitty_image.h"
#include "term/picture/picture_fit.h"
#include "term/picture/picture_kind.h"
#include "term/picture/sixel_image.h"
#include "term/session/window_size.h"

namespace {

using namespace mathsol;
using graphics::Framebuffer;

/// Sixel pictures larger than this are fitted but not encoded: a terminal that
/// claims a huge limit would make every run take seconds.
constexpr long long kMaxSixelPixels = 4'000'000;

[[noreturn]] void fault(const char* what, long long value = 0) {
  std::fprintf(stderr, "%s: %lld\n", what, value);
  std::abort();
}

void require(bool ok, const char* what, long long value = 0) {
  if (!ok) fault(what, value);
}

/// The fuzz input taken apart.
struct Told {
  winsize ws{};
  std::string answer;  // the terminal's bytes
  std::span<const std::uint8_t> rest;
};

Told take_apart(const std::uint8_t* data, std::size_t size) {
  Told told;
  auto field = [&](std::size_t at) {
    return at + 1 < size ? static_cast<unsigned short>(data[at] | data[at + 1] << 8) : 0;
  };
  told.ws.ws_row = field(0);
  told.ws.ws_col = field(2);
  told.ws.ws_xpixel = field(4);
  told.ws.ws_ypixel = field(6);
  std::size_t at = std::min<std::size_t>(size, 8);
  std::size_t n = at < size ? data[at++] : 0;
  n = std::min(n, size - at);
  told.answer.assign(reinterpret_cast<const char*>(data + at), n);
  told.rest = {data + at + n, size - at - n};
  return told;
}

/// The sixel limit from the terminal's bytes, as the terminal keyboard takes it.
PictureLimit sixel_limit(const std::string& answer) {
  KeyDecoder decoder;
  for (char c : answer) {
    if (static_cast<unsigned char>(c) == 0xFF)
      decoder.timeout();
    else
      decoder.feed(static_cast<unsigned char>(c));
    while (decoder.next_key()) {
    }
  }
  decoder.timeout();
  auto numbers = decoder.take_graphics_attributes();
  std::optional<PictureLimit> limit = numbers ? sixel_limit_from_answer(*numbers) : std::nullopt;
  if (limit) require(limit->width > 0 && limit->height > 0, "limit not positive");
  return limit.value_or(kAssumedSixelLimit);
}

Framebuffer frame_of(std::span<const std::uint8_t> runs) {
  Framebuffer frame;
  int at = 0;
  for (std::size_t i = 0; i + 1 < runs.size() && at < Framebuffer::kWidth * Framebuffer::kHeight;
       i += 2) {
    int length = runs[i + 1] * (runs[i] & 0x80 ? 64 : 1);
    for (int k = 0; k < length; ++k, ++at)
      frame.set(at % Framebuffer::kWidth, at / Framebuffer::kWidth, runs[i] & 15);
  }
  return frame;
}

void check_size(const winsize& ws, const std::optional<TerminalSize>& size) {
  require(size.has_value() == (ws.ws_row > 0 && ws.ws_col > 0), "size taken wrongly", ws.ws_row);
  if (!size) return;
  require(size->rows >= 1 && size->rows <= kMaxRows, "rows not clamped", size->rows);
  require(size->columns >= 1 && size->columns <= kMaxColumns, "columns not clamped", size->columns);
  require(size->width_px >= 0 && size->width_px <= ws.ws_xpixel, "width in pixels grew",
          size->width_px);
  require(size->height_px >= 0 && size->height_px <= ws.ws_ypixel, "height in pixels grew",
          size->height_px);
}

void check_fit(const TerminalSize& size, PictureLimit limit, const PictureFit& fit) {
  if (!fit.usable()) return;
  require(fit.height % 6 == 0, "height not whole bands", fit.height);
  require(limit.width == 0 || fit.width <= limit.width, "wider than the limit", fit.width);
  require(limit.height == 0 || fit.height <= limit.height, "higher than the limit", fit.height);
  require(fit.left >= 0 && fit.left + fit.columns <= size.columns, "off the side", fit.left);
  require(fit.top >= 0 && fit.top + fit.rows <= size.rows - 1, "off the bottom row", fit.top);
  // The cells given cover the picture: it never runs past them onto the next row.
  bool told = size.width_px > 0 && size.height_px > 0;
  double cell_w = told ? double(size.width_px) / size.columns : kAssumedCellWidth;
  double cell_h = told ? double(size.height_px) / size.rows : kAssumedCellHeight;
  require(fit.width <= fit.columns * cell_w + 1e-6, "wider than its cells", fit.width);
  require(fit.height <= fit.rows * cell_h + 1e-6, "higher than its cells", fit.height);
}

/// Reads a sixel string strictly, as the encoder must write it.
class SixelReader {
 public:
  SixelReader(std::string_view text, int width, int height)
      : text_(text),
        width_(width),
        height_(height),
        colours_(static_cast<std::size_t>(width) * height, kNone) {}

  void read() {
    expect("\x1bPq\"1;1;");
    require(number() == width_, "raster width");
    expect(";");
    require(number() == height_, "raster height");
    for (int n = 0; n < 16; ++n) read_register(n);
    int bands = 0;
    for (;;) {
      read_band(bands++ * 6);
      if (peek() != '-') break;
      ++at_;
    }
    require(bands == (height_ + 5) / 6, "bands", bands);
    expect("\x1b\\");
    require(at_ == text_.size(), "bytes after the string", static_cast<long long>(at_));
  }

  /// The colour drawn at a pixel of the raster.
  int colour_at(int x, int y) const { return colours_[static_cast<std::size_t>(y) * width_ + x]; }

 private:
  static constexpr std::uint8_t kNone = 0xFF;

  char peek() const { return at_ < text_.size() ? text_[at_] : '\0'; }
  void expect(std::string_view part) {
    require(text_.substr(at_, part.size()) == part, "framing", static_cast<long long>(at_));
    at_ += part.size();
  }
  int number() {
    long long value = 0;
    std::size_t start = at_;
    while (peek() >= '0' && peek() <= '9' && value < 1'000'000)
      value = value * 10 + text_[at_++] - '0';
    require(at_ > start, "number missing", static_cast<long long>(at_));
    return static_cast<int>(value);
  }
  void read_register(int n) {
    expect("#");
    require(number() == n, "register out of order", n);
    expect(";2");
    for (int i = 0; i < 3; ++i) {
      expect(";");
      require(number() <= 100, "colour not in percent", n);
    }
  }
  void read_band(int top) {
    int last_colour = -1;
    for (;;) {
      expect("#");
      int colour = number();
      require(colour > last_colour && colour < 16, "colour order in a band", colour);
      last_colour = colour;
      read_colour_line(top, colour);
      if (peek() != '$') break;
      ++at_;
    }
    // Every pixel of the band drawn by one of its colours.
    for (int y = top; y < std::min(top + 6, height_); ++y)
      for (int x = 0; x < width_; ++x) require(colour_at(x, y) != kNone, "pixel not drawn", x);
  }
  void read_colour_line(int top, int colour) {
    int x = 0;
    for (;;) {
      int count = 1;
      bool repeated = peek() == '!';
      if (repeated) {
        ++at_;
        count = number();
        require(count >= 1 && count <= 255, "repeat count", count);
      }
      char c = peek();
      if (c < '?' || c > '~') {
        require(!repeated, "repeat without a sixel", static_cast<long long>(at_));
        break;
      }
      ++at_;
      draw(top, x, count, c - '?', colour);
      x += count;
    }
  }
  void draw(int top, int x, int count, int bits, int colour) {
    require(x + count <= width_, "past the raster's width", x + count);
    for (int b = 0; b < 6; ++b) {
      if (!(bits & 1 << b)) continue;
      require(top + b < height_, "below the raster", top + b);
      for (int k = 0; k < count; ++k) {
        std::uint8_t& pixel = colours_[static_cast<std::size_t>(top + b) * width_ + x + k];
        require(pixel == kNone, "pixel drawn twice", x + k);
        pixel = static_cast<std::uint8_t>(colour);
      }
    }
  }

  std::string_view text_;
  std::size_t at_ = 0;
  int width_;
  int height_;
  std::vector<std::uint8_t> colours_;
};

void check_sixel(const Framebuffer& frame, const PictureFit& fit) {
  if (static_cast<long long>(fit.width) * fit.height > kMaxSixelPixels) return;
  std::string out;
  bool encoded = encode_sixel(frame, graphics::kPalette, fit.width, fit.height, out, nullptr);
  require(encoded == (fit.width <= 8192 && fit.height <= 8192), "sixel refused", fit.width);
  if (!encoded) return require(out.empty(), "refused sixel left bytes");
  SixelReader reader(out, fit.width, fit.height);
  reader.read();
  for (int y = 0; y < fit.height; ++y) {
    int source_y = static_cast<int>(static_cast<long long>(y) * Framebuffer::kHeight / fit.height);
    for (int x = 0; x < fit.width; ++x) {
      int source_x = static_cast<int>(static_cast<long long>(x) * Framebuffer::kWidth / fit.width);
      require(reader.colour_at(x, y) == frame.at(source_x, source_y), "wrong colour", x);
    }
  }
}

/// The bytes of padded base64 text; a fault for anything else.
std::vector<unsigned char> from_base64(std::string_view text) {
  auto bytes = testing::decode_base64(text);
  if (!bytes) fault("not base64", static_cast<long long>(text.size()));
  return *bytes;
}

void check_kitty(std::span<const std::uint8_t> png, const PictureFit& fit) {
  std::string out = kitty_image(png, fit);
  std::string_view rest = out;
  std::string payload;
  std::string first =
      "a=T,f=100,q=2,C=1,c=" + std::to_string(fit.columns) + ",r=" + std::to_string(fit.rows) + ",";
  for (bool more = true, at_first = true; more; at_first = false) {
    require(rest.starts_with("\x1b_G"), "kitty piece not framed");
    rest.remove_prefix(3);
    if (at_first) {
      require(rest.starts_with(first), "kitty keys");
      rest.remove_prefix(first.size());
    }
    more = rest.starts_with("m=1;");
    require(more || rest.starts_with("m=0;"), "kitty m key");
    rest.remove_prefix(4);
    std::size_t end = rest.find('\x1b');
    require(end != std::string_view::npos && rest.substr(end).starts_with("\x1b\\"),
            "kitty piece not ended");
    require(more ? end == 4096 : end <= 4096, "kitty piece size", static_cast<long long>(end));
    payload.append(rest.substr(0, end));
    rest.remove_prefix(end + 2);
  }
  require(rest.empty(), "bytes after the last kitty piece", static_cast<long long>(rest.size()));
  std::vector<std::uint8_t> back = from_base64(payload);
  require(std::equal(back.begin(), back.end(), png.begin(), png.end()), "kitty payload");
}

void check_iterm(std::span<const std::uint8_t> png, const PictureFit& fit) {
  std::string out = iterm_image(png, fit);
  std::string head = "\x1b]1337;File=inline=1;size=" + std::to_string(png.size()) +
                     ";width=" + std::to_string(fit.columns) +
                     ";height=" + std::to_string(fit.rows) + ";preserveAspectRatio=1:";
  require(std::string_view(out).starts_with(head), "iTerm2 keys");
  require(out.back() == '\a', "iTerm2 escape not ended");
  std::string_view payload = std::string_view(out).substr(head.size());
  payload.remove_suffix(1);
  std::vector<std::uint8_t> back = from_base64(payload);
  require(std::equal(back.begin(), back.end(), png.begin(), png.end()), "iTerm2 payload");
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Told told = take_apart(data, size);
  std::optional<TerminalSize> terminal = window_size(told.ws);
  check_size(told.ws, terminal);
  if (!terminal) return 0;
  PictureLimit limit = sixel_limit(told.answer);
  PictureFit sixel_fit = fit_picture(*terminal, Framebuffer::kWidth, Framebuffer::kHeight, limit);
  check_fit(*terminal, limit, sixel_fit);
  if (sixel_fit.usable()) check_sixel(frame_of(told.rest), sixel_fit);
  PictureFit fit = fit_picture(*terminal, Framebuffer::kWidth, Framebuffer::kHeight);
  check_fit(*terminal, {}, fit);
  if (fit.usable()) {
    check_kitty(told.rest, fit);
    check_iterm(told.rest, fit);
  }
  return 0;
}
