/*
 * Replays a sixel string: commands move the position, pick a colour or set a register, and each
 * set bit of a data character becomes a Dot. The dots are painted only after the whole string is
 * read, because without raster attributes the size comes from the extent drawn.
 */
#include "sixel_decoder.h"

#include <array>
#include <cctype>
#include <cmath>
#include <map>

namespace mathsol::testing {

namespace {

/// Reads a number at pos (none: -1) and moves past it.
int number(std::string_view s, std::size_t& pos) {
  if (pos >= s.size() || !std::isdigit(static_cast<unsigned char>(s[pos]))) return -1;
  int v = 0;
  while (pos < s.size() && std::isdigit(static_cast<unsigned char>(s[pos])))
    v = v * 10 + (s[pos++] - '0');
  return v;
}

std::vector<int> numbers(std::string_view s, std::size_t& pos) {
  // A missing number is kept as -1, so the list is never empty and positions hold: ";5" gives -1,
  // 5.
  std::vector<int> out{number(s, pos)};
  while (pos < s.size() && s[pos] == ';') {
    ++pos;
    out.push_back(number(s, pos));
  }
  return out;
}

std::uint8_t from_percent(int p) { return static_cast<std::uint8_t>(std::lround(p * 255 / 100.0)); }

// Holds the colour its register had when drawn, so a later redefinition does not change it.
struct Dot {
  int x, y;
  graphics::Rgb colour;
};

}  // namespace

std::optional<SixelPicture> decode_sixel(std::string_view s) {
  if (!s.starts_with("\x1bP") || !s.ends_with("\x1b\\")) return std::nullopt;
  std::size_t pos = s.find('q');
  if (pos == std::string_view::npos) return std::nullopt;
  ++pos;
  s.remove_suffix(2);
  SixelPicture pic;
  std::map<int, graphics::Rgb> regs;
  std::vector<Dot> dots;
  int colour = 0, x = 0, y = 0, max_x = 0, max_y = 0;
  while (pos < s.size()) {
    char c = s[pos++];
    int repeat = 1;
    if (c == '"') {
      auto v = numbers(s, pos);
      if (v.size() >= 4) {
        pic.width = v[2];
        pic.height = v[3];
      }
      continue;
    }
    if (c == '#') {
      auto v = numbers(s, pos);
      colour = v[0];
      // "#5" only selects register 5; "#5;2;100;0;0" also sets it to full red.
      if (v.size() >= 5 && v[1] == 2) {
        regs[colour] = {from_percent(v[2]), from_percent(v[3]), from_percent(v[4])};
        ++pic.registers_defined;
      }
      continue;
    }
    if (c == '$') {
      x = 0;
      continue;
    }
    if (c == '-') {
      x = 0;
      y += 6;
      continue;
    }
    if (c == '!') {
      repeat = number(s, pos);
      if (pos >= s.size()) return std::nullopt;
      c = s[pos++];
    }
    if (c < '?' || c > '~') continue;
    // 'A' is 2, which sets the second pixel from the top.
    int bits = c - '?';
    for (int i = 0; i < repeat; ++i, ++x)
      for (int b = 0; b < 6; ++b)
        if (bits & (1 << b)) {
          dots.push_back({x, y + b, regs[colour]});
          max_x = std::max(max_x, x + 1);
          max_y = std::max(max_y, y + b + 1);
        }
  }
  if (pic.width == 0) pic.width = max_x;
  if (pic.height == 0) pic.height = max_y;
  pic.pixels.assign(static_cast<std::size_t>(pic.width) * pic.height, graphics::Rgb{});
  pic.drawn.assign(pic.pixels.size(), false);
  for (const Dot& d : dots) {
    // Dots beyond the stated size are dropped; where dots overlap, the later one wins.
    if (d.x >= pic.width || d.y >= pic.height) continue;
    std::size_t at = static_cast<std::size_t>(d.y) * pic.width + d.x;
    pic.pixels[at] = d.colour;
    pic.drawn[at] = true;
  }
  return pic;
}

}  // namespace mathsol::testing
