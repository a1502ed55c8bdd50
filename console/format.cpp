#include "console/format.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "console/real_digits.h"

namespace mathsol {

namespace {

struct Spec {
  bool left = false;   // "-"
  bool plus = false;   // "+"
  bool space = false;  // " "
  bool zero = false;   // "0"
  bool alt = false;    // "#"
  int width = 0;
  int precision = -1;
  char conv = 0;
};

bool is_conversion(char c) {
  switch (c) {
    case 'd':
    case 'i':
    case 'u':
    case 'x':
    case 'X':
    case 'c':
    case 's':
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
    case '%':
      return true;
    default:
      return false;
  }
}

// Reads the conversion that starts after a "%" at fmt[pos]; returns the position
// after it, or npos when the "%" starts no conversion.
size_t parse_spec(std::string_view fmt, size_t pos, Spec& spec) {
  for (; pos < fmt.size(); ++pos) {
    char c = fmt[pos];
    if (c == '-')
      spec.left = true;
    else if (c == '+')
      spec.plus = true;
    else if (c == ' ')
      spec.space = true;
    else if (c == '0')
      spec.zero = true;
    else if (c == '#')
      spec.alt = true;
    else
      break;
  }
  // Widths and precisions beyond a screenful are clamped: nothing prints more.
  for (; pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9'; ++pos)
    spec.width = std::min(spec.width * 10 + (fmt[pos] - '0'), 4096);
  if (pos < fmt.size() && fmt[pos] == '.') {
    spec.precision = 0;
    for (++pos; pos < fmt.size() && fmt[pos] >= '0' && fmt[pos] <= '9'; ++pos)
      spec.precision = std::min(spec.precision * 10 + (fmt[pos] - '0'), 4096);
  }
  if (pos < fmt.size() && (fmt[pos] == 'l' || fmt[pos] == 'h')) ++pos;
  if (pos >= fmt.size() || !is_conversion(fmt[pos])) return std::string_view::npos;
  spec.conv = fmt[pos];
  return pos + 1;
}

/// How many bytes of padding bring length up to the conversion's width.
size_t padding(const Spec& spec, size_t length) {
  size_t width = static_cast<size_t>(spec.width);
  return width > length ? width - length : 0;
}

char* fill(char* at, size_t n, char c) {
  if (n != 0) std::memset(at, c, n);  // most conversions have no padding: no call
  return at + n;
}

char* copy(char* at, std::string_view text) {
  std::memcpy(at, text.data(), text.size());
  return at + text.size();
}

/// Writes one number at at, with its sign, zeros (those of a precision first)
/// and padding around its digits; returns the end.
char* pad_number(char* at, const Spec& spec, char sign, size_t zeros, std::string_view digits) {
  size_t gap = padding(spec, zeros + digits.size() + (sign ? 1 : 0));
  bool zero_pad = spec.zero && !spec.left;
  if (!spec.left && !zero_pad) at = fill(at, gap, ' ');
  if (sign) *at++ = sign;
  if (zero_pad) at = fill(at, gap, '0');
  at = fill(at, zeros, '0');
  at = copy(at, digits);
  if (spec.left) at = fill(at, gap, ' ');
  return at;
}

/// Writes text with the padding of the conversion's width around it; returns the end.
char* pad_text(char* at, const Spec& spec, std::string_view text) {
  size_t gap = padding(spec, text.size());
  if (!spec.left) at = fill(at, gap, ' ');
  at = copy(at, text);
  if (spec.left) at = fill(at, gap, ' ');
  return at;
}

char sign_of(bool negative, const Spec& spec) {
  if (negative) return '-';
  if (spec.plus) return '+';
  if (spec.space) return ' ';
  return 0;
}

// The most digits a whole number has: 64 bits in base 10 or 16.
constexpr size_t kMaxWholeDigits = 20;

/// Writes the digits of mag in base at at; returns their end.
char* put_digits(char* at, unsigned long long mag, int base, bool upper) {
  char* end = std::to_chars(at, at + kMaxWholeDigits, mag, base).ptr;
  if (upper) std::transform(at, end, at, ::toupper);
  return end;
}

char* put_whole(char* at, Spec spec, long long v) {
  bool negative = false;
  unsigned long long mag = 0;
  int base = 10;
  if (spec.conv == 'd' || spec.conv == 'i') {
    negative = v < 0;
    mag = negative ? 0ULL - static_cast<unsigned long long>(v) : static_cast<unsigned long long>(v);
  } else {
    // %u and %x show an Integer as the PC did: its 16 bits unsigned.
    mag = static_cast<unsigned long long>(v) & 0xFFFFULL;
    spec.plus = spec.space = false;
    if (spec.conv != 'u') base = 16;
  }
  bool upper = spec.conv == 'X';
  if (spec.width == 0 && spec.precision < 0) {
    // Nothing goes with the digits but a sign: they are written where they go.
    if (char sign = sign_of(negative, spec)) *at++ = sign;
    return put_digits(at, mag, base, upper);
  }
  char buf[kMaxWholeDigits];
  std::string_view digits(buf, put_digits(buf, mag, base, upper) - buf);
  size_t zeros = 0;  // before the digits, as a precision asks for
  if (spec.precision >= 0) {
    spec.zero = false;
    if (spec.precision == 0 && mag == 0) digits = {};
    if (static_cast<int>(digits.size()) < spec.precision) zeros = spec.precision - digits.size();
  }
  return pad_number(at, spec, sign_of(negative, spec), zeros, digits);
}

char* put_real(char* at, Spec spec, double v) {
  bool negative = std::signbit(v);
  double mag = std::fabs(v);
  if (!std::isfinite(v)) {
    spec.zero = false;
    return pad_number(at, spec, sign_of(negative, spec), 0, std::isnan(v) ? "nan" : "inf");
  }
  int precision = spec.precision < 0 ? 6 : spec.precision;
  char digits[kMaxConversion];
  size_t length = real_digits(digits, sizeof digits, spec.conv, precision, mag);
  return pad_number(at, spec, sign_of(negative, spec), 0, std::string_view(digits, length));
}

/// An argument as a whole number: a real is taken as its whole part, a text as 0.
long long whole_of(const FormatArg& arg) {
  switch (arg.kind) {
    case FormatArg::Kind::kInt:
      return arg.whole;
    case FormatArg::Kind::kReal:
      return static_cast<long long>(arg.real);
    case FormatArg::Kind::kText:
      break;
  }
  return 0;
}

/// An argument as a real: a text is taken as 0.
double real_of(const FormatArg& arg) {
  return arg.kind == FormatArg::Kind::kReal ? arg.real : static_cast<double>(whole_of(arg));
}

/// "00" to "99": two digits written at a time, with half the divisions.
constexpr std::array<char, 200> kDigitPairs = [] {
  std::array<char, 200> pairs{};
  for (int i = 0; i < 100; ++i) {
    pairs[2 * i] = static_cast<char>('0' + i / 10);
    pairs[2 * i + 1] = static_cast<char>('0' + i % 10);
  }
  return pairs;
}();

/// Writes v as a bare "%d" does; returns the end.
char* put_decimal(char* at, long long v) {
  if (v < 0) *at++ = '-';
  unsigned long long mag = v < 0 ? 0ULL - static_cast<unsigned long long>(v) : v;
  // Counted first (by comparisons: most numbers have few digits), then written
  // from the last digit on.
  int count = 1;
  for (unsigned long long power = 10; mag >= power; power *= 10)
    if (++count == 20) break;  // 10^19 is the last power 64 bits hold
  char* end = at + count;
  char* digit = end;
  for (; mag >= 100; mag /= 100) {
    digit -= 2;
    std::memcpy(digit, &kDigitPairs[2 * (mag % 100)], 2);
  }
  if (mag >= 10)
    std::memcpy(digit - 2, &kDigitPairs[2 * mag], 2);
  else
    digit[-1] = static_cast<char>('0' + mag);
  return end;
}

char* put_conversion(char* at, const Spec& spec, const FormatArg& arg) {
  using Kind = FormatArg::Kind;
  auto whole = [&] { return whole_of(arg); };
  switch (spec.conv) {
    case 'c': {
      char c = static_cast<char>(static_cast<unsigned char>(whole()));
      return pad_text(at, spec, std::string_view(&c, 1));
    }
    case 's': {
      std::string_view text = arg.kind == Kind::kText ? arg.text : std::string_view();
      if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
        text = text.substr(0, spec.precision);
      return pad_text(at, spec, text);
    }
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      return put_real(at, spec, real_of(arg));
    default:
      return put_whole(at, spec, whole());
  }
}

}  // namespace

size_t format_bound(FormatText fmt, std::initializer_list<FormatArg> args) {
  // Each argument fills at most one conversion: its digits (or its text), and
  // padding or zeros up to a width or precision written in fmt; the rest of fmt
  // is copied as it stands.
  size_t bound = fmt.text().size();
  for (const FormatArg& arg : args) {
    bound += kMaxUnpadded + static_cast<size_t>(fmt.largest_number());
    if (arg.kind == FormatArg::Kind::kText) bound += arg.text.size();
  }
  return bound;
}

namespace {

/// format_into for any other format. (A function of its own: the short road
/// above does not pay for this one's registers.)
[[gnu::noinline]] char* put_conversions(char* out, FormatText fmt,
                                        std::initializer_list<FormatArg> args) {
  std::string_view text = fmt.text();
  const FormatArg* next = args.begin();
  size_t pos = 0;
  // The first "%" is known; each later one is looked for after what came before.
  for (size_t percent = fmt.first_percent(); percent != std::string_view::npos;
       percent = text.find('%', pos)) {
    out = copy(out, text.substr(pos, percent - pos));
    Spec spec;
    size_t after = parse_spec(text, percent + 1, spec);
    if (after == std::string_view::npos) {
      // No conversion: the "%" is printed and the text after it goes on as text.
      *out++ = '%';
      pos = percent + 1;
      continue;
    }
    pos = after;
    if (spec.conv == '%') {
      *out++ = '%';
    } else if (next != args.end()) {
      out = put_conversion(out, spec, *next++);
    }
  }
  return copy(out, text.substr(pos));
}

}  // namespace

char* put_bare_conversion(char* out, char conversion, const FormatArg& arg) {
  long long value = whole_of(arg);
  if (conversion != 'c') return put_decimal(out, value);
  *out++ = static_cast<char>(static_cast<unsigned char>(value));
  return out;
}

char* format_bare_into(char* out, FormatText fmt, std::initializer_list<FormatArg> args) {
  std::string_view text = fmt.text();
  const FormatArg* next = args.begin();
  size_t percent = fmt.first_percent();
  for (int left = fmt.bare_conversions();;) {
    out = copy(out, text.substr(0, percent));
    if (next != args.end()) out = put_bare_conversion(out, text[percent + 1], *next++);
    text.remove_prefix(percent + 2);
    if (--left == 0) return copy(out, text);
    percent = text.find('%');
  }
}

char* format_into(char* out, FormatText fmt, std::initializer_list<FormatArg> args) {
  if (fmt.bare_conversions() != 0) return format_bare_into(out, fmt, args);
  return put_conversions(out, fmt, args);
}

void format_to(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args) {
  FormatText text(fmt);
  size_t at = out.size();
  out.resize(at + format_bound(text, args));
  char* end = format_into(out.data() + at, text, args);
  out.resize(end - out.data());
}

std::string format(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  format_to(out, fmt, args);
  return out;
}

}  // namespace mathsol
