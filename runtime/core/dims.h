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
// The array of extents e whose element at place (i1, i2, ...) is x's element
// at i1*stride[0] + i2*stride[1] + ... (0-based; a stride of 0 repeats x
// along that dimension): the broadcast of an operand and permute.
template <class T>
M<T> gather(const M<T>& x, const std::vector<int>& e, const std::vector<std::size_t>& stride) {
  M<T> out;
  out.alloc_dims(e, x.isc(), true);
  T* d = out.re_w();
  T* di = x.isc() ? out.im_w() : nullptr;
  std::vector<int> at(e.size(), 0);
  for (std::size_t t = 0, n = out.numel(); t < n; ++t) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < e.size(); ++k) pos += std::size_t(at[k]) * stride[k];
    d[t] = x.re()[pos];
    if (di) di[t] = x.im()[pos];
    for (std::size_t k = 0; k < e.size() && ++at[k] == e[k]; ++k) at[k] = 0;
  }
  return out;
}

// The number of elements of an array of the extents d past the first.
inline int trailing_count(const std::vector<int>& d) {
  int n = 1;
  for (std::size_t k = 1; k < d.size(); ++k) n *= d[k];
  return n;
}

}  // namespace zl
