#include "console/formatted_input.h"

#include <algorithm>
#include <cctype>
#include <cstdint>
#include <cstdlib>

namespace mathsol {

namespace {

constexpr std::uint64_t kMaxMagnitude = 4294967295ULL;
// Digits whose number 64 bits hold exactly, whatever they are: more than any
// magnitude up to kMaxMagnitude has.
constexpr std::ptrdiff_t kExactDigits = 19;
// Significant digits kept of a real's mantissa; later ones can't change a Real.
constexpr size_t kMaxMantissa = 800;
constexpr long kMaxExponent = 100000;

// White space as isspace has it in the C locale and in the UTF-8 ones the terminal
// face sets: no byte above 127 is white space in any of them.
bool is_space(int c) { return c == ' ' || (c >= '\t' && c <= '\r'); }
bool is_digit(int c) { return c >= '0' && c <= '9'; }

/// The number of a "%d" as its sign and digits come: the magnitude saturates
/// beyond kMaxMagnitude, where further digits change nothing.
struct DecimalInt {
  bool negative = false;
  std::uint64_t magnitude = 0;
  size_t digits = 0;

  void add_digit(char d) {
    ++digits;
    magnitude = std::min(magnitude * 10 + static_cast<unsigned>(d - '0'), kMaxMagnitude + 1);
  }
  /// Modulo 2^16; a magnitude above kMaxMagnitude gives -1, or 0 when negative.
  Integer value() const {
    if (magnitude > kMaxMagnitude) return negative ? 0 : -1;
    long long v = static_cast<long long>(magnitude);
    return wrap16(negative ? -v : v);
  }
};

/// The digits of a "%f" as a whole number while a double holds it exactly. With
/// a power of ten that a double holds exactly too (10^22 is the last), the
/// number is one multiplication or division of the two, which IEEE arithmetic
/// rounds correctly: the double strtod would give, without writing the number
/// out for it. Most typed numbers are such.
class ExactDecimal {
 public:
  void add_digit(char d) {
    auto digit = static_cast<unsigned>(d - '0');
    if (digits_ > (kLimit - digit) / 10) exact_ = false;
    digits_ = digits_ * 10 + digit;
  }
  /// The number times 10^exponent, into value; false where it is not exact.
  bool value(long exponent, bool negative, double& value) const {
    if (!exact_ || exponent < -kMaxPower || exponent > kMaxPower) return false;
    auto whole = static_cast<double>(digits_);
    double power = kPowers[exponent < 0 ? -exponent : exponent];
    value = exponent < 0 ? whole / power : whole * power;
    if (negative) value = -value;
    return true;
  }

 private:
  static constexpr std::uint64_t kLimit = (std::uint64_t{1} << 53) - 1;
  static constexpr long kMaxPower = 22;
  static constexpr double kPowers[kMaxPower + 1] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8,  1e9,  1e10, 1e11, 1e12, 1e13, 1e14, 1e15,
                                                    1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};
  std::uint64_t digits_ = 0;
  bool exact_ = true;
};

}  // namespace

bool FormattedInput::take_plain_line() {
  if (keys_ == nullptr || !keys_->lines_as_they_stand) return false;
  const char* start = keys_->next;
  const char* limit = start + std::min(static_cast<size_t>(keys_->end - start), kMaxLineLength + 1);
  const char* at = start;
  // Printable bytes are passed with one test each; of the control bytes a line
  // end ends the line, and a CR or Ctrl-Z leaves it to the device's own rules.
  for (; at != limit; ++at) {
    auto c = static_cast<unsigned char>(*at);
    if (c >= ' ') continue;
    if (c == '\n') break;
    if (c == '\r' || c == kCtrlZ) return false;
  }
  if (at == limit) return false;  // it goes on past the bytes read, or past a piece
  next_ = start;
  end_ = at + 1;
  keys_->next = end_;
  keys_->line_taken = true;
  return true;
}

int FormattedInput::take_line() {
  while (next_ >= end_) {
    if (ended_) return -1;
    ++lines_taken_;
    if (!take_plain_line() && !take_lent_line()) return -1;
  }
  return static_cast<unsigned char>(*next_);
}

bool FormattedInput::take_lent_line() {
  next_ = end_ = nullptr;
  const LentLine& line = device_.lent();
  if (!device_.take_line() || line.bytes.empty()) {
    ended_ = true;
    return false;
  }
  next_ = line.bytes.data();
  end_ = next_ + line.bytes.size();
  if (line.ctrl_z != std::string_view::npos) {
    bool line_ended = line.bytes.back() == '\n';
    end_ = next_ + line.ctrl_z;
    ended_ = true;
    if (!line_ended) skip_rest_of_line();
  }
  return true;
}

void FormattedInput::skip_rest_of_line() {
  // The PC's line editor took the line whole, through its "\n": the pieces
  // after the one that held the Ctrl-Z are lost with it, never left for getch.
  std::string piece;
  do {
    piece.clear();
  } while (device_.read_line(piece) && !piece.empty() && piece.back() != '\n');
}

bool FormattedInput::skip_space() {
  int c;
  while (is_space(c = peek())) advance();
  return c >= 0;
}

template <class OnDigit>
size_t FormattedInput::take_digits(OnDigit on_digit) {
  size_t count = 0;
  for (int c; is_digit(c = peek()); advance(), ++count) on_digit(static_cast<char>(c));
  return count;
}

bool FormattedInput::read_int(Integer& out) {
  if (!skip_space()) return false;
  // Most numbers end before the pending text does (a line end follows them): they
  // are read where they stand, in one pass. One that reaches its end may go on in
  // the next piece of its line, and one of more digits than fit the pass
  // saturates: read_int_across follows both.
  const char* at = next_;
  const char* end = end_;
  bool negative = *at == '-';
  const char* digits = at + (*at == '-' || *at == '+' ? 1 : 0);
  const char* past = digits;
  const char* exact_end = end - digits > kExactDigits ? digits + kExactDigits : end;
  std::uint64_t magnitude = 0;
  for (; past != exact_end && is_digit(*past); ++past)
    magnitude = magnitude * 10 + static_cast<unsigned>(*past - '0');
  if (past == end || is_digit(*past)) return read_int_across(out);
  // No number: a sign read before it stays pending with the rest.
  if (past == digits) return false;
  next_ = past;
  out = DecimalInt{negative, std::min(magnitude, kMaxMagnitude + 1)}.value();
  return true;
}

bool FormattedInput::read_int_across(Integer& out) {
  Mark start = mark();
  int c = peek();
  DecimalInt number;
  number.negative = c == '-';
  if (c == '-' || c == '+') advance();
  take_digits([&](char d) { number.add_digit(d); });
  if (number.digits == 0) {
    reset(start);
    return false;
  }
  out = number.value();
  return true;
}

bool FormattedInput::read_real(Real& out) {
  if (!skip_space()) return false;
  Mark start = mark();
  std::string text;
  long extra_exponent = 0;
  int c = peek();
  bool negative = c == '-';
  if (c == '-' || c == '+') {
    if (negative) text += '-';
    advance();
  }
  size_t mantissa = 0;
  ExactDecimal exact;
  auto keep = [&](char d) {
    if (mantissa < kMaxMantissa) text += d;
    ++mantissa;
    exact.add_digit(d);
  };
  size_t whole = take_digits([&](char d) {
    keep(d);
    if (mantissa > kMaxMantissa && extra_exponent < kMaxExponent) ++extra_exponent;
  });
  size_t fraction = 0;
  if (peek() == '.') {
    advance();
    // The point goes into the exponent: strtod then reads the same text in every
    // locale (a face may have set one whose decimal point is a comma).
    size_t before = mantissa;
    fraction = take_digits(keep);
    size_t kept = std::min(mantissa, kMaxMantissa) - std::min(before, kMaxMantissa);
    extra_exponent -= static_cast<long>(kept);
  }
  if (whole + fraction == 0) {
    reset(start);
    return false;
  }
  // An exponent counts only with at least one digit; otherwise the "e" (and its
  // sign) stay pending, looked ahead within the line.
  long exponent = 0;
  int e = peek();
  if ((e == 'e' || e == 'E') && end_ - next_ > 1) {
    const char* at = next_ + 1;
    bool exp_negative = *at == '-';
    if (*at == '-' || *at == '+') ++at;
    if (at < end_ && is_digit(*at)) {
      next_ = at;
      take_digits([&](char d) {
        if (exponent < kMaxExponent) exponent = exponent * 10 + (d - '0');
      });
      if (exp_negative) exponent = -exponent;
    }
  }
  double value;
  if (!exact.value(exponent + extra_exponent, negative, value)) {
    text += 'e';
    text += std::to_string(exponent + extra_exponent);
    // Correctly rounded; beyond the largest double it is HUGE_VAL, below the
    // smallest a zero of the number's sign.
    value = std::strtod(text.c_str(), nullptr);
  }
  out = store_real(value);
  return true;
}

bool FormattedInput::read_word(std::span<char> buffer) {
  if (!skip_space()) return false;
  size_t kept = 0;
  for (int c; (c = peek()) >= 0 && !is_space(c); advance()) {
    // The part of a word that does not fit its buffer is read and dropped.
    if (kept + 1 < buffer.size()) buffer[kept++] = static_cast<char>(c);
  }
  if (!buffer.empty()) buffer[kept] = '\0';
  return true;
}

bool FormattedInput::read_char(char& out) {
  int c = peek();
  if (c < 0) return false;
  advance();
  out = static_cast<char>(c);
  return true;
}

void FormattedInput::discard_pending() { next_ = end_; }

}  // namespace mathsol
