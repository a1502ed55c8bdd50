#pragma once
// Formatted input (scanf) with the PC's pending line buffer.
//
// When a read needs a character and nothing is pending, one line is taken from
// the input device; whatever a read leaves stays pending for the next read, in
// whatever menu it comes. A Ctrl-Z (26) in a line ends standard input for the rest
// of the run: what stands before it is still read, what stands after it is lost
// (the whole line through its "\n", also when it is longer than one 511-byte
// piece), and from then on every read assigns nothing and does not wait.
//
// Each read returns whether it assigned its target; a read that assigns nothing
// leaves the target as it was. The pending line is read where it lies, without
// a copy: a plain line in the device's keys read ahead (KeyRoom), any other as
// the device lends it (InputDevice::take_line); its bytes stay there until the
// next line is taken.

#include <cstdint>
#include <span>
#include <string_view>

#include "console/devices.h"
#include "console/numbers.h"

namespace mathsol {

class FormattedInput {
 public:
  explicit FormattedInput(InputDevice& device)
      : device_(device), plain_lines_(plain_lines_of(device)) {}

  /// "%d": skips white space, reads an optionally signed decimal number and stores
  /// it modulo 2^16 (a magnitude above 4294967295 gives -1, or 0 when negative).
  /// Where no number stands nothing is assigned and the text stays pending.
  bool read_int(Integer& out);
  /// "%f": skips white space, reads a decimal number (with an optional fraction
  /// and exponent) and stores it rounded to a Real; one beyond the largest Real
  /// is the floating-point error stop.
  bool read_real(Real& out);
  /// "%s" into a buffer of buffer.size() characters: skips white space and reads
  /// one word. The word is cut to buffer.size() - 1 characters and the rest of it
  /// is discarded, so a long word never overflows the buffer; the terminating zero
  /// byte always follows. Returns false, leaving the buffer as it was, when no word
  /// comes (the input has ended).
  bool read_word(std::span<char> buffer);
  /// "%c": the next character, white space and "\n" included.
  bool read_char(char& out);
  /// fflush(stdin): discards everything pending; the next read waits for a new line.
  void discard_pending();

  /// True once the input has ended (its bytes ran out, or a Ctrl-Z came).
  bool ended() const { return ended_; }
  /// The characters read but not yet used.
  std::string_view pending() const { return {next_, static_cast<size_t>(end_ - next_)}; }

 private:
  /// The next pending character (taking a new line when nothing is pending), or -1.
  int peek() { return next_ < end_ ? static_cast<unsigned char>(*next_) : take_line(); }
  /// peek when nothing is pending: takes lines until one has a character, or -1.
  int take_line();
  /// Takes the next line from the device's keys read ahead where it stands there
  /// as it is (KeyRoom::lines_as_they_stand); false where it does not.
  bool take_plain_line();
  /// Takes the next line as the device lends it; false when the input has ended.
  /// (Out of the way of take_line's common road, which then saves less.)
  [[gnu::noinline]] bool take_lent_line();
  void advance() { ++next_; }
  /// Takes and drops the device's pieces up to and including the next "\n".
  void skip_rest_of_line();
  /// read_int from the first pending character on, through peek: for a number
  /// that may go on in the next piece of its line.
  bool read_int_across(Integer& out);
  /// Skips white space; false when the input ends first.
  bool skip_space();
  /// Consumes the decimal digits that follow; returns how many there were.
  template <class OnDigit>
  size_t take_digits(OnDigit on_digit);

  /// A place in the pending text, to go back to when a read finds no number.
  struct Mark {
    const char* at;
    std::uint64_t line;
  };
  Mark mark() const { return {next_, lines_taken_}; }
  /// Goes back to m, if it is still in the pending line (a sign that ended a line
  /// piece went with that piece).
  void reset(Mark m) {
    if (m.line == lines_taken_) next_ = m.at;
  }

  InputDevice& device_;
  /// The device's keys read ahead where its lines may be taken from them as
  /// they stand (KeyRoom::lines_as_they_stand, which a device sets when it is
  /// made), or null.
  static KeyRoom* plain_lines_of(InputDevice& device) {
    KeyRoom* keys = device.keys();
    return keys != nullptr && keys->lines_as_they_stand ? keys : nullptr;
  }

  KeyRoom* plain_lines_;
  // The pending text, in the line taken last (from the keys read ahead, or as
  // the device lent it): up to its end, or to where a Ctrl-Z cut it.
  const char* next_ = nullptr;
  const char* end_ = nullptr;
  bool ended_ = false;
  std::uint64_t lines_taken_ = 0;
};

}  // namespace mathsol
