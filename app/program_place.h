#pragma once
// Where the program's parts stand, below one prefix: mathsol in bin/, the
// terminal program in libexec/mathsol/, the data files in share/mathsol/, in the
// build tree and in an installed tree alike.

#include <filesystem>

namespace mathsol {

/// The folder the DOS drive "c:" stands for (share/mathsol/c); the one of the
/// configured prefix when the running program's own path cannot be read.
std::filesystem::path drive_c();

/// The program that runs the terminal and keyboard faces (libexec/mathsol/mathsol-terminal).
std::filesystem::path terminal_program();

}  // namespace mathsol
