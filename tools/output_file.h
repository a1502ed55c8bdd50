#pragma once
// Writing a build tool's output file whole or not at all.

#include <string>
#include <vector>

namespace mathsol::tools {

/// Writes bytes to a temporary file beside path and renames it into place, so
/// that a failed run leaves no half-written output. False, with the reason in err.
bool write_output_file(const std::string& path, const std::vector<unsigned char>& bytes,
                       std::string* err);

}  // namespace mathsol::tools
