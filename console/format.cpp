#include "console/format.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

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

// Puts sign, zero padding and width padding around the digits of one number.
void pad_number(std::string& out, const Spec& spec, char sign, std::string_view digits) {
  size_t len = digits.size() + (sign ? 1 : 0);
  size_t fill = spec.width > static_cast<int>(len) ? spec.width - len : 0;
  if (fill == 0 && !sign) {
    out += digits;
    return;
  }
  bool zero_pad = spec.zero && !spec.left;
  if (!spec.left && !zero_pad) out.append(fill, ' ');
  if (sign) out += sign;
  if (zero_pad) out.append(fill, '0');
  out += digits;
  if (spec.left) out.append(fill, ' ');
}

void pad_text(std::string& out, const Spec& spec, std::string_view text) {
  size_t fill = spec.width > static_cast<int>(text.size()) ? spec.width - text.size() : 0;
  if (!spec.left) out.append(fill, ' ');
  out += text;
  if (spec.left) out.append(fill, ' ');
}

char sign_of(bool negative, const Spec& spec) {
  if (negative) return '-';
  if (spec.plus) return '+';
  if (spec.space) return ' ';
  return 0;
}

void put_whole(std::string& out, Spec spec, long long v) {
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
  char buf[32];
  char* end = std::to_chars(buf, buf + sizeof buf, mag, base).ptr;
  if (spec.conv == 'X') std::transform(buf, end, buf, ::toupper);
  std::string_view digits(buf, end - buf);
  std::string zeros;  // digits after the zeros that a precision asks for
  if (spec.precision >= 0) {
    spec.zero = false;
    if (spec.precision == 0 && mag == 0) digits = {};
    if (static_cast<int>(digits.size()) < spec.precision) {
      zeros.assign(spec.precision - digits.size(), '0');
      zeros += digits;
      digits = zeros;
    }
  }
  pad_number(out, spec, sign_of(negative, spec), digits);
}

void put_real(std::string& out, Spec spec, double v) {
  bool negative = std::signbit(v);
  double mag = std::fabs(v);
  if (!std::isfinite(v)) {
    spec.zero = false;
    pad_number(out, spec, sign_of(negative, spec), std::isnan(v) ? "nan" : "inf");
    return;
  }
  int precision = spec.precision < 0 ? 6 : spec.precision;
  const char* style = "%.*f";
  if (spec.conv == 'e' || spec.conv == 'E') style = "%.*e";
  if (spec.conv == 'g' || spec.conv == 'G') style = "%.*g";
  // The C library prints the exact binary value correctly rounded, in glibc and
  // in emscripten's C library alike. Only digits, a point and an exponent come
  // out: the magnitude is positive and finite, and the flags are applied here.
  static thread_local std::string buf;
  int length = std::snprintf(nullptr, 0, style, precision, mag);
  buf.resize(static_cast<size_t>(length) + 1);
  std::snprintf(buf.data(), buf.size(), style, precision, mag);
  pad_number(out, spec, sign_of(negative, spec), std::string_view(buf.data(), length));
}

void put_char(std::string& out, const Spec& spec, long long v) {
  char c = static_cast<char>(static_cast<unsigned char>(v));
  pad_text(out, spec, std::string_view(&c, 1));
}

void put_conversion(std::string& out, const Spec& spec, const FormatArg& arg) {
  using Kind = FormatArg::Kind;
  switch (spec.conv) {
    case 'c':
      put_char(out, spec, arg.kind == Kind::kInt ? arg.whole : static_cast<long long>(arg.real));
      break;
    case 's': {
      std::string_view text = arg.kind == Kind::kText ? arg.text : std::string_view();
      if (spec.precision >= 0 && text.size() > static_cast<size_t>(spec.precision))
        text = text.substr(0, spec.precision);
      pad_text(out, spec, text);
      break;
    }
    case 'f':
    case 'e':
    case 'E':
    case 'g':
    case 'G':
      put_real(out, spec, arg.kind == Kind::kReal ? arg.real : static_cast<double>(arg.whole));
      break;
    default:
      put_whole(out, spec, arg.kind == Kind::kInt ? arg.whole : static_cast<long long>(arg.real));
      break;
  }
}

}  // namespace

void format_to(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args) {
  const FormatArg* next = args.begin();
  size_t pos = 0;
  while (pos < fmt.size()) {
    size_t percent = fmt.find('%', pos);
    if (percent == std::string_view::npos) {
      out += fmt.substr(pos);
      return;
    }
    out += fmt.substr(pos, percent - pos);
    Spec spec;
    size_t after = parse_spec(fmt, percent + 1, spec);
    if (after == std::string_view::npos) {
      // No conversion: the "%" is printed and the text after it goes on as text.
      out += '%';
      pos = percent + 1;
      continue;
    }
    pos = after;
    if (spec.conv == '%') {
      out += '%';
    } else if (next != args.end()) {
      put_conversion(out, spec, *next++);
    }
  }
}

std::string format(std::string_view fmt, std::initializer_list<FormatArg> args) {
  std::string out;
  format_to(out, fmt, args);
  return out;
}

}  // namespace mathsol
