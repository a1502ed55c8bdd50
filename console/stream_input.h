#pragma once
// The keyboard of the stream face: the bytes of standard input are the keys.
//
// getch takes the next byte as it is (no escape decoding). A formatted read that
// needs input takes the next line: every byte up to and including the next "\n",
// with a "\r" right before that "\n" dropped; a line of more than 511 bytes
// before its "\n" is taken in pieces of 511 bytes. A line that stands whole in
// the block read last is lent to formatted input where it lies, not copied.

#include <memory>
#include <string>
#include <utility>

#include "console/before_wait.h"
#include "console/devices.h"

namespace mathsol {

class StreamInput : public InputDevice {
 public:
  /// before_wait runs before the source is asked for more bytes: it sends
  /// everything printed on, so that it is out before the program waits.
  explicit StreamInput(ByteSource& source, BeforeWait before_wait = {})
      : source_(source), before_wait_(std::move(before_wait)) {
    room_.lines_as_they_stand = true;
  }

  int read_key() override;
  bool read_line(std::string& line) override;
  bool take_line() override;
  /// The rest of the block read last: bytes of standard input are keys as they
  /// stand, and lines as they stand too, CR, Ctrl-Z and long lines aside.
  KeyRoom* keys() override { return &room_; }

 private:
  /// Lends the next line where it lies in the block; false when it does not
  /// stand there whole (it crosses the block's end, or is longer than a piece).
  bool lend_from_block();
  /// take_line's road for a line that is copied (out of the way of the lent one's).
  [[gnu::noinline]] bool take_line_copied();
  /// Where the first Ctrl-Z in [start, end) of the block stands from start, or npos.
  size_t ctrl_z_before(const char* end, const char* start);
  /// The next byte, or -1 when the bytes have run out.
  int next_byte();
  int peek_byte();
  /// Puts byte back before the unread ones.
  void hold(char byte);
  bool fill();

  static constexpr size_t kBlock = 65536;

  ByteSource& source_;
  BeforeWait before_wait_;
  /// The unread bytes of the block read last (room_'s), to write to.
  char* unread() {
    char* block = blocks_[current_].get();
    return block + (room_.next - block);
  }

  // Two blocks, so that the line lent last stays where it lies while keys are
  // read on past its block's end: the next block is read into the other one.
  // (The second is made the first time that happens.)
  std::unique_ptr<char[]> blocks_[2];
  int current_ = 0;      // the block read last
  int lent_block_ = -1;  // the block that holds the line lent last, or -1
  KeyRoom room_;
  // One byte put back by the look-ahead of a line end: it comes before room_'s,
  // which stand empty meanwhile (their end kept in held_end_).
  int held_ = -1;
  const char* held_end_ = nullptr;
  // The block's first Ctrl-Z at or after the line looked at last, or the block's
  // end; null before it is looked for. Found again only once it is behind.
  const char* next_ctrl_z_ = nullptr;
  bool ended_ = false;
};

}  // namespace mathsol
