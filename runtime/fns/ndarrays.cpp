// Arrays of more than two dimensions: concatenation along any dimension, and
// the reordering of dimensions (permute, ipermute, squeeze).
#include <algorithm>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// The extents of x as an array of n dimensions, ones added.
template <class T> static std::vector<int> dims_n(const M<T>& x, std::size_t n) {
  std::vector<int> d = x.dims();
  if (d.size() < n) d.resize(n, 1);
  return d;
}

Mat cat_dims(const std::vector<Mat>& parts, int dim) {
  std::vector<const Mat*> used;
  std::size_t n = std::size_t(dim);
  for (const Mat& p : parts) {
    if (p.rows() == 0 && p.cols() == 0 && !p.nd_) continue;
    used.push_back(&p);
    n = std::max(n, std::size_t(p.ndims()));
  }
  if (used.empty()) return Mat(nop_t());
  std::vector<int> d = dims_n(*used[0], n);
  d[dim - 1] = 0;
  bool cpx = false, str = true, logical = true;
  for (const Mat* p : used) {
    std::vector<int> e = dims_n(*p, n);
    for (std::size_t k = 0; k < n; ++k)
      if (int(k) != dim - 1 && e[k] != d[k]) rt_error("cat: dimension mismatch");
    d[dim - 1] += e[dim - 1];
    cpx = cpx || p->isc();
    str = str && p->isstr();
    logical = logical && p->islogical();
  }
  Mat out;
  out.alloc_dims(d, cpx);
  // Each part fills, in every block past the dimension, a run of its own
  // elements at its offset along the dimension.
  std::size_t before = 1, after = 1;
  for (int k = 0; k < dim - 1; ++k) before *= std::size_t(d[k]);
  for (std::size_t k = std::size_t(dim); k < n; ++k) after *= std::size_t(d[k]);
  std::size_t block = before * std::size_t(d[dim - 1]), offset = 0;
  m_type* re = out.re_w();
  m_type* im = cpx ? out.im_w() : nullptr;
  for (const Mat* p : used) {
    std::size_t run = before * std::size_t(dims_n(*p, n)[dim - 1]);
    for (std::size_t a = 0; a < after; ++a)
      for (std::size_t t = 0; t < run; ++t) {
        re[a * block + offset + t] = p->re()[a * run + t];
        if (im) im[a * block + offset + t] = p->isc() ? p->im()[a * run + t] : 0;
      }
    offset += run;
  }
  if (str) out.setstr(1);
  else if (logical) out.setlogical(true);
  return out;
}

template <class T> M<T> tile_dims(const M<T>& x, const std::vector<int>& reps) {
  std::size_t n = std::max(reps.size(), std::size_t(x.ndims()));
  std::vector<int> d = dims_n(x, n), e(n), r(reps);
  r.resize(n, 1);
  std::vector<std::size_t> xs(n, 1);
  for (std::size_t k = 0; k < n; ++k) {
    e[k] = d[k] * std::max(r[k], 0);
    if (k) xs[k] = xs[k - 1] * std::size_t(d[k - 1]);
  }
  M<T> out;
  out.alloc_dims(e, x.isc());
  std::vector<int> at(n, 0);
  for (std::size_t t = 0, total = out.numel(); t < total; ++t) {
    std::size_t pos = 0;
    for (std::size_t k = 0; k < n; ++k) pos += std::size_t(at[k] % d[k]) * xs[k];
    out.re_w()[t] = x.re()[pos];
    if (x.isc()) out.im_w()[t] = x.im()[pos];
    for (std::size_t k = 0; k < n && ++at[k] == e[k]; ++k) at[k] = 0;
  }
  out.fl_ |= x.fl_ & F_ELEM;
  return out;
}
template Mat tile_dims(const Mat&, const std::vector<int>&);
template Cell tile_dims(const Cell&, const std::vector<int>&);

// The order argument of permute: a permutation of 1..n, n at least ndims(x).
template <class T> static std::vector<int> permutation(const M<T>& x, const Mat& order, const char* who) {
  std::vector<int> p;
  for (std::size_t k = 0; k < order.numel(); ++k) p.push_back(int(order.re()[k]) - 1);
  std::vector<int> sorted(p);
  std::sort(sorted.begin(), sorted.end());
  bool valid = p.size() >= std::size_t(x.ndims());
  for (std::size_t k = 0; k < sorted.size() && valid; ++k) valid = sorted[k] == int(k);
  if (!valid) rt_error(std::string(who) + ": PERM is not a valid permutation vector");
  return p;
}

// y = permute(x, p): extent k of y is extent p(k) of x.
template <class T> static M<T> permuted(const M<T>& x, const std::vector<int>& p) {
  std::size_t n = p.size();
  std::vector<int> d = dims_n(x, n), e(n);
  for (std::size_t k = 0; k < n; ++k) e[k] = d[p[k]];
  // The stride in x of each dimension of y.
  std::vector<std::size_t> stride(n), xs(n, 1);
  for (std::size_t k = 1; k < n; ++k) xs[k] = xs[k - 1] * std::size_t(d[k - 1]);
  for (std::size_t k = 0; k < n; ++k) stride[k] = xs[p[k]];
  M<T> out = gather(x, e, stride);
  out.fl_ |= x.fl_ & F_ELEM;
  return out;
}

static std::vector<int> inverse(const std::vector<int>& p) {
  std::vector<int> q(p.size());
  for (std::size_t k = 0; k < p.size(); ++k) q[p[k]] = int(k);
  return q;
}

// squeeze drops the extents of 1 of an array of more than two dimensions.
template <class T> static M<T> squeezed(const M<T>& x) {
  if (!x.nd_) return x;
  std::vector<int> d;
  for (int e : x.dims())
    if (e != 1) d.push_back(e);
  while (d.size() < 2) d.push_back(1);
  M<T> out = x;
  out.set_dims(d);
  return out;
}

}  // namespace zl

Mat permute(const Mat& x, const Mat& order) {
  if (zl::held_sparse(x)) return zl::resparse(permute(zl::dense(x), order));
  return zl::permuted(x, zl::permutation(x, order, "permute"));
}
Cell permute(const Cell& x, const Mat& order) { return zl::permuted(x, zl::permutation(x, order, "permute")); }
Mat ipermute(const Mat& x, const Mat& order) {
  if (zl::held_sparse(x)) return zl::resparse(ipermute(zl::dense(x), order));
  return zl::permuted(x, zl::inverse(zl::permutation(x, order, "ipermute")));
}
Cell ipermute(const Cell& x, const Mat& order) {
  return zl::permuted(x, zl::inverse(zl::permutation(x, order, "ipermute")));
}
Mat squeeze(const Mat& x) { return zl::squeezed(x); }
Cell squeeze(const Cell& x) { return zl::squeezed(x); }
