#pragma once
// The bytes a terminal sends, turned into the PC's keys (console/devices.h), one
// byte at a time. Nothing above this file sees an escape sequence.
//
//   UTF-8 characters        their code page 437 byte; '?' when it has none, and
//                           for a malformed or cut-off sequence (in a locale
//                           of an 8-bit set, Latin-1 say, each byte 128..255
//                           is its character there, then its CP437 byte)
//   DEL (127), BS (8)       Backspace, 8
//   NUL (Ctrl-Space)        the extended key 3, as Ctrl-@ was on the PC
//   other bytes below 128   themselves (Enter 13, Tab 9, Ctrl-Z 26, ...)
//   ESC, then nothing       Escape, 27 (the caller calls timeout() after the
//   within the escape delay escape delay)
//   ESC and a letter/digit  Alt and that key: the extended key of its PC scan code
//   CSI and SS3 sequences   cursor keys, Home, End, PgUp, PgDn, Insert, Delete,
//                           F1..F12 as extended keys (Up 72, Down 80, Left 75,
//                           Right 77, Home 71, End 79, PgUp 73, PgDn 81, Insert 82,
//                           Delete 83, F1..F10 59..68, F11 133, F12 134); a
//                           modifier (Shift, Ctrl, Alt) gives the plain key;
//                           the keypad's application keys as their characters
//   ESC [ ? a;b;... c       the terminal's device attributes (an answer, no key)
//   ESC [ ? a;b;... S       the terminal's graphics attributes (XTSMGRAPHICS)
//   ESC _ ... ESC \         a terminal's answer string: dropped
//   ESC [ < b;x;y M or m    a mouse report (the wheel too): dropped; so is
//   ESC [ M and 3 bytes     one in the old encoding
//   any other sequence      dropped whole, so that no stray bytes reach the program
// The sequences of the terminal's own description (terminfo) are known besides
// the built-in ones and take precedence over them.

#include <array>
#include <deque>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace mathsol {

/// A byte sequence a terminal sends for one key, and that key.
struct KeySequence {
  std::string bytes;
  int key = 0;
};

class KeyDecoder {
 public:
  /// extra: sequences to know besides the built-in ones, e.g. from terminfo;
  /// those that do not begin with ESC, or are ESC alone, are left out.
  explicit KeyDecoder(std::vector<KeySequence> extra = {});

  /// The characters of bytes 128..255 in the user's 8-bit character set (0 for a
  /// byte that is none): from then on such a byte is that character, not part
  /// of a UTF-8 sequence.
  void decode_eight_bit(const std::array<char32_t, 128>& high) { high_ = high; }

  /// Adds one byte from the terminal.
  void feed(unsigned char byte);
  void feed(std::string_view bytes) {
    for (char b : bytes) feed(static_cast<unsigned char>(b));
  }
  /// The escape delay has passed without a further byte: what is held is taken as
  /// it stands (a lone ESC is Escape; a cut-off sequence is dropped).
  void timeout();
  /// True while bytes are held that may begin a longer sequence: the caller waits
  /// at most the escape delay for more, then calls timeout().
  bool waiting() const { return !held_.empty() || utf8_need_ > 0; }

  /// The next key decoded, if any.
  std::optional<int> next_key();
  /// The attributes of a device-attributes answer that came, once.
  std::optional<std::vector<int>> take_device_attributes();
  /// The numbers of a graphics-attributes answer that came, once.
  std::optional<std::vector<int>> take_graphics_attributes();

 private:
  enum class Match { kNone, kPrefix, kExact };

  void feed_plain(unsigned char byte);
  void feed_utf8(unsigned char byte);
  void feed_escape(unsigned char byte);
  /// Looks the held bytes up among the known literal sequences.
  Match match_literal(int& key) const;
  /// Finishes or continues a CSI (ESC [) sequence; true when it is complete.
  bool csi_complete() const;
  bool ss3_complete() const;
  /// Inside an answer string (ESC _ ... ESC \ or BEL), which is swallowed.
  void feed_string(unsigned char byte);
  void overflow(unsigned char byte);
  void finish_csi();
  void finish_ss3();
  void finish_alt(unsigned char byte);
  void drop_held() { held_.clear(); }
  void push(int key) { keys_.push_back(key); }

  std::vector<KeySequence> literals_;  // sorted by bytes
  std::string held_;                   // an escape sequence begun, from its ESC
  char32_t utf8_code_ = 0;
  int utf8_need_ = 0;  // continuation bytes still to come
  int utf8_length_ = 0;
  int mouse_bytes_ = 0;  // bytes of an old-style mouse report still to drop
  std::deque<int> keys_;
  std::optional<std::vector<int>> attributes_;
  std::optional<std::vector<int>> graphics_attributes_;
  std::optional<std::array<char32_t, 128>> high_;  // an 8-bit set's; none: UTF-8
};

}  // namespace mathsol
