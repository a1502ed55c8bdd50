/*
 * Runs two items on small square matrices: each reads its whole input, computes the result into a
 * new matrix, clears the screen and prints input and result. The reading and printing helpers are
 * templates on the size, so the 2x2 product and the 3x3 transpose share them. The inputs stay
 * unchanged, so they can be printed after the computation.
 */
#include "calc/matrix.h"

#include "pc/number_input.h"

namespace mathsol {

namespace {

/// Reads the elements row by row, one "%d" each.
template <size_t N>
Matrix<N> read_matrix(Console& con) {
  Matrix<N> m{};
  for (auto& row : m)
    for (auto& element : row) element = read_int_or_zero(con);
  return m;
}

/// Prints each row as its elements, each after the lead, then a line end.
template <size_t N>
void print_matrix(Console& con, const Matrix<N>& m, FormatText element_format) {
  // The format brings the spacing too, and must hold one %d for the single argument passed.
  for (const auto& row : m) {
    for (Integer element : row) con.printf(element_format, {element});
    con.printf("\n");
  }
}

}  // namespace

Matrix<2> multiply(const Matrix<2>& a, const Matrix<2>& b) {
  // The zero start is needed: the loops add onto c[i][j].
  Matrix<2> c{};
  // Each product wraps before it is added: 200 x 200 = 40000 becomes -25536, and two such terms,
  // -51072, are stored as 14464.
  for (size_t i = 0; i < 2; ++i)
    for (size_t j = 0; j < 2; ++j)
      for (size_t k = 0; k < 2; ++k) c[i][j] = wrap16(c[i][j] + wrap16(a[i][k] * b[k][j]));
  return c;
}

Matrix<3> transpose(const Matrix<3>& a) {
  Matrix<3> b{};
  // The element a[0][2] lands in b[2][0]; the diagonal keeps its place.
  for (size_t i = 0; i < 3; ++i)
    for (size_t j = 0; j < 3; ++j) b[j][i] = a[i][j];
  return b;
}

void matmult(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("                     <<<Matrix Multiplication>>>\n\n");
  con.printf("\nInput values in the first two dimensional matrix\n");
  Matrix<2> a = read_matrix<2>(con);
  con.printf("Input values in the second two dimensional matrix\n");
  Matrix<2> b = read_matrix<2>(con);
  Matrix<2> c = multiply(a, b);
  con.clrscr();
  con.printf("                      *****Matrix multiplicatin*****\n\n");
  con.printf("                      The elements of first matrix is->\n");
  print_matrix(con, a, "\t\t\t%d");
  con.printf("                    The elements of second matrix is->\n");
  print_matrix(con, b, "\t\t\t%d");
  con.printf("\n");
  con.printf("                 After multiplication the resultant matrix is->\n");
  print_matrix(con, c, "\t\t\t%d");
}

void trans(Pc& pc) {
  auto& con = pc.con;
  con.clrscr();
  con.printf("               <<<Transpose of Matrix>>>\n\n");
  con.printf("Enter values in the matrix to transpose...\n");
  Matrix<3> a = read_matrix<3>(con);
  Matrix<3> b = transpose(a);
  con.clrscr();
  con.printf("               <<<Transpose of Matrix>>>\n");
  con.printf("\n");
  con.printf("The entered values in the 3D matrix are....\n");
  print_matrix(con, a, "\t%d");
  con.printf("After transpose the matrix is...\n");
  print_matrix(con, b, "\t%d");
}

}  // namespace mathsol
