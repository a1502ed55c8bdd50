// mathsol: picks the face for the standard streams and runs the program.
//
// When standard input and standard output are both terminals, the terminal face
// runs: the PC's screen and keyboard in the terminal. In every other case the
// stream face runs, whose every byte is fixed: the bytes of standard input are
// the keys, and standard output gets exactly what the program prints. A side
// that is a terminal is then read or written as a plain stream of bytes (for
// input, as the terminal's own line editing hands it over), so that a script's
// pipe on the other side sees the same bytes as ever.

#include <unistd.h>

#include <filesystem>
#include <system_error>

#include "term/stream_face.h"
#include "term/terminal_face.h"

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

int main() {
  if (::isatty(0) && ::isatty(1)) return mathsol::run_terminal_face(drive_c());
  return mathsol::run_stream_face(drive_c());
}
