#pragma once
// DOS paths on the host: the drive "c:" is a host folder, and the rest of a DOS
// path is looked up below it one name at a time, without regard to the case of
// ASCII letters, as DOS did.
//
//   "c:\tc\bgi\vga16.drv"  drive c, then tc, bgi and vga16.drv below its folder
//   "\tc\bgi"              the root of the current drive, which is always c:
//   "c:tc\bgi"             the current folder of drive c, which is always its root
//   "vga16.drv", "bgi\x"   relative to the host's current directory
// Backslashes and slashes both separate names; empty names and "." are skipped;
// ".." takes back the name before it, by name alone, before anything is looked
// up, and at the top (the drive's folder or the current directory) stays there.
// Other drive letters name no folder. A name holding a NUL character names nothing.

#include <filesystem>
#include <optional>
#include <string_view>

namespace mathsol::graphics {

class DosFileSystem {
 public:
  /// drive_c: the host folder that the DOS drive "c:" stands for.
  explicit DosFileSystem(std::filesystem::path drive_c) : drive_c_(std::move(drive_c)) {}

  /// The host path of the file or folder a DOS path names; nullopt when it does
  /// not exist. An exact match of a name is taken first; among several names that
  /// differ only in case, the one that sorts first.
  std::optional<std::filesystem::path> find(std::string_view dos_path) const;

  /// The host path a DOS path stands for, its names as written (nothing looked
  /// up: for telling where a file was sought); nullopt for another drive.
  std::optional<std::filesystem::path> host_path(std::string_view dos_path) const;

  const std::filesystem::path& drive_c() const { return drive_c_; }

 private:
  /// The host folder a DOS path starts from, its drive taken off the path;
  /// nullopt for another drive.
  std::optional<std::filesystem::path> start_of(std::string_view& dos_path) const;

  std::filesystem::path drive_c_;
};

}  // namespace mathsol::graphics
