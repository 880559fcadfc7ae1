// Helpers shared by the sources of the core family (not seen by generated code).
#pragma once
// The standard headers of the core sources come before zorlib.h: the builtin
// family's header defines function-like macros (rand, clock, ...) that would
// rewrite calls inside standard headers read after it.
#include <algorithm>
#include <cmath>
#include <complex>
#include <cstdio>
#include <iostream>
#include <string>
#include <vector>

#include "zorlib.h"
#include "core/dims.h"

namespace zl {

// An extent that storage holds (an int): a larger one is M's out-of-memory
// error, as for an allocation that fails.
int extent(double n);

// The characters of a string value, in storage order (a row's left to right).
std::string chars_of(const Mat& x);

// Index errors with M's texts: subscript `pos` (1-based) of n, or pos 0 for
// a linear subscript; n 0 means two subscripts for pos 1 and 2. A bad value
// (not a positive integer) and an out-of-bound value give different messages.
[[noreturn]] void index_error(const char* name, double v, int pos, int n, double bound,
                              const std::string& dim_text);
template <class T> [[noreturn]] void index_error(const M<T>& x, double v, int pos, int n = 0) {
  double bound = pos == 0 ? double(x.numel()) : n >= 3 ? x.size(pos, n) : pos == 1 ? x.rows() : x.cols();
  index_error(x.name_, v, pos, n, bound, dims(x));
}
std::string subscript_text(double v);
// The 0-based positions that subscript a selects along an extent ext of x
// (pos 1 or 2 of two subscripts, 0 for a linear one), with M's errors.
std::vector<std::size_t> positions(const idx_t& a, std::size_t ext, const Mat& x, int pos);

// "operator +: nonconformant arguments (op1 is 1x2, op2 is 1x3)"
[[noreturn]] void nonconformant(const char* op, const Mat& a, const Mat& b);

// The shape of a broadcast of a and b (each dimension equal, or 1 on one side);
// who names the operation in the nonconformant error.
void broadcast_shape(const char* who, const Mat& a, const Mat& b, int& rows, int& cols);
// The element of x that position (i,j) of a broadcast result reads.
inline std::size_t bpos(const Mat& x, int i, int j) {
  return std::size_t(x.rows() == 1 ? 0 : i) + std::size_t(x.cols() == 1 ? 0 : j) * x.rows();
}

// M has no arithmetic on cells and structures: "binary operator '+' not
// implemented for 'cell' by 'scalar' operations" when an operand holds one (a
// boxed value), "unary operator '-' not implemented for 'cell' operands" for
// one operand.
void no_cells(const char* op, const Mat& a, const Mat& b);
void no_cell(const char* op, const Mat& a);

// "invalid conversion from NaN to logical" when x holds a NaN.
void no_nan(const Mat& x);

// A^p for a non-integer scalar p (base_is_scalar false) or s^A (true, with a = s).
Mat eig_power(const Mat& a, const Mat& p, bool base_is_scalar);

// A real matrix of the given shape whose elements are all v.
Mat filled(int rows, int cols, m_type v);
// A real array of the extents d whose elements are all v.
Mat filled_dims(const std::vector<int>& d, m_type v);
// A class name among size arguments (zeros(2, 3, 'double')): true for one,
// M's error for a class other than double; false for anything else.
bool class_name(const Mat& x, const char* who);

}  // namespace zl
