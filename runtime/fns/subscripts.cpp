// Linear indices and subscripts: sub2ind and ind2sub over extents of any
// number of dimensions, with M's index errors.
#include <cmath>

#include "core/dims.h"
#include "core/internal.h"
#include "fns/util.h"

namespace {

// The extents of the dims argument, as M reads them (at least two).
std::vector<int> extents_of(const Mat& dims_arg) {
  std::vector<int> d;
  for (std::size_t k = 0; k < dims_arg.numel(); ++k) d.push_back(int(dims_arg.re()[k]));
  while (d.size() < 2) d.push_back(1);
  return d;
}

// The extent that subscript s of n runs over: the last subscript spans the
// extents left, a subscript past the extents spans 1.
double extent_at(const std::vector<int>& d, std::size_t s, std::size_t n) {
  double extent = s < d.size() ? d[s] : 1;
  if (s + 1 == n)
    for (std::size_t k = s + 1; k < d.size(); ++k) extent *= d[k];
  return extent;
}

}  // namespace

// sub2ind(dims, i, j, ...): the subscripts in the same shape, each checked
// against its extent (the last one against the product of the extents left).
Mat sub2ind(const Mat& dims_arg, const Cell& subs) {
  std::vector<int> d = extents_of(dims_arg);
  std::size_t n = subs.numel();
  const Mat* first = n ? &subs.re()[0] : nullptr;
  for (std::size_t s = 1; s < n; ++s)
    if (first->dims() != subs.re()[s].dims()) zl::rt_error("sub2ind: all subscripts must be of the same size");
  Mat out;
  if (!first) return out;
  out.alloc_dims(first->dims());
  for (std::size_t t = 0; t < first->numel(); ++t) {
    double index = 0, stride = 1;
    for (std::size_t s = 0; s < n; ++s) {
      double bound = extent_at(d, s, n);
      double v = subs.re()[s].re()[t];
      if (!(v >= 1) || v != std::floor(v) || v > bound)
        zl::index_error(nullptr, v, int(s) + 1, int(n), bound, zl::dims(d));
      index += (v - 1) * stride;
      stride *= bound;
    }
    out.re_w()[t] = index + 1;
  }
  return out;
}

namespace zl {
// [s1, ..., sn] = ind2sub(dims, ind): n outputs, the last one running over
// the product of the extents left; outputs past the extents are 1.
std::vector<Mat> ind2sub_list(const Mat& dims_arg, const Mat& ind, std::size_t n) {
  std::vector<int> d = extents_of(dims_arg);
  double total = 1;
  for (int e : d) total *= e;
  std::vector<Mat> outs(n);
  for (Mat& o : outs) o.alloc_dims(ind.dims());
  for (std::size_t t = 0; t < ind.numel(); ++t) {
    double v = ind.re()[t];
    if (!(v >= 1) || v != std::floor(v))
      rt_error("ind2sub: invalid index index " + subscript_text(v) +
               ": subscripts must be either integers 1 to (2^63)-1 or logicals");
    if (v > total) rt_error("ind2sub: index out of range");
    double rest = v - 1;
    for (std::size_t s = 0; s < n; ++s) {
      double extent = extent_at(d, s, n);
      outs[s].re_w()[t] = std::fmod(rest, extent) + 1;
      rest = std::floor(rest / extent);
    }
  }
  return outs;
}
}  // namespace zl

Mat ind2sub(const Mat& dims_arg, const Mat& ind) { return zl::ind2sub_list(dims_arg, ind, 1)[0]; }
