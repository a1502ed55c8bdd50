#pragma once
// The framebuffer as a PNG image: 640x480, 4-bit palette colour, so that tests,
// people and terminals that show pictures can see a screen.

#include <filesystem>
#include <string>
#include <vector>

#include "graphics/framebuffer.h"
#include "graphics/palette.h"

namespace mathsol::graphics {

/// The PNG file's bytes for the framebuffer in out. False, with the reason in err
/// (when given), when the image cannot be made.
bool encode_png(const Framebuffer& fb, std::vector<unsigned char>& out, std::string* err,
                const Palette& palette = kPalette);

/// Writes the framebuffer as a PNG file. False, with the reason in err (when
/// given), when the file cannot be written.
bool write_png(const Framebuffer& fb, const std::filesystem::path& path, std::string* err,
               const Palette& palette = kPalette);

}  // namespace mathsol::graphics
