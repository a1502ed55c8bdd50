// Fuzz target: the display driver file's parser. Any bytes may be offered; a file
// it accepts must come back byte for byte from serialize_driver (the format has
// no slack), and a file it refuses must leave the driver as it was. The glyphs
// of an accepted file are drawn, so that whatever a file holds is drawn safely.

#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <span>
#include <string>

#include "graphics/bitmap_text.h"
#include "graphics/driver_file.h"
#include "graphics/framebuffer.h"

namespace {

std::string all_codes() {
  std::string text(256, '\0');
  for (int c = 0; c < 256; ++c) text[c] = static_cast<char>(c);
  return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  using namespace mathsol::graphics;
  std::span<const unsigned char> bytes(data, size);
  Driver driver;
  driver.glyphs[65][0] = 0x5A;  // a mark that a refused file must leave alone
  std::string err;
  if (!parse_driver(bytes, driver, &err)) {
    if (err.empty() || driver.glyphs[65][0] != 0x5A) std::abort();
    return 0;
  }
  auto again = serialize_driver(driver);
  if (!std::equal(again.begin(), again.end(), bytes.begin(), bytes.end())) std::abort();
  static Framebuffer fb;
  static const std::string text = all_codes();
  draw_bitmap_text(fb, driver.glyphs, 0, 0, text, 15, 1);
  draw_bitmap_text(fb, driver.glyphs, -100, 470, text, 4, 3);
  return 0;
}
