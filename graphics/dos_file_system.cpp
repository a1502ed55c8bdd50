/*
 * Resolves DOS paths against host folders in three steps: the drive is taken off to pick a
 * starting folder, the rest is cut into names, and the names are followed down from there. One
 * public lookup checks the disk at each name, the other only joins the names as written. Both use
 * the same start and splitting, so "..", empty names and drives mean the same in each.
 */
#include "graphics/dos_file_system.h"

#include <string>
#include <system_error>
#include <vector>

namespace mathsol::graphics {

namespace fs = std::filesystem;

namespace {

char fold(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }

bool same_name(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (std::size_t i = 0; i < a.size(); ++i)
    if (fold(a[i]) != fold(b[i])) return false;
  return true;
}

bool is_separator(char c) { return c == '\\' || c == '/'; }

/// The names of a path, with empty names and "." left out and ".." applied.
std::vector<std::string_view> split_names(std::string_view path) {
  // These views point into the caller's text, which must outlive the result. For "bgi\..\\x", bgi
  // is pushed, then popped by "..", the empty name is skipped, and x alone remains.
  std::vector<std::string_view> names;
  while (!path.empty()) {
    std::size_t end = 0;
    while (end < path.size() && !is_separator(path[end])) ++end;
    std::string_view name = path.substr(0, end);
    // The last name has no separator after it to drop.
    path.remove_prefix(end == path.size() ? end : end + 1);
    if (name.empty() || name == ".") continue;
    if (name == "..") {
      if (!names.empty()) names.pop_back();
      continue;
    }
    names.push_back(name);
  }
  return names;
}

/// The entry of folder dir that answers to name, and its status; nullopt when
/// there is none.
std::optional<fs::path> find_entry(const fs::path& dir, std::string_view name,
                                   fs::file_status& status) {
  std::error_code ec;
  fs::path exact = dir / fs::path(std::string(name));
  status = fs::status(exact, ec);
  if (fs::exists(status)) return exact;
  std::optional<fs::path> best;
  for (fs::directory_iterator it(dir, ec), end; !ec && it != end; it.increment(ec)) {
    fs::path entry = it->path().filename();
    if (!same_name(entry.native(), name)) continue;
    // Directory order is unspecified, so the smallest match is kept to make the choice repeatable:
    // "VGA16.DRV" wins over "Vga16.drv".
    if (!best || entry < best->filename()) best = it->path();
  }
  if (best) status = fs::status(*best, ec);
  return best;
}

}  // namespace

std::optional<fs::path> DosFileSystem::start_of(std::string_view& dos_path) const {
  if (dos_path.size() >= 2 && dos_path[1] == ':') {
    if (fold(dos_path[0]) != 'c') return std::nullopt;
    dos_path.remove_prefix(2);
    return drive_c_;
  }
  // The leading separator stays in dos_path; split_names later skips the empty name before it.
  if (!dos_path.empty() && is_separator(dos_path[0])) return drive_c_;
  return fs::path(".");
}

std::optional<fs::path> DosFileSystem::host_path(std::string_view dos_path) const {
  std::optional<fs::path> where = start_of(dos_path);
  if (!where) return std::nullopt;
  for (std::string_view name : split_names(dos_path)) *where /= fs::path(std::string(name));
  return where;
}

std::optional<fs::path> DosFileSystem::find(std::string_view dos_path) const {
  // Host calls end a path at a NUL, so the name looked up would be a shorter one.
  if (dos_path.find('\0') != std::string_view::npos) return std::nullopt;
  std::optional<fs::path> start = start_of(dos_path);
  if (!start) return std::nullopt;
  fs::path where = std::move(*start);
  std::vector<std::string_view> names = split_names(dos_path);
  std::error_code ec;
  // With no names the loop below never runs, so the starting folder is checked here.
  if (names.empty() && !fs::is_directory(where, ec)) return std::nullopt;
  for (std::size_t i = 0; i < names.size(); ++i) {
    fs::file_status status;
    std::optional<fs::path> next = find_entry(where, names[i], status);
    if (!next) return std::nullopt;
    if (i + 1 < names.size() && !fs::is_directory(status)) return std::nullopt;
    where = std::move(*next);
  }
  return where;
}

}  // namespace mathsol::graphics
