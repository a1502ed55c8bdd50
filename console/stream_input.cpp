#include "console/stream_input.h"

#include <memory>
#include <utility>

namespace mathsol {

bool StreamInput::fill() {
  if (ended_) return false;
  if (before_wait_) before_wait_->flush();
  // Left uninitialised (new char[] without "()"): only the bytes read are looked
  // at, and a short run touches (and pays for) only the pages its bytes land in.
  if (!buf_) buf_.reset(new char[kBlock]);
  size_t n = source_.read(buf_.get(), kBlock);
  size_ = n;
  pos_ = 0;
  if (n == 0) ended_ = true;
  return n > 0;
}

int StreamInput::peek_byte() {
  if (held_ >= 0) return held_;
  if (pos_ >= size_ && !fill()) return -1;
  return static_cast<unsigned char>(buf_[pos_]);
}

int StreamInput::next_byte() {
  if (held_ >= 0) return std::exchange(held_, -1);
  int b = peek_byte();
  if (b >= 0) ++pos_;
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
          held_ = '\r';  // a lone CR: it starts the next piece
      }
      return true;
    }
    b = next_byte();
  }
  return true;  // the bytes ended inside a line: it is taken without "\n"
}

}  // namespace mathsol
