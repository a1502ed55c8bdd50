#pragma once
// The small interfaces through which the console meets a face (a pipe, a file,
// a terminal) or a test.

#include <cstddef>
#include <string>
#include <string_view>

namespace mathsol {

/// A key as the keyboard gives it: a character code 0..255, or an extended key
/// (cursor, function keys) as kExtendedKey plus its PC scan code.
constexpr int kExtendedKey = 0x100;
/// No key can ever come (the input has ended for good).
constexpr int kNoKey = -1;

/// The longest line formatted input takes, "\n" not counted: the PC's line
/// editor held at most this many characters, and a longer line of a stream comes
/// in pieces of this many bytes.
constexpr std::size_t kMaxLineLength = 511;

/// Where the console's keys and lines come from.
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  /// One key for getch, without echo; kNoKey when no key can ever come.
  virtual int read_key() = 0;
  /// Appends one line for formatted input to line: at most kMaxLineLength characters, with
  /// its "\n" when it had one. Returns false when no more input will come.
  virtual bool read_line(std::string& line) = 0;
};

/// Where the console's output goes.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  /// Text for the screen (standard output), exactly as formatted.
  virtual void write(std::string_view bytes) = 0;
  /// clrscr: blanks the text screen and homes the cursor.
  virtual void clear_screen() = 0;
  /// Text for the standard error stream.
  virtual void write_error(std::string_view bytes) = 0;
  /// Makes everything written so far reach its destination.
  virtual void flush() {}
};

/// A source of raw bytes (a file descriptor, a string in a test).
class ByteSource {
 public:
  virtual ~ByteSource() = default;
  /// Reads up to n bytes into buf; 0 means the bytes have run out for good.
  virtual size_t read(char* buf, size_t n) = 0;
};

/// A sink of raw bytes.
class ByteSink {
 public:
  virtual ~ByteSink() = default;
  virtual void write(std::string_view bytes) = 0;
  virtual void flush() {}
};

}  // namespace mathsol
