// Fuzz target: the reader of Hershey font texts (.jhf), which the build runs on a
// file from disk to make the stroked font file. Any bytes may be offered; a font
// it accepts must be one that the stroked font format can hold and read back.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "graphics/stroke_font.h"
#include "tools/hershey_reader.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mathsol;
  std::string_view text(reinterpret_cast<const char*>(data), size);
  graphics::StrokeFont font, back;
  std::string err;
  if (!tools::read_hershey(text, font, &err)) {
    if (err.empty()) std::abort();
    return 0;
  }
  if (!graphics::valid_stroke_font(font, &err)) std::abort();
  auto bytes = graphics::serialize_stroke_font(font);
  if (!graphics::parse_stroke_font(bytes, back, &err)) std::abort();
  if (graphics::serialize_stroke_font(back) != bytes) std::abort();
  return 0;
}
