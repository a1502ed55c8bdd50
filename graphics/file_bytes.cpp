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
  std::uintmax_t size = std::filesystem::file_size(path, ec);
  if (ec) return fail(err, ec.message());
  if (size > limit) return fail(err, "file too large");
  std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "rb"));
  if (!file) return fail(err, std::strerror(errno));
  // One byte more than the size tells a file that grew since; the buffer is only
  // as large as the file, since touching memory costs more than reading it.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size) + 1);
  std::size_t got = std::fread(bytes.data(), 1, bytes.size(), file.get());
  if (std::ferror(file.get())) return fail(err, "read error");
  if (got > size) return fail(err, "file changed while read");
  bytes.resize(got);
  out = std::move(bytes);
  return true;
}

}  // namespace mathsol::graphics
