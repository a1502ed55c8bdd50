#include "term/keys/key_decoder.h"

#include <algorithm>
#include <array>
#include <span>
#include <utility>

#include "console/cp437.h"
#include "console/devices.h"

namespace mathsol {

namespace {

constexpr unsigned char kEsc = 0x1B;
constexpr int kBackspace = 8;
constexpr int kEscape = 27;
constexpr int kUnknown = '?';
// A key's sequence is never longer; a longer one is swallowed whole.
constexpr std::size_t kMaxSequence = 64;

// PC scan codes.
constexpr int kUp = 72, kDown = 80, kLeft = 75, kRight = 77, kHome = 71, kEnd = 79;
constexpr int kPageUp = 73, kPageDown = 81, kInsert = 82, kDelete = 83;
constexpr int kF1 = 59, kF11 = 133, kF12 = 134;
constexpr int kCtrlAt = 3;  // Ctrl-@ (NUL) comes as 0 and then 3 on the PC

constexpr int extended(int scan) { return kExtendedKey + scan; }

/// Alt and a letter or digit: the key's scan code on the PC keyboard; 0 for none.
int alt_scan(unsigned char c) {
  static constexpr std::string_view kRows[] = {"qwertyuiop", "asdfghjkl", "zxcvbnm"};
  static constexpr int kFirst[] = {16, 30, 44};
  if (c >= 'A' && c <= 'Z') c = static_cast<unsigned char>(c - 'A' + 'a');
  for (int r = 0; r < 3; ++r) {
    auto at = kRows[r].find(static_cast<char>(c));
    if (at != std::string_view::npos) return kFirst[r] + static_cast<int>(at);
  }
  if (c >= '1' && c <= '9') return 120 + (c - '1');
  if (c == '0') return 129;
  if (c == '-') return 130;
  if (c == '=') return 131;
  return 0;
}

/// One code turned into another.
struct Code {
  int from;
  int to;
};

int look_up(std::span<const Code> table, int from, int none) {
  for (const Code& c : table)
    if (c.from == from) return c.to;
  return none;
}

/// CSI n ~ (VT220 and rxvt editing and function keys): n and the key's scan code.
constexpr Code kTildeKeys[] = {
    {1, kHome},     {2, kInsert},  {3, kDelete},  {4, kEnd},     {5, kPageUp},
    {6, kPageDown}, {7, kHome},    {8, kEnd},     {11, kF1},     {12, kF1 + 1},
    {13, kF1 + 2},  {14, kF1 + 3}, {15, kF1 + 4}, {17, kF1 + 5}, {18, kF1 + 6},
    {19, kF1 + 7},  {20, kF1 + 8}, {21, kF1 + 9}, {23, kF11},    {24, kF12},
};

/// The letter that ends a CSI or SS3 cursor or function key, and its scan code.
constexpr Code kLetterKeys[] = {
    {'A', kUp},  {'B', kDown}, {'C', kRight},  {'D', kLeft},   {'H', kHome},
    {'F', kEnd}, {'P', kF1},   {'Q', kF1 + 1}, {'R', kF1 + 2}, {'S', kF1 + 3},
};

/// The keypad in application mode (SS3 and a letter), and its character.
constexpr Code kKeypadKeys[] = {
    {'p', '0'}, {'q', '1'}, {'r', '2'}, {'s', '3'}, {'t', '4'}, {'u', '5'}, {'v', '6'},
    {'w', '7'}, {'x', '8'}, {'y', '9'}, {'M', 13},  {'I', 9},   {'X', '='}, {'j', '*'},
    {'k', '+'}, {'l', ','}, {'m', '-'}, {'n', '.'}, {'o', '/'},
};

/// The Linux console's F1..F5 (ESC [ [ A .. E), which the grammar of CSI cannot tell.
std::vector<KeySequence> builtin_literals() {
  std::vector<KeySequence> out;
  for (int i = 0; i < 5; ++i)
    out.push_back({std::string("\x1b[[") + static_cast<char>('A' + i), extended(kF1 + i)});
  return out;
}

bool is_final(unsigned char b) { return b >= 0x40 && b <= 0x7E; }

/// How many bytes follow a UTF-8 lead byte; 0 for a byte that leads nothing.
int continuation_bytes(unsigned char lead) {
  if (lead >= 0xC2 && lead <= 0xDF) return 1;
  if (lead >= 0xE0 && lead <= 0xEF) return 2;
  if (lead >= 0xF0 && lead <= 0xF4) return 3;
  return 0;
}

std::vector<int> parse_numbers(std::string_view text) {
  std::vector<int> out;
  int value = 0;
  for (char c : text) {
    if (c == ';') {
      out.push_back(value);
      value = 0;
    } else if (c >= '0' && c <= '9') {
      value = std::min(value * 10 + (c - '0'), 1 << 20);
    }
  }
  out.push_back(value);
  return out;
}

}  // namespace

KeyDecoder::KeyDecoder(std::vector<KeySequence> extra) : literals_(std::move(extra)) {
  std::erase_if(literals_, [](const KeySequence& s) {
    return s.bytes.size() < 2 || static_cast<unsigned char>(s.bytes[0]) != kEsc;
  });
  // The terminal's own sequences come first, so that they win over the built-in ones.
  for (auto& s : builtin_literals()) literals_.push_back(std::move(s));
  std::stable_sort(literals_.begin(), literals_.end(),
                   [](const KeySequence& a, const KeySequence& b) { return a.bytes < b.bytes; });
  literals_.erase(
      std::unique(literals_.begin(), literals_.end(),
                  [](const KeySequence& a, const KeySequence& b) { return a.bytes == b.bytes; }),
      literals_.end());
}

std::optional<int> KeyDecoder::next_key() {
  if (keys_.empty()) return std::nullopt;
  int key = keys_.front();
  keys_.pop_front();
  return key;
}

std::optional<std::vector<int>> KeyDecoder::take_device_attributes() {
  return std::exchange(attributes_, std::nullopt);
}

std::optional<std::vector<int>> KeyDecoder::take_graphics_attributes() {
  return std::exchange(graphics_attributes_, std::nullopt);
}

void KeyDecoder::feed(unsigned char byte) {
  if (mouse_bytes_ > 0) {
    --mouse_bytes_;  // a button and a cell of an old-style mouse report
    return;
  }
  if (utf8_need_ > 0) return feed_utf8(byte);
  if (!held_.empty()) return feed_escape(byte);
  feed_plain(byte);
}

void KeyDecoder::feed_plain(unsigned char byte) {
  if (byte == kEsc) {
    held_.assign(1, static_cast<char>(kEsc));
  } else if (byte >= 0x80 && high_) {
    int cp437 = unicode_to_cp437((*high_)[byte - 0x80]);
    push(cp437 < 0x80 ? kUnknown : cp437);
  } else if (byte >= 0x80) {
    utf8_length_ = continuation_bytes(byte);
    if (utf8_length_ == 0) return push(kUnknown);
    utf8_need_ = utf8_length_;
    utf8_code_ = byte & (0x3F >> utf8_length_);
  } else if (byte == 127) {
    push(kBackspace);
  } else if (byte == 0) {
    push(extended(kCtrlAt));
  } else {
    push(byte);
  }
}

void KeyDecoder::feed_utf8(unsigned char byte) {
  if ((byte & 0xC0) != 0x80) {
    // The character was cut off: it counts as unknown, and this byte starts anew.
    utf8_need_ = 0;
    push(kUnknown);
    return feed(byte);
  }
  utf8_code_ = utf8_code_ << 6 | (byte & 0x3F);
  if (--utf8_need_ > 0) return;
  static constexpr char32_t kSmallest[] = {0, 0x80, 0x800, 0x10000};
  char32_t c = utf8_code_;
  bool valid = c >= kSmallest[utf8_length_] && c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF);
  int cp437 = valid ? unicode_to_cp437(c) : -1;
  push(cp437 < 0 ? kUnknown : cp437);
}

KeyDecoder::Match KeyDecoder::match_literal(int& key) const {
  auto it = std::lower_bound(
      literals_.begin(), literals_.end(), held_,
      [](const KeySequence& s, const std::string& bytes) { return s.bytes < bytes; });
  if (it == literals_.end()) return Match::kNone;
  bool exact = it->bytes == held_;
  if (exact) key = it->key;
  auto next = exact ? it + 1 : it;
  if (next != literals_.end() && next->bytes.starts_with(held_)) return Match::kPrefix;
  return exact ? Match::kExact : Match::kNone;
}

bool KeyDecoder::csi_complete() const {
  return held_.size() >= 3 && is_final(static_cast<unsigned char>(held_.back()));
}

bool KeyDecoder::ss3_complete() const {
  unsigned char last = static_cast<unsigned char>(held_.back());
  return held_.size() >= 3 && !(last >= '0' && last <= '9') && last != ';';
}

void KeyDecoder::feed_escape(unsigned char byte) {
  if (held_.size() >= 2 && held_[1] == '_') return feed_string(byte);
  if (held_.size() >= kMaxSequence) return overflow(byte);
  held_ += static_cast<char>(byte);
  int key = 0;
  switch (match_literal(key)) {
    case Match::kExact:
      drop_held();
      return push(key);
    case Match::kPrefix:
      return;
    case Match::kNone:
      break;
  }
  if (held_.size() == 2) {
    if (byte == '[' || byte == 'O' || byte == '_') return;  // a sequence begins
    return finish_alt(byte);
  }
  if (byte < 0x20 || byte > 0x7E) {
    // Not part of a sequence: what was held is dropped, and this byte starts anew.
    drop_held();
    return feed(byte);
  }
  if (held_[1] == '[' && csi_complete()) return finish_csi();
  if (held_[1] == 'O' && ss3_complete()) return finish_ss3();
}

void KeyDecoder::feed_string(unsigned char byte) {
  // Only the string's last byte is kept, to see its end (BEL, or ESC \).
  bool after_escape = held_.size() == 3 && static_cast<unsigned char>(held_[2]) == kEsc;
  if (byte == '\a' || (after_escape && byte == '\\')) return drop_held();
  held_.resize(2);
  held_ += static_cast<char>(byte);
}

void KeyDecoder::overflow(unsigned char byte) {
  // Too long to be a key: the rest of the sequence is swallowed, up to its end.
  if (byte < 0x20 || byte > 0x7E) {
    drop_held();
    return feed(byte);
  }
  bool ends = held_[1] == '[' ? is_final(byte) : !(byte >= '0' && byte <= '9') && byte != ';';
  if (ends) drop_held();
}

void KeyDecoder::finish_alt(unsigned char byte) {
  drop_held();
  if (byte == kEsc) {
    // ESC ESC: Escape, and a new sequence may begin.
    push(kEscape);
    held_.assign(1, static_cast<char>(kEsc));
    return;
  }
  if (int scan = alt_scan(byte)) return push(extended(scan));
  push(kEscape);
  feed_plain(byte);
}

void KeyDecoder::finish_csi() {
  std::string_view body(held_);
  unsigned char final = static_cast<unsigned char>(body.back());
  body = body.substr(2, body.size() - 3);
  int scan = 0;
  if (body.starts_with('?') && final == 'c') {
    attributes_ = parse_numbers(body.substr(1));
  } else if (body.starts_with('?') && final == 'S') {
    graphics_attributes_ = parse_numbers(body.substr(1));
  } else if (body.find_first_not_of("0123456789;") == std::string_view::npos) {
    // A second parameter is a modifier (Shift, Ctrl, Alt): the plain key is given.
    scan = final == '~' ? look_up(kTildeKeys, parse_numbers(body).front(), 0)
                        : look_up(kLetterKeys, final, 0);
  }
  // ESC [ M and three bytes: a mouse report in the old encoding, from a terminal
  // that reports the mouse but not as ESC [ < ... M.
  if (body.empty() && final == 'M') mouse_bytes_ = 3;
  drop_held();
  if (scan) push(extended(scan));
}

void KeyDecoder::finish_ss3() {
  unsigned char final = static_cast<unsigned char>(held_.back());
  drop_held();
  if (int scan = look_up(kLetterKeys, final, 0)) return push(extended(scan));
  if (int c = look_up(kKeypadKeys, final, -1); c >= 0) push(c);
}

void KeyDecoder::timeout() {
  if (utf8_need_ > 0) {
    utf8_need_ = 0;
    push(kUnknown);
  }
  if (held_.empty()) return;
  int key = 0;
  match_literal(key);
  std::string held = std::exchange(held_, std::string());
  if (key) return push(key);
  if (held.size() == 1) return push(kEscape);
  if (held.size() == 2) {
    // ESC [, ESC O or ESC _ typed as Alt and a key.
    unsigned char second = static_cast<unsigned char>(held[1]);
    if (int scan = alt_scan(second)) return push(extended(scan));
    push(kEscape);
    return push(second);
  }
  // A sequence cut off: its bytes are no keys.
}

}  // namespace mathsol
