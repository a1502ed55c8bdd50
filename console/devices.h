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

/// Ctrl-Z, the end of input in a line that formatted input takes.
constexpr char kCtrlZ = 26;

/// The line that formatted input reads, where the device keeps it.
struct LentLine {
  std::string_view bytes;                       ///< the line as read_line gives it
  std::size_t ctrl_z = std::string_view::npos;  ///< where its first Ctrl-Z stands
};

/// The keys an input device has read ahead, lent for taking without a call:
/// while next < end, the next key is the byte at next, as read_key would give
/// it; taking it is moving next past it. The device moves next and end as it
/// reads on.
struct KeyRoom {
  const char* next = nullptr;
  const char* end = nullptr;
  /// The device's bytes are lines as formatted input takes them: a line that
  /// stands here whole, at most kMaxLineLength bytes before its "\n", with no
  /// CR and no Ctrl-Z in it, is the line that take_line would lend. Such a line
  /// may be taken from here directly, without a call (see line_taken).
  bool lines_as_they_stand = false;
  /// Set by whoever takes a line from here that way: the device then keeps its
  /// bytes where they are until the next line is taken, as it keeps a lent line.
  bool line_taken = false;
};

/// Where the console's keys and lines come from.
class InputDevice {
 public:
  virtual ~InputDevice() = default;
  /// One key for getch, without echo; kNoKey when no key can ever come.
  virtual int read_key() = 0;
  /// Appends one line for formatted input to line: at most kMaxLineLength characters, with
  /// its "\n" when it had one. Returns false when no more input will come.
  virtual bool read_line(std::string& line) = 0;

  /// Takes the next line as read_line does and lends it (see lent); false when no
  /// more input will come. This one reads it into a string of the device's own;
  /// a device that holds its bytes in a block lends the line where it lies.
  virtual bool take_line() {
    own_line_.clear();
    bool taken = read_line(own_line_);
    lent_ = {own_line_, own_line_.find(kCtrlZ)};
    return taken;
  }
  /// The line taken last. Its bytes stay where they are until the next
  /// take_line, whatever else the device is asked meanwhile.
  const LentLine& lent() const { return lent_; }
  /// The keys read ahead (see KeyRoom); the same one for the device's life; null
  /// where a key is always read by read_key (it has to be decoded or waited for).
  virtual KeyRoom* keys() { return nullptr; }

 protected:
  LentLine lent_;

 private:
  std::string own_line_;
};

/// The free part of an output's buffer, lent for writing in place: bytes put at
/// next, with next moved past them, are the output's, in order with everything
/// else written to it. The output moves next and end as it sends its buffer on.
struct OutputRoom {
  char* next = nullptr;
  char* end = nullptr;
  std::size_t size() const { return static_cast<std::size_t>(end - next); }
};

/// Where the console's output goes.
class OutputDevice {
 public:
  virtual ~OutputDevice() = default;
  /// Text for the screen (standard output), exactly as formatted.
  virtual void write(std::string_view bytes) = 0;
  /// clrscr: blanks the text screen and homes the cursor.
  virtual void clear_screen() = 0;
  /// Where a clrscr is only bytes in the screen text (a form feed in a stream),
  /// those bytes, written as any text is; empty where clear_screen does more.
  virtual std::string_view clear_screen_text() const { return {}; }
  /// Text for the standard error stream.
  virtual void write_error(std::string_view bytes) = 0;
  /// Makes everything written so far reach its destination.
  virtual void flush() {}
  /// Room for n bytes of screen text written in place, as ByteSink::reserve.
  virtual char* reserve(std::size_t) { return nullptr; }
  virtual void commit(std::size_t) {}
  /// The buffer of screen text lent for writing in place, as ByteSink::room.
  virtual OutputRoom* room() { return nullptr; }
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
  /// Room for n bytes written in place, in the sink's buffer; nullptr where the
  /// sink keeps none that holds n bytes (then write the bytes). commit(k) then
  /// makes the first k bytes written there the sink's, as write would.
  virtual char* reserve(std::size_t) { return nullptr; }
  virtual void commit(std::size_t) {}
  /// The free part of the sink's buffer, for writing in place without a call
  /// (see OutputRoom); the same one for the sink's life; null where it keeps none.
  virtual OutputRoom* room() { return nullptr; }
};

}  // namespace mathsol
