#include "app/program_place.h"

#include <unistd.h>

#include <climits>
#include <optional>

namespace mathsol {

namespace {

/// The folder above the running program's bin/ folder, when its path can be read.
std::optional<std::filesystem::path> own_prefix() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || n == static_cast<ssize_t>(sizeof path)) return std::nullopt;
  return std::filesystem::path(path, path + n).parent_path().parent_path();
}

}  // namespace

std::filesystem::path drive_c() {
  if (auto prefix = own_prefix()) return *prefix / MATHSOL_DATA_SUBDIR / "c";
  return std::filesystem::path(MATHSOL_INSTALLED_DATA_DIR) / "c";
}

std::filesystem::path terminal_program() {
  if (auto prefix = own_prefix()) return *prefix / MATHSOL_LIBEXEC_SUBDIR / "mathsol-terminal";
  return MATHSOL_INSTALLED_TERMINAL_PROGRAM;
}

}  // namespace mathsol
