#pragma once
// What the graphics tests share: the build's data folder, temporary folders, a
// console on scripted keys, and reading a screen's ink.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "console/console.h"
#include "console/devices.h"
#include "console/memory_streams.h"
#include "console/stream_input.h"
#include "console/stream_output.h"
#include "graphics/framebuffer.h"
#include "graphics/graphics.h"
#include "pc/pc.h"

namespace mathsol::graphics::gfxtest {

/// The folder that drive c stands for in the build tree (holds tc/bgi/...).
inline std::filesystem::path build_drive_c() { return MATHSOL_TEST_DRIVE_C; }
inline std::filesystem::path build_bgi_dir() { return build_drive_c() / "tc" / "bgi"; }

std::vector<unsigned char> read_bytes(const std::filesystem::path& path);
void write_bytes(const std::filesystem::path& path, const std::vector<unsigned char>& bytes);

/// A fresh empty folder, removed with everything in it at the end of the test.
class TempDir {
 public:
  TempDir();
  ~TempDir();
  TempDir(const TempDir&) = delete;
  TempDir& operator=(const TempDir&) = delete;
  const std::filesystem::path& path() const { return path_; }

 private:
  std::filesystem::path path_;
};

/// Makes dir the current directory until the end of the test.
class CurrentDirectory {
 public:
  explicit CurrentDirectory(const std::filesystem::path& dir);
  ~CurrentDirectory();
  CurrentDirectory(const CurrentDirectory&) = delete;
  CurrentDirectory& operator=(const CurrentDirectory&) = delete;

 private:
  std::filesystem::path before_;
};

/// A drive c under a temporary folder with copies of the build's data files;
/// either can be left out or replaced.
class TestDrive {
 public:
  TestDrive(bool with_driver = true, bool with_font = true);
  std::filesystem::path drive_c() const { return temp_.path() / "c"; }
  std::filesystem::path bgi() const { return drive_c() / "tc" / "bgi"; }
  /// The folder the tests use as the current directory (empty at first).
  std::filesystem::path elsewhere() const { return temp_.path() / "cwd"; }

 private:
  TempDir temp_;
};

/// What the screen held when the program waited for a key.
struct Snapshot {
  Framebuffer frame;
  std::vector<DrawnText> texts;
  bool active = false;
};

/// Keys from a string; each key read first takes a snapshot of the graphics screen.
class SnapshotInput : public InputDevice {
 public:
  SnapshotInput(InputDevice& keys, const Graphics& gfx) : keys_(keys), gfx_(gfx) {}
  int read_key() override;
  bool read_line(std::string& line) override { return keys_.read_line(line); }
  /// One snapshot for each key read, in order.
  std::vector<Snapshot> snapshots;

 private:
  InputDevice& keys_;
  const Graphics& gfx_;
};

/// The program's machine on scripted keys, its output in strings.
struct ScriptedPc {
  ScriptedPc(std::string keys, const std::filesystem::path& drive_c);

  StringSource source;
  StringSink out, err;
  StreamInput stream;
  StreamOutput output;
  Graphics gfx;
  SnapshotInput input;
  Console con;
  Pc pc;
};

/// The smallest box around the pixels of one colour within a region.
struct Ink {
  int left = 0, top = 0, right = -1, bottom = -1;  ///< inclusive; empty when right < left
  long pixels = 0;
  bool empty() const { return pixels == 0; }
  double centre_x() const { return (left + right) / 2.0; }
  double centre_y() const { return (top + bottom) / 2.0; }
};
Ink ink_of(const Framebuffer& fb, std::uint8_t colour, int left = 0, int top = 0,
           int width = Framebuffer::kWidth, int height = Framebuffer::kHeight);

/// The number of pixels of each colour.
std::vector<long> colour_counts(const Framebuffer& fb);

}  // namespace mathsol::graphics::gfxtest
