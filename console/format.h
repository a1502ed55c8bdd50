#pragma once
// Formatted output: the printf conversions the program uses, on typed arguments.
//
// Supported: %d %i %u %x %c %s %f %e %g %%, the flags "-+ 0#", a width and a
// precision (digits or "*" is not supported). A "%" that starts no conversion
// (as before a line end, or a letter that is no conversion) is printed as "%"
// and the text after it as it stands, as the PC's runtime printed it.
// A conversion without an argument prints nothing; an argument of the wrong kind
// is converted (an Integer for %f is taken as its value), never read past.
//
// The text is written where it is to go (the console's output buffer) in one
// pass: the text between the conversions copied once, each conversion formatted
// in place.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <type_traits>

namespace mathsol {

/// One argument of a formatted output: a whole number, a real or a text.
struct FormatArg {
  enum class Kind { kInt, kReal, kText };

  template <class T>
  requires std::is_integral_v<T> FormatArg(T v)
      : kind(Kind::kInt), whole(static_cast<long long>(v)) {}
  FormatArg(double v) : kind(Kind::kReal), real(v) {}
  FormatArg(const char* s) : kind(Kind::kText), text(s ? s : "(null)") {}
  FormatArg(std::string_view s) : kind(Kind::kText), text(s) {}

  Kind kind;
  // Only the one that kind names is set (setting the others would cost every
  // printf a few stores for nothing).
  long long whole;
  double real;
  std::string_view text;
};

/// A printf format and where its first "%" stands. For a literal text, and one
/// made into a constant, that is found when the program is compiled, so a text
/// with no conversion in it goes out without being looked through, and one with
/// conversions is formatted from its first one on.
class FormatText {
 public:
  constexpr FormatText() = default;
  template <std::size_t N>
  consteval FormatText(const char (&text)[N]) : FormatText(std::string_view(text, N - 1)) {}
  constexpr FormatText(std::string_view text)
      : text_(text),
        first_percent_(text.find('%')),
        bare_conversions_(count_bare_conversions(text)),
        largest_number_(find_largest_number(text)) {}

  constexpr std::string_view text() const { return text_; }
  /// No "%" in it: printed, it is the text as it stands.
  constexpr bool plain() const { return first_percent_ == std::string_view::npos; }
  /// Where the first "%" stands; npos when there is none.
  constexpr std::size_t first_percent() const { return first_percent_; }
  /// How many conversions it has when every one is a bare "%d" or "%c" (no
  /// flag, width, precision or size), the most common kinds, which are
  /// formatted on a short road; 0 when it has other ones, or none.
  constexpr int bare_conversions() const { return bare_conversions_; }
  /// The largest number written in it, held to 4096 as widths and precisions
  /// are: no conversion in it pads or fills to more.
  constexpr int largest_number() const { return largest_number_; }

 private:
  static constexpr int count_bare_conversions(std::string_view text) {
    int count = 0;
    for (std::size_t at = text.find('%'); at != std::string_view::npos;
         at = text.find('%', at + 2)) {
      if (at + 1 == text.size() || (text[at + 1] != 'd' && text[at + 1] != 'c')) return 0;
      ++count;
    }
    return count;
  }

  static constexpr int find_largest_number(std::string_view text) {
    int largest = 0;
    int number = 0;  // the one being read, held to 4096
    for (char c : text) {
      number = c >= '0' && c <= '9' ? number * 10 + (c - '0') : 0;
      if (number > 4096) number = 4096;
      if (number > largest) largest = number;
    }
    return largest;
  }

  std::string_view text_;
  std::size_t first_percent_ = std::string_view::npos;
  int bare_conversions_ = 0;
  int largest_number_ = 0;
};

/// The most bytes that one conversion other than %s makes: widths and precisions
/// are held to 4096, and a real has at most 309 digits before its point.
inline constexpr std::size_t kMaxConversion = 4608;

/// The most bytes that one conversion makes beside its width and precision
/// (and a text argument's own): a sign, the 309 digits a real can have before
/// its point, the point and an exponent.
inline constexpr std::size_t kMaxUnpadded = 320;

/// At least as many bytes as fmt makes with its conversions filled from args.
std::size_t format_bound(FormatText fmt, std::initializer_list<FormatArg> args);

/// Writes fmt with its conversions filled from args at out, which has room for
/// format_bound(fmt, args) bytes; returns the end of what it wrote.
char* format_into(char* out, FormatText fmt, std::initializer_list<FormatArg> args);

/// The most bytes that a bare "%d" makes (a sign and 19 digits), or a "%c".
inline constexpr std::size_t kMaxBareConversion = 20;

/// format_into for a format whose conversions are all bare "%d"s and "%c"s
/// (bare_conversions() is not 0), at out with room for fmt.text().size() +
/// kMaxBareConversion * args.size() bytes.
char* format_bare_into(char* out, FormatText fmt, std::initializer_list<FormatArg> args);

/// Writes arg at out as the bare conversion ("%d", or "%c" when conversion is
/// 'c') does; returns the end (at most kMaxBareConversion bytes on).
char* put_bare_conversion(char* out, char conversion, const FormatArg& arg);

/// format_bare_into of a format with one bare conversion, filled from arg. It is
/// written into its callers: there the format is most often a literal, so the
/// texts around the conversion are of lengths known when the call is compiled,
/// and are copied by a few moves rather than a call each.
[[gnu::always_inline]] inline char* format_one_bare_into(char* out, FormatText fmt,
                                                         const FormatArg& arg) {
  std::string_view text = fmt.text();
  std::size_t percent = fmt.first_percent();
  out = std::copy_n(text.data(), percent, out);
  out = put_bare_conversion(out, text[percent + 1], arg);
  return std::copy_n(text.data() + percent + 2, text.size() - percent - 2, out);
}

/// Appends fmt with its conversions filled from args to out.
void format_to(std::string& out, std::string_view fmt, std::initializer_list<FormatArg> args);

/// fmt with its conversions filled from args.
std::string format(std::string_view fmt, std::initializer_list<FormatArg> args);

}  // namespace mathsol
