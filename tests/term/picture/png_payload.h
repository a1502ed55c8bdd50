#pragma once
// A picture's PNG payload read back, for the tests of the kitty and iTerm2
// pictures: base64 decoded, the PNG decoded and held against the frame.

#include <string_view>
#include <vector>

#include "graphics/framebuffer.h"

namespace mathsol::testing {

/// The bytes of base64 text; characters outside the alphabet are passed over.
std::vector<unsigned char> from_base64(std::string_view text);

/// Every pixel of a decoded PNG matches the frame's palette colour (gtest checks).
void expect_png_of(const std::vector<unsigned char>& png, const graphics::Framebuffer& fb);

/// A 640x480 frame of pixels that do not compress much, so that its PNG is large.
graphics::Framebuffer noise_frame();

/// The frame as a PNG, as the pictures carry it; empty when it cannot be made.
std::vector<unsigned char> png_of(const graphics::Framebuffer& fb);

}  // namespace mathsol::testing
