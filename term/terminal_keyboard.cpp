/*
 * Turns the bytes and signals of a terminal session into single keys and edited lines. Both reads
 * go through next_key, which hands out keys the decoder already has, and otherwise shows the
 * display and sleeps in poll on the input and the signal watch's descriptor. The signal flags are
 * looked at on each round before that sleep, so an ending signal leaves as an exception and a
 * resize or continue redraws the screen. Once the input has ended, gone_ stays set, yet keys still
 * held by the decoder come out before kNoKey does.
 */
#include "term/terminal_keyboard.h"

#include <poll.h>
#include <unistd.h>

#include <cerrno>
#include <chrono>

#include "console/line_editor.h"

namespace mathsol {

TerminalKeyboard::TerminalKeyboard(TerminalSession& session, SignalWatch& signals, Display& display,
                                   TextScreen& screen)
    : session_(session),
      signals_(signals),
      display_(display),
      screen_(screen),
      decoder_(session.key_sequences()) {}

int TerminalKeyboard::read_key() { return next_key(); }

bool TerminalKeyboard::read_line(std::string& line) {
  LineEditor editor(screen_);
  editor.start();
  for (;;) {
    int key = next_key();
    // When the input ends in the middle of a line, the text typed so far still counts as a line;
    // false is returned if there is none.
    if (key == kNoKey) {
      std::string typed = editor.finish();
      line += typed;
      return !typed.empty();
    }
    switch (editor.feed(key)) {
      case LineEditor::Step::kEditing:
        break;
      case LineEditor::Step::kRefused:
        display_.beep();
        break;
      case LineEditor::Step::kDone:
        line += editor.finish();
        return true;
      case LineEditor::Step::kEnded:
        editor.finish();
        return false;
    }
  }
}

int TerminalKeyboard::next_key() {
  for (;;) {
    look_at_signals();
    if (auto key = decoder_.next_key()) return *key;
    if (gone_) return kNoKey;
    display_.show();
    // A time limit is set while the decoder waits for more bytes; otherwise -1 lets poll sleep
    // until input or a signal comes.
    switch (wait(decoder_.waiting() ? kEscapeDelayMs : -1)) {
      case Wait::kTimeout:
        decoder_.timeout();
        break;
      case Wait::kBytes:
        if (!read_bytes()) {
          gone_ = true;
          // No further byte can complete what the decoder holds, so it is timed out at once; the
          // next round takes a key that this yields before gone_ is tested.
          decoder_.timeout();
        }
        break;
      case Wait::kSignal:
        break;
    }
  }
}

void TerminalKeyboard::look_at_signals() {
  if (int signo = signals_.ending_signal()) throw TerminalSignal{signo};
  bool continued = signals_.take_continue();
  if (continued) session_.resume();
  // take_resize stands first so that it is called after a continue too; with the operands swapped,
  // || would skip it and leave its flag for a later look.
  if (signals_.take_resize() || continued) {
    session_.update_size();
    display_.redraw_all();
  }
}

TerminalKeyboard::Wait TerminalKeyboard::wait(int timeout_ms) {
  pollfd fds[2] = {{session_.in_fd(), POLLIN, 0}, {signals_.wake_fd(), POLLIN, 0}};
  // Without a wake descriptor the second entry is not polled, and its revents keeps the 0 it was
  // set to, so the test for draining below stays false.
  int n = ::poll(fds, signals_.wake_fd() >= 0 ? 2 : 1, timeout_ms);
  if (n < 0) return Wait::kSignal;  // EINTR: a signal came
  if (n == 0) return Wait::kTimeout;
  if (fds[1].revents) signals_.drain();  // what the signal was is in the watch's flags
  // If both are ready, the bytes win; the signal's flag stays for the next look_at_signals.
  if (fds[0].revents) return Wait::kBytes;
  return Wait::kSignal;
}

bool TerminalKeyboard::read_bytes() {
  char buf[4096];
  for (;;) {
    ssize_t n = ::read(session_.in_fd(), buf, sizeof buf);
    if (n > 0) {
      decoder_.feed(std::string_view(buf, static_cast<std::size_t>(n)));
      return true;
    }
    if (n < 0 && errno == EINTR) {
      look_at_signals();
      continue;
    }
    // EAGAIN means that nothing is there yet, not that the input has ended, so it counts as
    // success without bytes; a read of 0 or another error returns false.
    if (n < 0 && errno == EAGAIN) return true;
    return false;
  }
}

std::optional<std::vector<int>> TerminalKeyboard::ask_device_attributes(int timeout_ms) {
  using Clock = std::chrono::steady_clock;
  session_.write("\x1b[c");
  // The end time is fixed once and the rest is worked out anew on each round, so keys typed
  // meanwhile cannot stretch the wait. They go through the same decoder as the answer.
  auto deadline = Clock::now() + std::chrono::milliseconds(timeout_ms);
  for (;;) {
    if (auto attributes = decoder_.take_device_attributes()) return attributes;
    look_at_signals();
    auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - Clock::now());
    if (left.count() <= 0 || gone_) return std::nullopt;
    if (wait(static_cast<int>(left.count())) == Wait::kBytes && !read_bytes()) gone_ = true;
  }
}

}  // namespace mathsol
