#include "face_on_pipes.h"

#include <unistd.h>

#include <thread>

namespace mathsol::testing {

namespace {

/// Everything that comes out of fd until its writing end is closed.
std::string read_all(int fd) {
  std::string text;
  char buf[4096];
  ssize_t n;
  while ((n = ::read(fd, buf, sizeof buf)) > 0) text.append(buf, static_cast<std::size_t>(n));
  return text;
}

}  // namespace

FaceRun run_on_pipes(std::string_view input, const std::function<int(Descriptors)>& face) {
  int in[2], out[2], err[2];
  if (::pipe(in) != 0 || ::pipe(out) != 0 || ::pipe(err) != 0) return {};
  // The input is small: it all fits the pipe before the face reads any.
  for (std::size_t done = 0; done < input.size();) {
    ssize_t n = ::write(in[1], input.data() + done, input.size() - done);
    if (n <= 0) break;
    done += static_cast<std::size_t>(n);
  }
  ::close(in[1]);
  FaceRun run;
  std::thread out_reader([&] { run.out = read_all(out[0]); });
  std::thread err_reader([&] { run.err = read_all(err[0]); });
  run.status = face(Descriptors{in[0], out[1], err[1]});
  ::close(out[1]);
  ::close(err[1]);
  out_reader.join();
  err_reader.join();
  for (int fd : {in[0], out[0], err[0]}) ::close(fd);
  return run;
}

}  // namespace mathsol::testing
