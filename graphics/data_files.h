#pragma once
// The graphics layer's data files: the display driver and the gothic stroked
// font. Each is looked for in a DOS directory and then in the current directory
// (the first place that has it is the one used), read, and checked, once for each
// directory in the life of the object; what was found then, or not found, holds
// from there on.

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <list>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "graphics/dos_file_system.h"
#include "graphics/driver_file.h"
#include "graphics/stroke_font.h"

namespace mathsol::graphics {

/// What came of looking for one data file: its contents, or why there are none.
template <typename Contents>
struct DataFileOutcome {
  std::optional<Contents> contents;
  bool malformed = false;  ///< found and read, but not well formed
  /// Why there are no contents, naming the file: "<name>: not found in <the
  /// directory's host folder> nor in the current directory (<its path>)", or
  /// "<host path>: <reason>" for one found that cannot be read or is malformed.
  std::string error;
};

class DataFiles {
 public:
  using DriverOutcome = DataFileOutcome<Driver>;
  using FontOutcome = DataFileOutcome<StrokeFont>;

  /// The data files' DOS names.
  static constexpr std::string_view kDriverFile = "vga16.drv";
  static constexpr std::string_view kGothicFontFile = "gothic.stf";

  /// drive_c: the host folder that the DOS drive "c:" stands for.
  explicit DataFiles(std::filesystem::path drive_c) : fs_(std::move(drive_c)) {}

  /// The driver file of directory, loaded at the first call for it. Asked at
  /// every initgraph, so the look for an outcome found before is inline.
  const DriverOutcome& driver(std::string_view directory) {
    if (const DriverOutcome* found = find(drivers_, directory)) return *found;
    return load_driver(directory);
  }
  /// The gothic font file of directory, loaded at the first call for it.
  const FontOutcome& gothic_font(std::string_view directory);

 private:
  /// Outcomes by directory, in the order first asked for. A run asks for one or
  /// two directories, at every initgraph, so a look along them is the quickest
  /// find; a list, so that an outcome handed out stays where it is.
  template <typename Contents>
  using Outcomes = std::list<std::pair<std::string, DataFileOutcome<Contents>>>;
  template <typename Contents>
  using Parser = bool (*)(std::span<const unsigned char> bytes, Contents& out, std::string* err);

  /// The outcome found before for directory; null when there is none yet.
  template <typename Contents>
  static const DataFileOutcome<Contents>* find(const Outcomes<Contents>& outcomes,
                                               std::string_view directory) {
    for (const auto& [looked_in, outcome] : outcomes)
      if (same_text(looked_in, directory)) return &outcome;
    return nullptr;
  }
  /// a == b. The directories looked up are a few bytes long: compared here eight
  /// at a time, they need no call into the C library, and initgraph's usual road
  /// then makes no call at all.
  static bool same_text(std::string_view a, std::string_view b) {
    if (a.size() != b.size()) return false;
    const char* x = a.data();
    const char* y = b.data();
    std::size_t n = a.size();
    for (; n >= 8; x += 8, y += 8, n -= 8)
      if (eight_bytes(x) != eight_bytes(y)) return false;
    for (; n > 0; ++x, ++y, --n)
      if (*x != *y) return false;
    return true;
  }
  static std::uint64_t eight_bytes(const char* p) {
    std::uint64_t word;
    std::memcpy(&word, p, sizeof word);
    return word;
  }
  /// The outcome of file in directory, looked for, read (up to limit bytes) and
  /// parsed, kept for the later calls for that directory.
  template <typename Contents>
  const DataFileOutcome<Contents>& load(Outcomes<Contents>& outcomes, std::string_view directory,
                                        std::string_view file, std::size_t limit,
                                        Parser<Contents> parse);
  const DriverOutcome& load_driver(std::string_view directory);
  /// The host path of a data file: in directory, else in the current directory.
  std::optional<std::filesystem::path> locate(std::string_view directory,
                                              std::string_view file) const;
  /// Where a file was sought that was not found, for its error.
  std::string not_found_in(std::string_view directory) const;

  DosFileSystem fs_;
  Outcomes<Driver> drivers_;    // by directory
  Outcomes<StrokeFont> fonts_;  // by directory
};

}  // namespace mathsol::graphics
