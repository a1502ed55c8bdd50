/*
 * Puts the bytes in path plus ".part" and moves that over path only once it is written and closed.
 */
#include "tools/output_file.h"

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <system_error>

namespace mathsol::tools {

bool write_output_file(const std::string& path, const std::vector<unsigned char>& bytes,
                       std::string* err) {
  std::string temporary = path + ".part";
  {
    std::ofstream out(temporary, std::ios::binary | std::ios::trunc);
    out.write(reinterpret_cast<const char*>(bytes.data()),
              static_cast<std::streamsize>(bytes.size()));
    // Closing flushes what is still buffered, so a late write error shows in the check below.
    out.close();
    if (!out) {
      *err = "cannot write " + temporary;
      return false;
    }
  }
  std::error_code ec;
  std::filesystem::rename(temporary, path, ec);
  if (ec) {
    *err = "cannot rename " + temporary + ": " + ec.message();
    // remove reuses ec, so the message is built first.
    std::filesystem::remove(temporary, ec);
    return false;
  }
  return true;
}

}  // namespace mathsol::tools
