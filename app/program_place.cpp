#include "app/program_place.h"

#include <unistd.h>

#include <climits>
#include <optional>

namespace mathsol {

namespace {

/// The prefix the running program is installed in, when its path can be read:
/// the folder above its own (MATHSOL_OWN_SUBDIR: bin for mathsol,
/// libexec/mathsol for the terminal program).
std::optional<std::filesystem::path> own_prefix() {
  char path[PATH_MAX];
  ssize_t n = ::readlink("/proc/self/exe", path, sizeof path);
  if (n <= 0 || n == static_cast<ssize_t>(sizeof path)) return std::nullopt;
  std::filesystem::path prefix = std::filesystem::path(path, path + n).parent_path();
  for (const auto& part : std::filesystem::path(MATHSOL_OWN_SUBDIR)) {
    (void)part;
    prefix = prefix.parent_path();
  }
  return prefix;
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
