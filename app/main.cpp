// mathsol: picks the face for the standard streams and runs the program.

#include <filesystem>
#include <system_error>

#include "term/stream_face.h"

namespace {

// The data files stand in share/mathsol beside the program's bin/ folder, in the
// build tree and in an installed tree alike; "c:" is the folder c/ there.
std::filesystem::path drive_c() {
  std::error_code ec;
  auto exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) return exe.parent_path().parent_path() / MATHSOL_DATA_SUBDIR / "c";
  return std::filesystem::path(MATHSOL_INSTALLED_DATA_DIR) / "c";
}

}  // namespace

int main() { return mathsol::run_stream_face(drive_c()); }
