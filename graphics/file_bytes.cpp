#include "graphics/file_bytes.h"

// The one file of the graphics layer that includes POSIX headers: the standard
// streams cannot open a file without blocking, and opening a FIFO put where a
// data file should be would wait for a writer forever.
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace mathsol::graphics {

namespace {

struct FdCloser {
  int fd;
  ~FdCloser() { ::close(fd); }
};

bool fail(std::string* err, const std::string& why) {
  if (err) *err = why;
  return false;
}

}  // namespace

bool read_file_bytes(const std::filesystem::path& path, std::size_t limit,
                     std::vector<unsigned char>& out, std::string* err) {
  // Only regular files are read. O_NONBLOCK: opening a FIFO must not wait for a
  // writer; O_NOCTTY: a terminal opened by mistake must not become ours. What was
  // opened is then looked at before anything is read from it.
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK | O_NOCTTY);
  if (fd < 0) return fail(err, std::strerror(errno));
  FdCloser closer{fd};
  struct stat st {};
  if (::fstat(fd, &st) != 0) return fail(err, std::strerror(errno));
  if (!S_ISREG(st.st_mode)) return fail(err, "not a regular file");
  auto size = static_cast<std::uintmax_t>(st.st_size);
  if (size > limit) return fail(err, "file too large");
  // One byte more than the size tells a file that grew since; the buffer is only
  // as large as the file, since touching memory costs more than reading it.
  std::vector<unsigned char> bytes(static_cast<std::size_t>(size) + 1);
  std::size_t got = 0;
  while (got < bytes.size()) {
    ssize_t n = ::read(fd, bytes.data() + got, bytes.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return fail(err, "read error");
    if (n == 0) break;
    got += static_cast<std::size_t>(n);
  }
  if (got > size) return fail(err, "file changed while read");
  bytes.resize(got);
  out = std::move(bytes);
  return true;
}

}  // namespace mathsol::graphics
