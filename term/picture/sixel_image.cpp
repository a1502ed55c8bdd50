#include "term/picture/sixel_image.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cstdint>
#include <cstring>
#include <vector>

namespace mathsol {

namespace {

using graphics::Framebuffer;

constexpr int kBandRows = 6;
constexpr int kColours = 16;
// Longer runs are split: some terminals keep a repeat count in a byte.
constexpr int kMaxRepeat = 255;

/// Output columns side by side that show the same column of the frame.
struct ColumnSpan {
  int source_x;
  int count;
};

/// The output columns, left to right, grouped by the frame column nearest to each.
std::vector<ColumnSpan> column_spans(int width) {
  std::vector<ColumnSpan> spans;
  for (int x = 0; x < width; ++x) {
    int source_x = static_cast<int>(static_cast<long long>(x) * Framebuffer::kWidth / width);
    if (!spans.empty() && spans.back().source_x == source_x)
      ++spans.back().count;
    else
      spans.push_back({source_x, 1});
  }
  return spans;
}

/// A frame row and the sixel bits of the band's rows that show it.
struct SourceRow {
  const std::uint8_t* pixels;
  std::uint8_t bits;
};

/// The frame rows that one band shows, each once.
struct BandRows {
  std::array<SourceRow, kBandRows> rows;
  int count = 0;
};

/// The frame rows of the band whose first output row is top, of height rows in all.
BandRows band_rows(const Framebuffer& frame, int top, int height) {
  BandRows band;
  int last_source_y = -1;
  for (int b = 0; b < kBandRows && top + b < height; ++b) {
    int y = top + b;
    int source_y = static_cast<int>(static_cast<long long>(y) * Framebuffer::kHeight / height);
    if (source_y == last_source_y) {
      band.rows[band.count - 1].bits |= static_cast<std::uint8_t>(1 << b);
      continue;
    }
    const std::uint8_t* pixels =
        &frame.pixels()[static_cast<std::size_t>(source_y) * Framebuffer::kWidth];
    band.rows[band.count++] = {pixels, static_cast<std::uint8_t>(1 << b)};
    last_source_y = source_y;
  }
  return band;
}

/// Ors each span's bits into its colour's line of bits (colour-major, one entry a
/// span); returns the colours present as a mask.
unsigned fill_band_bits(const BandRows& band, const std::vector<ColumnSpan>& spans,
                        std::uint8_t* bits) {
  const std::size_t n = spans.size();
  unsigned used = 0;
  for (int r = 0; r < band.count; ++r) {
    const SourceRow& row = band.rows[r];
    for (std::size_t i = 0; i < n; ++i) {
      unsigned colour = row.pixels[spans[i].source_x] & 15u;
      bits[colour * n + i] |= row.bits;
      used |= 1u << colour;
    }
  }
  return used;
}

char* put_number(char* out, int value) { return std::to_chars(out, out + 8, value).ptr; }

/// Writes count columns of one sixel: never more bytes than columns.
char* put_run(char* out, std::uint8_t bits, int count) {
  const char sixel = static_cast<char>('?' + bits);
  while (count > 0) {
    int n = std::min(count, kMaxRepeat);
    count -= n;
    if (n > 3) {
      *out++ = '!';
      out = put_number(out, n);
      *out++ = sixel;
    } else {
      for (int k = 0; k < n; ++k) *out++ = sixel;
    }
  }
  return out;
}

/// Writes one colour's line of a band: its selection, then its runs. A run of empty
/// sixels at the end is left out, since the next colour starts from the left again.
char* put_colour_line(char* out, int colour, const std::uint8_t* bits,
                      const std::vector<ColumnSpan>& spans) {
  *out++ = '#';
  out = put_number(out, colour);
  std::uint8_t run_bits = bits[0];
  int run = spans[0].count;
  for (std::size_t i = 1; i < spans.size(); ++i) {
    if (bits[i] == run_bits) {
      run += spans[i].count;
      continue;
    }
    out = put_run(out, run_bits, run);
    run_bits = bits[i];
    run = spans[i].count;
  }
  return run_bits != 0 ? put_run(out, run_bits, run) : out;
}

/// Writes one band, its colours in register order, and clears the bits it used.
char* put_band(char* out, unsigned used, std::uint8_t* bits, const std::vector<ColumnSpan>& spans) {
  const std::size_t n = spans.size();
  bool first = true;
  for (int colour = 0; colour < kColours; ++colour) {
    if (!(used & (1u << colour))) continue;
    if (!first) *out++ = '$';
    first = false;
    std::uint8_t* line = bits + colour * n;
    out = put_colour_line(out, colour, line, spans);
    std::memset(line, 0, n);
  }
  return out;
}

int percent(std::uint8_t level) { return (level * 100 + 127) / 255; }

void append_header(const graphics::Palette& palette, int width, int height, std::string& out) {
  out += "\x1bPq\"1;1;";
  out += std::to_string(width);
  out += ';';
  out += std::to_string(height);
  for (int i = 0; i < kColours; ++i) {
    out += '#';
    out += std::to_string(i);
    out += ";2;";
    out += std::to_string(percent(palette[i].r));
    out += ';';
    out += std::to_string(percent(palette[i].g));
    out += ';';
    out += std::to_string(percent(palette[i].b));
  }
}

}  // namespace

bool encode_sixel(const graphics::Framebuffer& frame, const graphics::Palette& palette, int width,
                  int height, std::string& out, std::string* err) {
  // Far beyond any terminal's picture: a bound on the memory a wrong size can ask for.
  constexpr int kMaxSide = 8192;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide) {
    if (err) *err = "picture size out of range";
    return false;
  }
  const std::vector<ColumnSpan> spans = column_spans(width);
  std::vector<std::uint8_t> bits(kColours * spans.size(), 0);
  // A colour's line takes at most its selection (3), one byte a column and a '$'.
  std::vector<char> band(static_cast<std::size_t>(kColours) * (width + 4) + 1);
  append_header(palette, width, height, out);
  for (int top = 0; top < height; top += kBandRows) {
    unsigned used = fill_band_bits(band_rows(frame, top, height), spans, bits.data());
    char* end = put_band(band.data(), used, bits.data(), spans);
    if (top + kBandRows < height) *end++ = '-';
    out.append(band.data(), end);
  }
  out += "\x1b\\";
  return true;
}

}  // namespace mathsol
