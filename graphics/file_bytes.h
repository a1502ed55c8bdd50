#pragma once
// Reading a whole data file, with a bound on its size.

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

namespace mathsol::graphics {

/// Reads the whole file into out. False, with the reason in err (when given), when
/// it is not a regular file, cannot be opened or read, or holds more than limit bytes.
bool read_file_bytes(const std::filesystem::path& path, std::size_t limit,
                     std::vector<unsigned char>& out, std::string* err);

}  // namespace mathsol::graphics
