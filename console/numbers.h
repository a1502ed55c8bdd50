#pragma once
// The program's two kinds of number: the PC's 16-bit Integer and the 32-bit Real.

#include <cstdint>

namespace mathsol {

/// A 16-bit two's-complement whole number; +, - and * wrap modulo 2^16.
using Integer = std::int16_t;
/// A single-precision value; intermediates are carried in double.
using Real = float;

/// The low 16 bits of v, read as a signed value.
constexpr Integer wrap16(long long v) {
  return static_cast<Integer>(static_cast<std::uint16_t>(static_cast<unsigned long long>(v)));
}

/// a / b truncating toward zero; a divisor of 0 or -32768 / -1 is the divide-error stop.
Integer divide(Integer a, Integer b);

/// v rounded to a Real, as when a Real is stored; a magnitude beyond the largest
/// Real is the floating-point error stop.
Real store_real(double v);

}  // namespace mathsol
