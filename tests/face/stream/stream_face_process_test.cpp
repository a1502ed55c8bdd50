// The built mathsol with its standard streams on what scripts and other programs
// hand it: pipes in non-blocking mode, a full disk, a closed descriptor, a pipe
// whose reader went away.

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <filesystem>
#include <string>

#include "support.h"

namespace mathsol {
namespace {

constexpr std::string_view kTypicalRoad = " YA\n1\n2\n3 4\nNN";
constexpr std::string_view kAdded = "The addition result is 7";

/// How the child's standard output is set up.
enum class Out { kPipe, kNonBlockingPipe, kDevFull, kClosed, kPipeNoReader };

struct Child {
  pid_t pid = -1;
  int in = -1;   // the write end of its standard input
  int out = -1;  // the read end of its standard output (pipes only)
  int err = -1;  // the read end of its standard error
};

void set_nonblocking(int fd) { ::fcntl(fd, F_SETFL, ::fcntl(fd, F_GETFL) | O_NONBLOCK); }

/// Starts the built program; its standard input is a pipe, non-blocking when asked.
Child start(bool nonblocking_in, Out out, bool ignore_sigpipe = false) {
  int in[2], o[2] = {-1, -1}, e[2];
  if (::pipe(in) != 0 || ::pipe(e) != 0) return {};
  if ((out == Out::kPipe || out == Out::kNonBlockingPipe || out == Out::kPipeNoReader) &&
      ::pipe(o) != 0)
    return {};
  // The flags belong to the pipe, not to one descriptor: set here, the child's
  // end is non-blocking too, as another program in a pipeline may leave it.
  if (nonblocking_in) set_nonblocking(in[0]);
  if (out == Out::kNonBlockingPipe) set_nonblocking(o[1]);
  if (out == Out::kPipeNoReader) {
    ::close(o[0]);
    o[0] = -1;
  }
  Child c;
  c.pid = ::fork();
  if (c.pid == 0) {
    ::dup2(in[0], 0);
    ::dup2(e[1], 2);
    if (out == Out::kDevFull) {
      int full = ::open("/dev/full", O_WRONLY);
      if (full < 0) _exit(126);
      ::dup2(full, 1);
    } else if (out == Out::kClosed) {
      ::close(1);
    } else {
      ::dup2(o[1], 1);
    }
    for (int fd = 3; fd < 64; ++fd) ::close(fd);
    ::signal(SIGPIPE, ignore_sigpipe ? SIG_IGN : SIG_DFL);
    char* argv[] = {const_cast<char*>(MATHSOL_BINARY), nullptr};
    ::execv(MATHSOL_BINARY, argv);
    _exit(127);
  }
  ::close(in[0]);
  ::close(e[1]);
  if (o[1] >= 0) ::close(o[1]);
  c.in = in[1];
  c.out = o[0];
  c.err = e[0];
  return c;
}

void write_all(int fd, std::string_view bytes) {
  while (!bytes.empty()) {
    ssize_t n = ::write(fd, bytes.data(), bytes.size());
    if (n <= 0) return;
    bytes.remove_prefix(static_cast<size_t>(n));
  }
}

std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  for (ssize_t n; fd >= 0 && (n = ::read(fd, buf, sizeof buf)) != 0;) {
    if (n > 0) text.append(buf, static_cast<size_t>(n));
    if (n < 0 && errno != EINTR) break;
  }
  return text;
}

/// Whether fd has something to read (or its end) within ms.
bool readable(int fd, int ms) {
  pollfd p{fd, POLLIN, 0};
  return ::poll(&p, 1, ms) > 0;
}

struct Ended {
  std::string out, err;
  int status = -1;
};

/// Closes the child's input, collects its output and error, and reaps it.
Ended finish(Child& c) {
  if (c.in >= 0) ::close(c.in);
  Ended e;
  e.out = read_all(c.out);
  e.err = read_all(c.err);
  int wstatus = 0;
  ::waitpid(c.pid, &wstatus, 0);
  e.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  if (c.out >= 0) ::close(c.out);
  ::close(c.err);
  return e;
}

TEST(StreamFace, NonBlockingInputIsWaitedForNotTakenAsItsEnd) {
  Child c = start(true, Out::kPipe);
  ASSERT_GT(c.pid, 0);
  // The title screens come, and then the program waits for its key: no end yet.
  EXPECT_FALSE(readable(c.err, 200));
  write_all(c.in, kTypicalRoad);
  Ended e = finish(c);
  EXPECT_EQ(e.status, 1);
  EXPECT_EQ(e.err, "");
  EXPECT_NE(e.out.find(kAdded), std::string::npos);
}

TEST(StreamFace, NonBlockingOutputToASlowReaderLosesNothing) {
  // Round and round the menus (E, start again; the second round's choice is
  // the "\n" the first left pending): far more than a pipe holds.
  std::string keys;
  for (int i = 0; i < 400; ++i) keys += " yE\ny yy";
  auto expected = testing::run_binary(keys);
  ASSERT_GT(expected.out.size(), 4u * 65536);
  Child c = start(false, Out::kNonBlockingPipe);
  ASSERT_GT(c.pid, 0);
  write_all(c.in, keys);
  ::close(c.in);
  c.in = -1;
  // The reader looks only once the pipe has long been full.
  EXPECT_FALSE(readable(c.err, 200));
  Ended e = finish(c);
  EXPECT_EQ(e.status, expected.status);
  EXPECT_EQ(e.err, "");
  EXPECT_TRUE(e.out == expected.out) << e.out.size() << " bytes of " << expected.out.size();
}

TEST(StreamFace, WriteErrorsEndTheRunWithStatusTwo) {
  struct Case {
    const char* what;
    Out out;
    bool ignore_sigpipe;
    int status;
    std::string err;
  } cases[] = {
      {"a full disk", Out::kDevFull, false, 2,
       std::string("mathsol: write error: ") + std::strerror(ENOSPC) + "\n"},
      {"standard output closed", Out::kClosed, false, 2,
       std::string("mathsol: write error: ") + std::strerror(EBADF) + "\n"},
      {"a pipe without a reader", Out::kPipeNoReader, false, 128 + SIGPIPE, ""},
      {"the same, SIGPIPE ignored", Out::kPipeNoReader, true, 2,
       std::string("mathsol: write error: ") + std::strerror(EPIPE) + "\n"},
  };
  for (const auto& k : cases) {
    SCOPED_TRACE(k.what);
    Child c = start(false, k.out, k.ignore_sigpipe);
    ASSERT_GT(c.pid, 0);
    // The first write fails (the title screens come before any key is read):
    // the run ends without waiting for the keys, which never come.
    Ended e = [&] {
      EXPECT_TRUE(readable(c.err, 5000));
      return finish(c);
    }();
    EXPECT_EQ(e.status, k.status);
    EXPECT_EQ(e.err, k.err);
  }
}

/// What the program did with standard input in_fd and standard output out_fd (a
/// pipe read here when -1), under a file-size limit when fsize_limit is not 0.
struct Outcome {
  int status = -1;
  std::string out, err;
};

Outcome run_on_descriptors(int in_fd, int out_fd = -1, rlim_t fsize_limit = 0) {
  int out[2], err[2];
  Outcome outcome;
  if (::pipe(out) != 0 || ::pipe(err) != 0) return outcome;
  pid_t pid = ::fork();
  if (pid == 0) {
    if (fsize_limit) {
      struct rlimit limit = {fsize_limit, fsize_limit};
      ::setrlimit(RLIMIT_FSIZE, &limit);
    }
    ::dup2(in_fd, 0);
    ::dup2(out_fd >= 0 ? out_fd : out[1], 1);
    ::dup2(err[1], 2);
    ::execl(MATHSOL_BINARY, MATHSOL_BINARY, static_cast<char*>(nullptr));
    ::_exit(127);
  }
  ::close(out[1]);
  ::close(err[1]);
  auto read_all = [](int fd) {
    std::string text;
    char buf[4096];
    for (ssize_t n; (n = ::read(fd, buf, sizeof buf)) > 0;) text.append(buf, n);
    ::close(fd);
    return text;
  };
  outcome.out = read_all(out[0]);
  outcome.err = read_all(err[0]);
  int wstatus = 0;
  ::waitpid(pid, &wstatus, 0);
  outcome.status = WIFEXITED(wstatus) ? WEXITSTATUS(wstatus) : 128 + WTERMSIG(wstatus);
  return outcome;
}

// Standard input that cannot be read is a fault told as such, not the end of
// the keys: what was printed before it stays, and the status is a write error's.
TEST(StreamFace, ReadErrorIsToldWithStatusTwo) {
  int in = ::open("/", O_RDONLY | O_DIRECTORY);
  ASSERT_GE(in, 0);
  Outcome o = run_on_descriptors(in);
  ::close(in);
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, std::string("mathsol: read error: ") + std::strerror(EISDIR) + "\n");
  EXPECT_EQ(o.out, testing::texts::kTitleScreens);  // the title screen read the first key
}

// Output to a file past the file-size limit is a write error, not a death by
// SIGXFSZ with the output cut.
TEST(StreamFace, FileSizeLimitIsAWriteError) {
  std::string path = (std::filesystem::temp_directory_path() / "mathsol-fsize-XXXXXX").string();
  int file = ::mkstemp(path.data());
  ASSERT_GE(file, 0);
  // A key for the title screen, then the start question's text is past the limit.
  int keys[2];
  ASSERT_EQ(::pipe(keys), 0);
  ASSERT_EQ(::write(keys[1], " y", 2), 2);
  ::close(keys[1]);
  Outcome o = run_on_descriptors(keys[0], file, 16);
  ::close(keys[0]);
  ::close(file);
  ::unlink(path.c_str());
  EXPECT_EQ(o.status, 2);
  EXPECT_EQ(o.err, std::string("mathsol: write error: ") + std::strerror(EFBIG) + "\n");
}

}  // namespace
}  // namespace mathsol
