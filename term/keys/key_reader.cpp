#include "term/keys/key_reader.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <string_view>
#include <utility>

#include "console/devices.h"
#include "face/io/fd_io.h"

namespace mathsol {

KeyReader::KeyReader(int in_fd, SignalWatch& signals, std::vector<KeySequence> sequences,
                     std::function<void()> look_at_signals, BeforeWait before_wait)
    : in_fd_(in_fd),
      signals_(signals),
      decoder_(std::move(sequences)),
      look_at_signals_(std::move(look_at_signals)),
      before_wait_(std::move(before_wait)) {}

int KeyReader::next_key() {
  for (;;) {
    look_at_signals_();
    if (auto key = decoder_.next_key()) {
      ++keys_given_;
      return *key;
    }
    if (gone_) return kNoKey;
    wake_within_ = -1;
    if (before_wait_) before_wait_();
    bool held = decoder_.waiting();
    switch (wait(held ? kEscapeDelayMs : wake_within_)) {
      case Wait::kTimeout:
        if (held) decoder_.timeout();
        break;
      case Wait::kBytes:
        if (!read_bytes()) {
          gone_ = true;
          decoder_.timeout();
        }
        break;
      case Wait::kSignal:
        break;
    }
  }
}

std::optional<std::vector<int>> KeyReader::device_attributes(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (auto attributes = decoder_.take_device_attributes()) return attributes;
    look_at_signals_();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || gone_) return std::nullopt;
    if (wait(static_cast<int>(left.count())) == Wait::kBytes && !read_bytes()) gone_ = true;
  }
}

KeyReader::Wait KeyReader::wait(int timeout_ms) {
  pollfd fds[2] = {{in_fd_, POLLIN, 0}, {signals_.wake_fd(), POLLIN, 0}};
  int n = ::poll(fds, signals_.wake_fd() >= 0 ? 2 : 1, timeout_ms);
  if (n < 0) return Wait::kSignal;  // EINTR: a signal came
  if (n == 0) return Wait::kTimeout;
  if (fds[1].revents) signals_.drain();  // what the signal was is in the watch's flags
  if (fds[0].revents) return Wait::kBytes;
  return Wait::kSignal;
}

bool KeyReader::read_bytes() {
  char buf[4096];
  for (;;) {
    // What was there when the wait ended may be gone: a stop by kill gives the
    // terminal back in its line mode and flushes what was typed, and until the
    // program looks at its signals a read would wait there for a whole line.
    pollfd now{in_fd_, POLLIN, 0};
    if (::poll(&now, 1, 0) != 1) return true;
    ssize_t n = ::read(in_fd_, buf, sizeof buf);
    if (n > 0) {
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
      return true;
    }
    if (n < 0 && errno == EINTR) {
      look_at_signals_();
      continue;
    }
    if (n < 0 && errno == EAGAIN) return true;
    if (n == 0) return false;
    // A hang-up's SIGHUP, when it has come, is the end; otherwise the fault is told.
    int error = errno;
    look_at_signals_();
    throw ReadError{error};
  }
}

}  // namespace mathsol
