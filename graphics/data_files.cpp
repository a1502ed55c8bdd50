#include "graphics/data_files.h"

#include <vector>

#include "graphics/file_bytes.h"

namespace mathsol::graphics {

namespace {

// Far more than any well-formed file holds; a larger file is refused unread.
constexpr std::size_t kDriverReadLimit = 64 * 1024;
constexpr std::size_t kFontReadLimit = 256 * 1024;

}  // namespace

std::optional<std::filesystem::path> DataFiles::locate(std::string_view directory,
                                                       std::string_view file) const {
  if (!directory.empty()) {
    std::string path(directory);
    path += '\\';
    path += file;
    if (auto found = fs_.find(path)) return found;
  }
  return fs_.find(file);
}

const DataFiles::DriverOutcome& DataFiles::driver(std::string_view directory) {
  auto it = drivers_.find(directory);
  if (it != drivers_.end()) return it->second;
  DriverOutcome& outcome = drivers_[std::string(directory)];
  std::optional<std::filesystem::path> path = locate(directory, kDriverFile);
  std::vector<unsigned char> bytes;
  Driver driver;
  if (!path) {
    outcome.error = std::string(kDriverFile) + ": not found";
  } else if (!read_file_bytes(*path, kDriverReadLimit, bytes, &outcome.error)) {
    outcome.error = std::string(kDriverFile) + ": " + outcome.error;
  } else if (!parse_driver(bytes, driver, &outcome.error)) {
    outcome.malformed = true;
    outcome.error = std::string(kDriverFile) + ": " + outcome.error;
  } else {
    outcome.driver = driver;
  }
  return outcome;
}

const DataFiles::FontOutcome& DataFiles::gothic_font(std::string_view directory) {
  auto it = fonts_.find(directory);
  if (it != fonts_.end()) return it->second;
  FontOutcome& outcome = fonts_[std::string(directory)];
  std::optional<std::filesystem::path> path = locate(directory, kGothicFontFile);
  std::vector<unsigned char> bytes;
  StrokeFont font;
  if (!path) {
    outcome.error = "not found";
  } else if (read_file_bytes(*path, kFontReadLimit, bytes, &outcome.error) &&
             parse_stroke_font(bytes, font, &outcome.error)) {
    outcome.font = std::move(font);
  }
  if (!outcome.font) outcome.error = std::string(kGothicFontFile) + ": " + outcome.error;
  return outcome;
}

}  // namespace mathsol::graphics
