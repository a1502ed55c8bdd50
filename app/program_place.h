#pragma once
// Where the program's parts stand, below one prefix: mathsol in bin/, the
// terminal program in libexec/mathsol/, the data files in share/mathsol/, in the
// build tree and in an installed tree alike.
//
// They are sought below the prefix the running program stands in first (the
// folder above its own bin/ or libexec/mathsol/), then below the prefix it was
// built for: a copy or a hard link of mathsol put elsewhere (~/bin) still finds
// the installed tree.

#include <filesystem>
#include <optional>
#include <string_view>
#include <vector>

namespace mathsol {

/// The folder the DOS drive "c:" stands for (share/mathsol/c), below the first
/// prefix that has it; the running program's own when none has.
std::filesystem::path drive_c();

/// The programs that run the terminal and keyboard faces
/// (libexec/mathsol/mathsol-terminal), one for each prefix, in the order to try.
std::vector<std::filesystem::path> terminal_programs();

/// The prefix a program at exe stands in, own_subdir (bin, libexec/mathsol) above
/// it; nullopt when exe is not in such a folder's place.
std::optional<std::filesystem::path> prefix_of(const std::filesystem::path& exe,
                                               const std::filesystem::path& own_subdir);

/// Of prefixes, the first below which sub exists; the first when none has it.
std::filesystem::path first_holding(const std::vector<std::filesystem::path>& prefixes,
                                    const std::filesystem::path& sub);

}  // namespace mathsol
