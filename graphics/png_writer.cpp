#include "graphics/png_writer.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <fstream>

namespace mathsol::graphics {

namespace {

constexpr int kRowBytes = Framebuffer::kWidth / 2;  // two 4-bit pixels a byte

/// Where libpng's output and its error text go; lives outside the setjmp frame.
struct PngTarget {
  std::vector<unsigned char>* out = nullptr;
  char message[200] = "";
};

void on_write(png_structp png, png_bytep data, png_size_t length) {
  auto* target = static_cast<PngTarget*>(png_get_io_ptr(png));
  bool stored = true;
  try {
    target->out->insert(target->out->end(), data, data + length);
  } catch (...) {
    stored = false;
  }
  // png_error leaves through longjmp, which must not cross a catch block.
  if (!stored) png_error(png, "out of memory");
}

void on_flush(png_structp) {}

[[noreturn]] void on_error(png_structp png, png_const_charp message) {
  auto* target = static_cast<PngTarget*>(png_get_error_ptr(png));
  std::snprintf(target->message, sizeof target->message, "%s", message);
  png_longjmp(png, 1);
}

void on_warning(png_structp, png_const_charp) {}

std::vector<unsigned char> packed_rows(const Framebuffer& fb) {
  std::vector<unsigned char> rows(std::size_t{kRowBytes} * Framebuffer::kHeight);
  const std::vector<std::uint8_t>& px = fb.pixels();
  for (std::size_t i = 0; i < rows.size(); ++i)
    rows[i] = static_cast<unsigned char>((px[2 * i] & 15) << 4 | (px[2 * i + 1] & 15));
  return rows;
}

/// The libpng calls. No C++ object with a destructor lives in this frame, since
/// an error leaves it through longjmp.
bool encode_rows(png_structp png, png_infop info, const png_color* colours,
                 png_bytep* row_pointers) {
  if (setjmp(png_jmpbuf(png))) return false;
  png_set_IHDR(png, info, Framebuffer::kWidth, Framebuffer::kHeight, 4, PNG_COLOR_TYPE_PALETTE,
               PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
  png_set_PLTE(png, info, colours, 16);
  // The fastest compression: a title screen is mostly blank, and terminals are
  // sent a PNG every time the screen is shown.
  png_set_compression_level(png, 1);
  png_set_rows(png, info, row_pointers);
  png_write_png(png, info, PNG_TRANSFORM_IDENTITY, nullptr);
  return true;
}

}  // namespace

bool encode_png(const Framebuffer& fb, std::vector<unsigned char>& out, std::string* err,
                const Palette& palette) {
  std::vector<unsigned char> rows = packed_rows(fb);
  std::vector<png_bytep> row_pointers(Framebuffer::kHeight);
  for (int y = 0; y < Framebuffer::kHeight; ++y)
    row_pointers[y] = &rows[std::size_t{kRowBytes} * y];
  png_color colours[16];
  for (int i = 0; i < 16; ++i) colours[i] = {palette[i].r, palette[i].g, palette[i].b};

  std::vector<unsigned char> bytes;
  PngTarget target{&bytes};
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &target, on_error, on_warning);
  png_infop info = png ? png_create_info_struct(png) : nullptr;
  if (!info) {
    png_destroy_write_struct(&png, nullptr);
    if (err) *err = "out of memory";
    return false;
  }
  png_set_write_fn(png, &target, on_write, on_flush);
  bool ok = encode_rows(png, info, colours, row_pointers.data());
  png_destroy_write_struct(&png, &info);
  if (!ok) {
    if (err) *err = target.message;
    return false;
  }
  out = std::move(bytes);
  return true;
}

bool write_png(const Framebuffer& fb, const std::filesystem::path& path, std::string* err,
               const Palette& palette) {
  std::vector<unsigned char> bytes;
  if (!encode_png(fb, bytes, err, palette)) return false;
  std::ofstream file(path, std::ios::binary | std::ios::trunc);
  file.write(reinterpret_cast<const char*>(bytes.data()),
             static_cast<std::streamsize>(bytes.size()));
  file.close();
  if (!file) {
    if (err) *err = "cannot write " + path.string();
    return false;
  }
  return true;
}

}  // namespace mathsol::graphics
