/*
 * Finds a data file, reads it up to a size limit, parses it and records the result, good or bad,
 * under the directory asked for. Both public loaders go through load, which takes the file name,
 * limit and parser from them. The font loader looks for a stored outcome first, while the driver
 * loader reads afresh on each call.
 */
#include "graphics/data_files.h"

#include <system_error>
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
    // A miss in the named directory is not final: the bare file name is tried next.
    if (auto found = fs_.find(path)) return found;
  }
  return fs_.find(file);
}

std::string DataFiles::not_found_in(std::string_view directory) const {
  std::error_code ec;
  std::filesystem::path here = std::filesystem::current_path(ec);
  std::string where = "the current directory";
  // If the current directory can't be determined, the message simply goes without its path.
  if (!ec) where += " (" + here.string() + ")";
  if (directory.empty()) return "not found in " + where;
  std::optional<std::filesystem::path> folder = fs_.host_path(directory);
  std::string first = folder ? folder->string() : std::string(directory);
  return "not found in " + first + " nor in " + where;
}

template <typename Contents>
const DataFileOutcome<Contents>& DataFiles::load(Outcomes<Contents>& outcomes,
                                                 std::string_view directory, std::string_view file,
                                                 std::size_t limit, Parser<Contents> parse) {
  // The entry is appended before anything can fail, so a missing or malformed file leaves a stored
  // outcome too.
  DataFileOutcome<Contents>& outcome =
      outcomes.emplace_back(directory, DataFileOutcome<Contents>{}).second;
  std::optional<std::filesystem::path> path = locate(directory, file);
  std::vector<unsigned char> bytes;
  Contents contents;
  if (!path) {
    outcome.error = std::string(file) + ": " + not_found_in(directory);
    return outcome;
  }
  if (read_file_bytes(*path, limit, bytes, &outcome.error)) {
    // Only a parser's refusal sets malformed; a file that is missing or can't be read is reported
    // through error alone.
    if (parse(bytes, contents, &outcome.error))
      outcome.contents = std::move(contents);
    else
      outcome.malformed = true;
  }
  // The reader or parser has put its reason in error, and the path goes in front of it.
  if (!outcome.contents) outcome.error = path->string() + ": " + outcome.error;
  return outcome;
}

const DataFiles::DriverOutcome& DataFiles::load_driver(std::string_view directory) {
  return load<Driver>(drivers_, directory, kDriverFile, kDriverReadLimit, parse_driver);
}

const DataFiles::FontOutcome& DataFiles::gothic_font(std::string_view directory) {
  if (const FontOutcome* found = find(fonts_, directory)) return *found;
  return load<StrokeFont>(fonts_, directory, kGothicFontFile, kFontReadLimit, parse_stroke_font);
}

}  // namespace mathsol::graphics
