#pragma once
// Matrix arithmetic of the calculators. A matrix is its elements row by row;
// routines taking the shape get rows, then columns, before the data. Every
// routine returns a new vector; an empty one means the operation is impossible.
#include "geomsim/numeric/vec.h"

namespace geomsim {

// Determinant of the largest square that fits (n = trunc(sqrt(size))); 0 for
// an empty matrix.
double mat_determinant(Values data);
// x with A·x = b by Gauss-Jordan elimination with partial pivoting; empty
// when b has not n entries or A is singular.
Values mat_solve(Values a, Values b);
Values mat_add(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2);
Values mat_sub(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2);
Values mat_mul(unsigned r1, unsigned c1, Values d1, unsigned r2, unsigned c2, Values d2);
// Adjugate over determinant; empty when the shape is wrong or the matrix is
// singular relative to its scale (|det| at most 1e-10 of the product of its
// row lengths), so 0.01 * I has an inverse and a matrix of equal rows none.
Values mat_inverse(unsigned r, unsigned c, Values data);
Values mat_transpose(unsigned r, unsigned c, Values data);

}  // namespace geomsim
