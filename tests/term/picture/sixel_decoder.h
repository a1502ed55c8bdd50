#pragma once
// A small sixel decoder for tests: reads back what a sixel string draws, so that
// a picture can be compared with the frame it was made from.

#include <optional>
#include <string_view>
#include <vector>

#include "graphics/palette.h"

namespace mathsol::testing {

struct SixelPicture {
  int width = 0;  ///< from the raster attributes, else the extent drawn
  int height = 0;
  int registers_defined = 0;
  std::vector<graphics::Rgb> pixels;  ///< row-major; pixels never drawn are black
  std::vector<bool> drawn;            ///< whether each pixel was drawn
};

/// Decodes one DCS sixel string (ESC P ... q ... ESC \); nullopt when it is not one.
std::optional<SixelPicture> decode_sixel(std::string_view bytes);

}  // namespace mathsol::testing
