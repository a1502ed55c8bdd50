#pragma once
// Items 15 and 17 of the calculation menu: a 2x2 matrix product and a 3x3
// transpose, on 16-bit Integer elements stored row by row.

#include <array>

#include "console/numbers.h"
#include "pc/pc.h"

namespace mathsol {

template <size_t N>
using Matrix = std::array<std::array<Integer, N>, N>;

/// The product a x b, every multiplication and every addition wrapping.
Matrix<2> multiply(const Matrix<2>& a, const Matrix<2>& b);
/// The transpose of a.
Matrix<3> transpose(const Matrix<3>& a);

/// Item 15: reads two 2x2 matrices and prints them and their product.
void matmult(Pc& pc);
/// Item 17: reads a 3x3 matrix and prints it and its transpose.
void trans(Pc& pc);

}  // namespace mathsol
