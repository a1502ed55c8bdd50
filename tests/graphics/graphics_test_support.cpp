/*
 * Gives the graphics tests their surroundings and turns screens into numbers they can compare. The
 * folder and current-directory types act in their constructors and undo it in their destructors,
 * so a test declares the folder first and the directory change second: destruction runs in
 * reverse, and the old directory is back before the folder is removed. Key reads pass through
 * SnapshotInput, which records the screen; ink_of and colour_counts measure such frames.
 */
#include "graphics_test_support.h"

#include <gtest/gtest.h>

#include <atomic>
#include <fstream>
#include <iterator>
#include <random>

namespace mathsol::graphics::gfxtest {

namespace fs = std::filesystem;

std::vector<unsigned char> read_bytes(const fs::path& path) {
  std::ifstream in(path, std::ios::binary);
  EXPECT_TRUE(in) << "cannot read " << path;
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

void write_bytes(const fs::path& path, const std::vector<unsigned char>& bytes) {
  std::ofstream out(path, std::ios::binary | std::ios::trunc);
  out.write(reinterpret_cast<const char*>(bytes.data()),
            static_cast<std::streamsize>(bytes.size()));
  EXPECT_TRUE(out) << "cannot write " << path;
}

TempDir::TempDir() {
  static std::atomic<int> serial{0};
  std::random_device rd;
  // The serial keeps names distinct within one process, even if the random number repeats.
  path_ = fs::temp_directory_path() /
          ("mathsol-gfx-" + std::to_string(rd()) + "-" + std::to_string(serial++));
  fs::create_directories(path_);
}

TempDir::~TempDir() {
  std::error_code ec;
  fs::remove_all(path_, ec);
}

CurrentDirectory::CurrentDirectory(const fs::path& dir) : before_(fs::current_path()) {
  fs::current_path(dir);
}

CurrentDirectory::~CurrentDirectory() {
  std::error_code ec;
  fs::current_path(before_, ec);
}

TestDrive::TestDrive(bool with_driver, bool with_font) {
  fs::create_directories(bgi());
  fs::create_directories(elsewhere());
  if (with_driver)
    fs::copy_file(build_bgi_dir() / Graphics::kDriverFile, bgi() / Graphics::kDriverFile);
  if (with_font)
    fs::copy_file(build_bgi_dir() / Graphics::kGothicFontFile, bgi() / Graphics::kGothicFontFile);
}

int SnapshotInput::read_key() {
  // The copy is taken before the key is handed on, so it shows the screen the program was waiting
  // with, not its reaction.
  snapshots.push_back({gfx_.frame(), gfx_.texts(), gfx_.active()});
  return keys_.read_key();
}

ScriptedPc::ScriptedPc(std::string keys, const fs::path& drive_c)
    : source(std::move(keys)),
      stream(source),
      output(out, err),
      gfx(drive_c),
      input(stream, gfx),
      con(input, output),
      pc{con, gfx} {}

Ink ink_of(const Framebuffer& fb, std::uint8_t colour, int left, int top, int width, int height) {
  // Starts inside out, so the first match sets all four edges and no match leaves right < left.
  // Pixels at (3,5) and (7,5) give left 3, right 7, top and bottom 5.
  Ink ink{Framebuffer::kWidth, Framebuffer::kHeight, -1, -1, 0};
  for (int y = top; y < top + height; ++y) {
    for (int x = left; x < left + width; ++x) {
      if (fb.at(x, y) != colour) continue;
      ink.left = std::min(ink.left, x);
      ink.right = std::max(ink.right, x);
      ink.top = std::min(ink.top, y);
      ink.bottom = std::max(ink.bottom, y);
      ++ink.pixels;
    }
  }
  return ink;
}

std::vector<long> colour_counts(const Framebuffer& fb) {
  std::vector<long> counts(16, 0);
  // The mask keeps the index within the 16 counters; a stored 17 would count as colour 1.
  for (std::uint8_t p : fb.pixels()) ++counts[p & 15];
  return counts;
}

}  // namespace mathsol::graphics::gfxtest
