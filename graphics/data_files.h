#pragma once
// The graphics layer's data files: the display driver and the gothic stroked
// font. Each is looked for in a DOS directory and then in the current directory
// (the first place that has it is the one used), read, and checked, once for each
// directory in the life of the object; what was found then, or not found, holds
// from there on.

#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "graphics/dos_file_system.h"
#include "graphics/driver_file.h"
#include "graphics/stroke_font.h"

namespace mathsol::graphics {

class DataFiles {
 public:
  /// The driver file's outcome for one directory.
  struct DriverOutcome {
    std::optional<Driver> driver;
    bool malformed = false;  ///< found and read, but not a well-formed driver
    std::string error;       ///< why there is no driver
  };
  /// The gothic font file's outcome for one directory.
  struct FontOutcome {
    std::optional<StrokeFont> font;
    std::string error;  ///< why there is no font
  };

  /// The data files' DOS names.
  static constexpr std::string_view kDriverFile = "vga16.drv";
  static constexpr std::string_view kGothicFontFile = "gothic.stf";

  /// drive_c: the host folder that the DOS drive "c:" stands for.
  explicit DataFiles(std::filesystem::path drive_c) : fs_(std::move(drive_c)) {}

  /// The driver file of directory, loaded at the first call for it.
  const DriverOutcome& driver(std::string_view directory);
  /// The gothic font file of directory, loaded at the first call for it.
  const FontOutcome& gothic_font(std::string_view directory);

 private:
  /// The host path of a data file: in directory, else in the current directory.
  std::optional<std::filesystem::path> locate(std::string_view directory,
                                              std::string_view file) const;

  DosFileSystem fs_;
  std::map<std::string, DriverOutcome, std::less<>> drivers_;  // by directory
  std::map<std::string, FontOutcome, std::less<>> fonts_;      // by directory
};

}  // namespace mathsol::graphics
