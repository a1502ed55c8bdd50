#include "graphics/file_bytes.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <memory>
#include <system_error>

namespace mathsol::graphics {

namespace {

struct FileCloser {
  void operator()(std::FILE* f) const { std::fclose(f); }
};

bool fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

}  // namespace

bool read_file_bytes(const std::filesystem::path& path, std::size_t limit,
                     std::vector<unsigned char>& out, std::string* err) {
  // Only regular files: opening a FIFO or a device could wait for ever.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) return fail(err, "not a regular file");
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(err, std::strerror(errno));
  // One byte more than the limit tells a file that is too long.
  std::vector<unsigned char> bytes(limit + 1);
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (std::ferror(file.get())) return fail(err, "read error");
  if (got > limit) return fail(err, "file too large");
  bytes.resize(got);
  out = std::move(bytes);
  return true;
}

}  // namespace mathsol::graphics
