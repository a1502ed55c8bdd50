#pragma once
// The digits of a real as printf's "%f", "%e" and "%g" make them.

#include <cstddef>

namespace mathsol {

/// Writes mag (positive and finite) as "%.*f", "%.*e" or "%.*g" of the C library
/// print it, by conv, into out (size bytes); returns the length. Only digits, a
/// point and an exponent come out: the flags are applied by the caller.
std::size_t real_digits(char* out, std::size_t size, char conv, int precision, double mag);

}  // namespace mathsol
