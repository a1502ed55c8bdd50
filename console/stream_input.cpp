#include "console/stream_input.h"

#include <algorithm>
#include <cstring>
#include <memory>
#include <utility>

namespace mathsol {

bool StreamInput::fill() {
  if (ended_) return false;
  if (before_wait_) before_wait_();
  // A line taken from the room (KeyRoom::line_taken) lies in the block read last.
  if (std::exchange(room_.line_taken, false)) lent_block_ = current_;
  if (lent_block_ == current_) current_ = 1 - current_;
  // Left uninitialised (new char[] without "()"): only the bytes read are looked
  // at, and a short run touches (and pays for) only the pages its bytes land in.
  std::unique_ptr<char[]>& block = blocks_[current_];
  if (!block) block.reset(new char[kBlock]);
  size_t n = source_.read(block.get(), kBlock);
  room_.next = block.get();
  room_.end = block.get() + n;
  next_ctrl_z_ = nullptr;
  if (n == 0) ended_ = true;
  return n > 0;
}

int StreamInput::peek_byte() {
  if (held_ >= 0) return held_;
  if (room_.next >= room_.end && !fill()) return -1;
  return static_cast<unsigned char>(*room_.next);
}

int StreamInput::next_byte() {
  if (held_ >= 0) {
    room_.end = held_end_;
    return std::exchange(held_, -1);
  }
  int b = peek_byte();
  if (b >= 0) ++room_.next;
  return b;
}

int StreamInput::read_key() {
  int b = next_byte();
  return b < 0 ? kNoKey : b;
}

bool StreamInput::read_line(std::string& line) {
  size_t taken = 0;
  int b = next_byte();
  if (b < 0) return false;
  while (b >= 0) {
    if (b == '\n') {
      line += '\n';
      return true;
    }
    if (b == '\r' && peek_byte() == '\n') {
      // CR LF ends the line as LF does.
      b = next_byte();
      continue;
    }
    line += static_cast<char>(b);
    if (++taken == kMaxLineLength) {
      // A full piece; its line end still belongs to it when it comes next.
      int after = peek_byte();
      if (after == '\n')
        line += static_cast<char>(next_byte());
      else if (after == '\r') {
        next_byte();
        if (peek_byte() == '\n')
          line += static_cast<char>(next_byte());
        else
          hold('\r');  // a lone CR: it starts the next piece
      }
      return true;
    }
    b = next_byte();
  }
  return true;  // the bytes ended inside a line: it is taken without "\n"
}

bool StreamInput::take_line() {
  lent_block_ = -1;  // the line lent before is given up
  return lend_from_block() || take_line_copied();
}

bool StreamInput::take_line_copied() { return InputDevice::take_line(); }

void StreamInput::hold(char byte) {
  held_ = static_cast<unsigned char>(byte);
  held_end_ = room_.end;
  room_.end = room_.next;
}

bool StreamInput::lend_from_block() {
  if (held_ >= 0) return false;
  // A whole line is at most kMaxLineLength bytes, a CR before its LF and the LF.
  char* start = unread();
  char* limit = start + std::min(static_cast<size_t>(room_.end - room_.next), kMaxLineLength + 2);
  // Typed lines are a few bytes long: a loop finds their end sooner than a call.
  char* lf = start;
  while (lf != limit && *lf != '\n') ++lf;
  if (lf == limit) return false;
  bool crlf = lf > start && lf[-1] == '\r';
  size_t length = static_cast<size_t>(lf - start) + (crlf ? 0 : 1);
  if (length > kMaxLineLength + 1) return false;  // in pieces, as read_line takes it
  // CR LF ends the line as LF does: the LF is written over the CR, a byte that
  // is read and done with.
  if (crlf) lf[-1] = '\n';
  room_.next = lf + 1;
  lent_ = {std::string_view(start, length), ctrl_z_before(lf, start)};
  lent_block_ = current_;
  return true;
}

size_t StreamInput::ctrl_z_before(const char* end, const char* start) {
  // The block's next Ctrl-Z is looked for once, not in every line: input
  // rarely holds one at all.
  if (!next_ctrl_z_ || next_ctrl_z_ < start) {
    const void* found = std::memchr(start, kCtrlZ, static_cast<size_t>(room_.end - start));
    next_ctrl_z_ = found ? static_cast<const char*>(found) : room_.end;
  }
  return next_ctrl_z_ < end ? static_cast<size_t>(next_ctrl_z_ - start) : std::string_view::npos;
}

}  // namespace mathsol
