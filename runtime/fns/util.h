// Helpers shared by the sources of the builtin family (not seen by generated code).
#pragma once
#include <string>
#include <vector>

#include "zorlib.h"
#include "core/dims.h"

namespace zl {

// cat(dim, parts...) where dim is past the second or a part has more than two
// dimensions; [] parts are passed over.
Mat cat_dims(const std::vector<Mat>& parts, int dim);
// x repeated reps[k] times along dimension k.
template <class T> M<T> tile_dims(const M<T>& x, const std::vector<int>& reps);

// A real matrix of zeros, and the same marked logical.
Mat real_mat(int rows, int cols);
Mat bool_mat(int rows, int cols);
Mat bool_scalar(bool v);
// A real matrix whose elements are all v.
Mat filled_with(int rows, int cols, m_type v);
// A row (or column) holding the values.
Mat row_of(const std::vector<double>& v);
Mat col_of(const std::vector<double>& v);

// A message identifier ("pkg:id"): a ':' inside, neither first nor last,
// and no blank or '%'.
bool is_identifier(const std::string& text);

// The characters of a string (a char matrix read row by row).
std::string text_of(const Mat& s);
// The text in lower case, for names matched without regard to case.
std::string lower_text(std::string s);
// The value of a scalar argument; who names the function in the error.
double scalar_of(const Mat& x, const char* who);
// A nonnegative integer count argument (sizes, lengths).
int count_of(const Mat& x, const char* who);

// A dimension argument: a positive integer, else the error message.
int positive_dim(const Mat& d, const char* message);

// The shape of an element-wise operation on a and b (equal sizes, or 1 on one
// side); who names the function in the nonconformant error.
void broadcast(const char* who, const Mat& a, const Mat& b, int& rows, int& cols);
// The element of x that position (i,j) of a broadcast result reads.
inline m_type at_b(const Mat& x, int i, int j) {
  return x.re()[std::size_t(x.rows() == 1 ? 0 : i) + std::size_t(x.cols() == 1 ? 0 : j) * x.rows()];
}

// The values of x as doubles, column-major.
std::vector<double> values_of(const Mat& x);

// Each element of a cell as a Mat, column-major.
std::vector<Mat> elements_of(const Cell& c);
// A cell of the given shape holding the values, column-major.
Cell cell_of(int rows, int cols, const std::vector<Mat>& v);

}  // namespace zl
