#include "console/real_digits.h"

#include <algorithm>
#include <charconv>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace mathsol {

namespace {

#if defined(__SIZEOF_INT128__)
/// mag (finite, not negative) as "%.*f" prints it, for a precision of 0 to 9 and
/// a value whose digits fit 64 bits: the exact binary value times 10^precision,
/// rounded to the nearest whole number (a tie to the even one), as the C library
/// rounds it. Returns the length, or 0 where it does not apply.
size_t exact_fixed(char* out, size_t size, int precision, double mag) {
  constexpr std::uint64_t kPowers[] = {1,      10,      100,      1000,      10000,
                                       100000, 1000000, 10000000, 100000000, 1000000000};
  // At most 20 digits, a point and 9 decimals.
  if (precision < 0 || precision > 9 || size < 30) return 0;
  std::uint64_t bits;  // the double's bits (bit_cast, where the C++ library lacks it)
  std::memcpy(&bits, &mag, sizeof bits);
  int biased = static_cast<int>(bits >> 52);
  std::uint64_t mantissa = bits & ((std::uint64_t{1} << 52) - 1);
  if (biased != 0) mantissa |= std::uint64_t{1} << 52;
  // mag is mantissa / 2^shift.
  int shift = (biased != 0 ? 1075 - biased : 1074);
  if (shift < 0 || shift > 120) return 0;
  // A GCC and Clang type, named so.
  __extension__ typedef unsigned __int128 Wide;
  Wide scaled = static_cast<Wide>(mantissa) * kPowers[precision];  // below 2^83
  Wide whole = scaled >> shift;
  Wide rest = scaled - (whole << shift);
  if (shift > 0) {
    Wide half = Wide{1} << (shift - 1);
    if (rest > half || (rest == half && (whole & 1) != 0)) ++whole;
  }
  if ((whole >> 64) != 0) return 0;
  auto digits = static_cast<std::uint64_t>(whole);
  char* end = std::to_chars(out, out + 20, digits / kPowers[precision]).ptr;
  if (precision == 0) return static_cast<size_t>(end - out);
  *end++ = '.';
  std::uint64_t fraction = digits % kPowers[precision];
  for (int i = precision - 1; i >= 0; --i, fraction /= 10)
    end[i] = static_cast<char>('0' + fraction % 10);
  return static_cast<size_t>(end + precision - out);
}
#endif

}  // namespace

size_t real_digits(char* out, size_t size, char conv, int precision, double mag) {
  bool scientific = conv == 'e' || conv == 'E';
  bool general = conv == 'g' || conv == 'G';
#if defined(__SIZEOF_INT128__)
  // The program's reals are shown with two decimals: done in whole numbers.
  if (!scientific && !general) {
    if (size_t length = exact_fixed(out, size, precision, mag)) return length;
  }
#endif
#if defined(__cpp_lib_to_chars)
  // The standard has to_chars make what printf makes in the "C" locale, in a
  // fraction of its time; a C++ library without it takes the road below.
  auto style = scientific ? std::chars_format::scientific
               : general  ? std::chars_format::general
                          : std::chars_format::fixed;
  auto [end, error] = std::to_chars(out, out + size, mag, style, precision);
  if (error == std::errc()) return static_cast<size_t>(end - out);
#endif
  // The C library prints the exact binary value correctly rounded, in glibc and
  // in emscripten's C library alike.
  const char* format = scientific ? "%.*e" : general ? "%.*g" : "%.*f";
  int length = std::snprintf(out, size, format, precision, mag);
  return std::clamp<int>(length, 0, static_cast<int>(size) - 1);
}

}  // namespace mathsol
