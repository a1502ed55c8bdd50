#include "app/program_place.h"

#include <unistd.h>

#include <string>
#include <system_error>

namespace mathsol {

namespace fs = std::filesystem;

namespace {

/// The running program's own path, however long; nullopt when it cannot be read.
std::optional<fs::path> own_path() {
  // A tree may stand below a path longer than PATH_MAX: the buffer grows.
  for (std::size_t size = 4096; size <= (std::size_t{1} << 20); size *= 4) {
    std::string path(size, '\0');
    ssize_t n = ::readlink("/proc/self/exe", path.data(), path.size());
    if (n <= 0) return std::nullopt;
    if (static_cast<std::size_t>(n) < path.size()) {
      path.resize(static_cast<std::size_t>(n));
      return fs::path(path);
    }
  }
  return std::nullopt;
}

/// The prefixes to seek the parts below, in order, each once.
std::vector<fs::path> prefixes_sought() {
  std::vector<fs::path> prefixes;
  if (auto exe = own_path())
    if (auto own = prefix_of(*exe, MATHSOL_OWN_SUBDIR)) prefixes.push_back(*own);
  fs::path installed = MATHSOL_INSTALL_PREFIX;
  if (prefixes.empty() || prefixes.front() != installed) prefixes.push_back(installed);
  return prefixes;
}

}  // namespace

std::optional<fs::path> prefix_of(const fs::path& exe, const fs::path& own_subdir) {
  fs::path prefix = exe.parent_path();
  for (const auto& part : own_subdir) {
    (void)part;
    if (!prefix.has_relative_path()) return std::nullopt;
    prefix = prefix.parent_path();
  }
  return prefix;
}

fs::path first_holding(const std::vector<fs::path>& prefixes, const fs::path& sub) {
  for (const fs::path& prefix : prefixes) {
    std::error_code ec;
    if (fs::exists(prefix / sub, ec)) return prefix;
  }
  return prefixes.front();
}

fs::path drive_c() {
  fs::path data = fs::path(MATHSOL_DATA_SUBDIR) / "c";
  return first_holding(prefixes_sought(), data) / data;
}

std::vector<fs::path> terminal_programs() {
  std::vector<fs::path> programs;
  for (const fs::path& prefix : prefixes_sought())
    programs.push_back(prefix / MATHSOL_LIBEXEC_SUBDIR / "mathsol-terminal");
  return programs;
}

}  // namespace mathsol
