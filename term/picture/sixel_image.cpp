#include "term/picture/sixel_image.h"

#include <sixel.h>

#include <memory>
#include <vector>

namespace mathsol {

namespace {

/// The frame's colour indexes at another size, nearest pixel, row-major.
std::vector<unsigned char> scaled_indexes(const graphics::Framebuffer& frame, int width,
                                          int height) {
  using graphics::Framebuffer;
  std::vector<int> source_x(static_cast<std::size_t>(width));
  for (int x = 0; x < width; ++x)
    source_x[x] = static_cast<int>(static_cast<long long>(x) * Framebuffer::kWidth / width);
  std::vector<unsigned char> out(static_cast<std::size_t>(width) * height);
  const auto& pixels = frame.pixels();
  for (int y = 0; y < height; ++y) {
    int source_y = static_cast<int>(static_cast<long long>(y) * Framebuffer::kHeight / height);
    const std::uint8_t* row = &pixels[static_cast<std::size_t>(source_y) * Framebuffer::kWidth];
    unsigned char* dest = &out[static_cast<std::size_t>(y) * width];
    for (int x = 0; x < width; ++x) dest[x] = row[source_x[x]] & 15;
  }
  return out;
}

int append_output(char* data, int size, void* target) {
  static_cast<std::string*>(target)->append(data, static_cast<std::size_t>(size));
  return size;
}

struct DitherUnref {
  void operator()(sixel_dither_t* d) const { sixel_dither_unref(d); }
};
struct OutputUnref {
  void operator()(sixel_output_t* o) const { sixel_output_unref(o); }
};

bool fail(std::string* err, const char* why) {
  if (err) *err = why;
  return false;
}

}  // namespace

bool encode_sixel(const graphics::Framebuffer& frame, const graphics::Palette& palette, int width,
                  int height, std::string& out, std::string* err) {
  // Far beyond any terminal's picture: a bound on the memory a wrong size can ask for.
  constexpr int kMaxSide = 8192;
  if (width < 1 || height < 1 || width > kMaxSide || height > kMaxSide)
    return fail(err, "picture size out of range");
  std::vector<unsigned char> indexes = scaled_indexes(frame, width, height);
  unsigned char colours[16 * 3];
  for (int i = 0; i < 16; ++i) {
    colours[3 * i] = palette[i].r;
    colours[3 * i + 1] = palette[i].g;
    colours[3 * i + 2] = palette[i].b;
  }

  sixel_dither_t* raw_dither = nullptr;
  if (SIXEL_FAILED(sixel_dither_new(&raw_dither, 16, nullptr)))
    return fail(err, "sixel: no dither");
  std::unique_ptr<sixel_dither_t, DitherUnref> dither(raw_dither);
  sixel_dither_set_palette(dither.get(), colours);
  sixel_dither_set_pixelformat(dither.get(), SIXEL_PIXELFORMAT_PAL8);

  sixel_output_t* raw_output = nullptr;
  if (SIXEL_FAILED(sixel_output_new(&raw_output, append_output, &out, nullptr)))
    return fail(err, "sixel: no output");
  std::unique_ptr<sixel_output_t, OutputUnref> output(raw_output);
  sixel_output_set_encode_policy(output.get(), SIXEL_ENCODEPOLICY_FAST);

  if (SIXEL_FAILED(sixel_encode(indexes.data(), width, height, 0, dither.get(), output.get())))
    return fail(err, "sixel: encoding failed");
  return true;
}

}  // namespace mathsol
