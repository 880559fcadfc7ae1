// Size arguments of the constructors that make arrays of any number of
// dimensions: zeros(2, 3, 4), rand([2 3 4]), cell(2, 2, 2).
#pragma once
#include <string>
#include <vector>

#include "zorlib.h"

namespace zl {

// The extents as M writes them in messages: "2x3", "2x3x2".
std::string dims(int rows, int cols);
std::string dims(const std::vector<int>& d);
template <class T> std::string dims(const M<T>& x) { return x.nd_ ? dims(x.nd_->d) : dims(x.rows(), x.cols()); }

// The extents of (r, c, more...), more a cell of counts that a class name
// ("double") may end; who names the function in errors.
std::vector<int> size_list(const Mat& r, const Mat& c, const Cell& more, const char* who);
// The extents of one size argument: n (n x n) or a vector [r c p ...].
std::vector<int> size_vector(const Mat& n, const char* who);
// The number of elements of an array of the extents d past the first.
inline int trailing_count(const std::vector<int>& d) {
  int n = 1;
  for (std::size_t k = 1; k < d.size(); ++k) n *= d[k];
  return n;
}

}  // namespace zl
