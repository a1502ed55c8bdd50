#pragma once
// The size of a text's box on the screen.

namespace mathsol::graphics {

/// Width and height in pixels; long long, since a long text at a large size can
/// be wider than an int.
struct TextExtent {
  long long width = 0;
  long long height = 0;
};

}  // namespace mathsol::graphics
