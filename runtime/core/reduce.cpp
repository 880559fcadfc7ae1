// Reductions along a dimension (sum, prod, mean, any, all, max, min, ...) and sizes.
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"
#include "core/structs.h"

#include <cmath>
#include <complex>

typedef std::complex<double> cplx;

namespace zl {

// The dimension M picks: the first that is not 1. [] (0x0) counts as a column,
// so sum([]) is 0.
static int pick_dim(const Mat& x) {
  for (int k = 1; k <= x.ndims(); ++k)
    if (x.dim(k) != 1) return k;
  return 1;
}

static int dim_arg(const Mat& d) {
  double v = d.isempty() ? 0 : double(d.re()[0]);
  if (v < 1 || v != std::floor(v)) rt_error("invalid dimension argument");
  return int(v);
}

// The lines of x along dim: `count` lines of n elements, stride apart; line t
// starts at its place among the `stride` elements before the dimension and
// the blocks after it. Past the last dimension every element is a line of its
// own. `out` holds the extents of a result that has one element per line.
struct lines_t {
  int n = 0, count = 0, stride = 1;
  std::vector<int> out;
  std::size_t start(int t) const {
    return std::size_t(t % stride) + std::size_t(t / stride) * std::size_t(stride) * std::size_t(n);
  }
};

static lines_t lines_of(const Mat& x, int dim) {
  std::vector<int> d = x.dims();
  if (dim > int(d.size())) d.resize(std::size_t(dim), 1);
  lines_t l;
  for (int k = 0; k < dim - 1; ++k) l.stride *= d[k];
  l.n = d[dim - 1];
  l.out = d;
  l.out[dim - 1] = 1;
  l.count = 1;
  for (int e : l.out) l.count *= e;
  return l;
}

static cplx at(const Mat& x, std::size_t k) { return cplx(x.re()[k], x.isc() ? x.im()[k] : 0); }

// fold(acc, element) over each line, starting from init; complex-aware.
template <class F> static Mat fold(const Mat& x, int dim, cplx init, F f) {
  if (x.box_ && held_sparse(x)) return fold(dense(x), dim, init, f);
  if (dim == 0) dim = pick_dim(x);
  lines_t l = lines_of(x, dim);
  if (x.rows() == 0 && x.cols() == 0 && dim == 1) l.count = 1, l.out = {1, 1};
  Mat out;
  out.alloc_dims(l.out, x.isc());
  const m_type* d = x.re();
  for (int t = 0; t < l.count; ++t) {
    std::size_t s = l.start(t);
    if (!x.isc()) {  // real data: the same fold on doubles
      double acc = init.real();
      for (int e = 0; e < l.n && x.numel(); ++e) acc = f(acc, double(d[s + std::size_t(e) * l.stride]));
      out.re_w()[t] = m_type(acc);
      continue;
    }
    cplx acc = init;
    for (int e = 0; e < l.n; ++e) acc = f(acc, at(x, s + std::size_t(e) * l.stride));
    out.re_w()[t] = m_type(acc.real());
    out.im_w()[t] = m_type(acc.imag());
  }
  out.narrow();
  // A single's sum (and mean) is single; M sums integers as doubles.
  if (class_of(x) == nclass::single) apply_class(out, nclass::single);
  return out;
}

template <class F> static Mat running(const Mat& x, int dim, F f) {
  if (x.box_ && held_sparse(x)) return running(dense(x), dim, f);
  if (dim == 0) dim = pick_dim(x);
  lines_t l = lines_of(x, dim);
  Mat out;
  out.alloc_dims(x.dims(), x.isc(), true);
  m_type* d = out.re_w();
  if (!x.isc()) {  // real data: the same running fold on doubles
    const m_type* q = x.re();
    for (int t = 0; t < l.count; ++t) {
      std::size_t s = l.start(t);
      double acc = 0;
      for (int e = 0; e < l.n; ++e) {
        std::size_t k = s + std::size_t(e) * l.stride;
        acc = e == 0 ? double(q[k]) : f(cplx(acc), cplx(q[k])).real();
        d[k] = m_type(acc);
      }
    }
    if (class_of(x) == nclass::single) apply_class(out, nclass::single);
    return out;
  }
  for (int t = 0; t < l.count; ++t) {
    std::size_t s = l.start(t);
    cplx acc;
    for (int e = 0; e < l.n; ++e) {
      std::size_t k = s + std::size_t(e) * l.stride;
      acc = e == 0 ? at(x, k) : f(acc, at(x, k));
      out.re_w()[k] = m_type(acc.real());
      if (out.isc()) out.im_w()[k] = m_type(acc.imag());
    }
  }
  out.narrow();
  if (class_of(x) == nclass::single) apply_class(out, nclass::single);
  return out;
}

static Mat as_logical(Mat x) {
  x.setlogical(true);
  return x;
}

// max/min along a line: NaNs are skipped unless all are NaN; complex values
// compare by magnitude; k is the 1-based position of the first extreme.
static void extreme(const Mat& x, int dim, bool want_max, Mat& m, Mat& k) {
  if (x.box_ && held_sparse(x)) {
    // The extremes of a sparse matrix are sparse; their places are not.
    extreme(dense(x), dim, want_max, m, k);
    if (!m.isc()) m = boxed(to_sparse(m));
    return;
  }
  if (x.isempty() && x.rows() == 0 && x.cols() == 0) {
    m = Mat(), k = Mat();
    return;
  }
  if (dim == 0) dim = pick_dim(x);
  lines_t l = lines_of(x, dim);
  if (l.n == 0) {  // an empty dimension stays empty: max(zeros(0,3)) is 0x3
    m.alloc_dims(x.dims()), k.alloc_dims(x.dims());
    return;
  }
  m.alloc_dims(l.out, x.isc());
  k.alloc_dims(l.out);
  for (int t = 0; t < l.count; ++t) {
    std::size_t s = l.start(t), best = s;
    bool found = false;
    for (int e = 0; e < l.n; ++e) {
      std::size_t p = s + std::size_t(e) * l.stride;
      double v = x.isc() ? std::abs(at(x, p)) : double(x.re()[p]);
      if (std::isnan(v)) continue;
      double b = x.isc() ? std::abs(at(x, best)) : double(x.re()[best]);
      if (!found || (want_max ? v > b : v < b)) best = p, found = true;
    }
    m.re_w()[t] = x.re()[best];
    if (x.isc()) m.im_w()[t] = x.im()[best];
    k.re_w()[t] = m_type((best - s) / l.stride + 1);
  }
  m.narrow();
  apply_class(m, class_of(x));
}

static Mat pairwise(const Mat& a, const Mat& b, bool want_max) {
  if (held_sparse(a) || held_sparse(b)) return pairwise(dense(a), dense(b), want_max);
  auto pick = [want_max](double x, double y) {
    return std::isnan(x) ? y : std::isnan(y) ? x : want_max ? std::max(x, y) : std::min(x, y);
  };
  if (a.is_real_scalar() && b.is_real_scalar()) return Mat(m_type(pick(a.re()[0], b.re()[0])));
  int r, c;
  broadcast_shape(want_max ? "max" : "min", a, b, r, c);
  Mat out;
  bool cpx = a.isc() || b.isc();
  out.alloc(r, c, cpx);
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < r; ++i) {
      std::size_t ka = bpos(a, i, j), kb = bpos(b, i, j), k = std::size_t(j) * r + i;
      if (!cpx) {
        out.re_w()[k] = m_type(pick(a.re()[ka], b.re()[kb]));
        continue;
      }
      // Complex values compare by magnitude, then by angle; unlike real ones
      // a NaN does not give way but wins.
      cplx x = at(a, ka), y = at(b, kb);
      bool x_nan = std::isnan(x.real()) || std::isnan(x.imag());
      bool take_y = !x_nan && (std::isnan(y.real()) || std::isnan(y.imag()));
      if (!x_nan && !take_y) {
        double u = std::abs(x), v = std::abs(y);
        if (u == v) u = std::arg(x), v = std::arg(y);
        take_y = want_max ? v > u : v < u;
      }
      cplx z = take_y ? y : x;
      out.re_w()[k] = m_type(z.real());
      out.im_w()[k] = m_type(z.imag());
    }
  out.narrow();
  // An integer operand makes the result its class (max(int8(x), 2.5)), else a single one.
  nclass ca = class_of(a), cb = class_of(b);
  apply_class(out, is_int_class(ca) ? ca : is_int_class(cb) ? cb : ca == nclass::single ? ca : cb);
  return out;
}

static Mat count_mean(const Mat& x, int dim) {
  // The mean of a sparse matrix is sparse.
  if (x.box_ && held_sparse(x)) return boxed(to_sparse(count_mean(dense(x), dim)));
  if (dim == 0) dim = pick_dim(x);
  Mat s = fold(x, dim, 0.0, [](auto a, auto v) { return a + v; });
  return rdivide(s, Mat(m_type(x.dim(dim))));
}

}  // namespace zl

using zl::fold;

// The folds, for doubles and for complex values alike.
static const auto add = [](auto a, auto v) { return a + v; };
static const auto mul = [](auto a, auto v) { return a * v; };
// any passes over NaN (any(NaN) is false); to all, NaN is not zero.
static const auto either = [](auto a, auto v) {
  return decltype(a)((a != 0.0 || (v == v && v != 0.0)) ? 1.0 : 0.0);
};
static const auto both = [](auto a, auto v) { return decltype(a)((a != 0.0 && v != 0.0) ? 1.0 : 0.0); };

Mat sum(const Mat& x) {
  if (zl::held_sparse(x)) return zl::sparse_sum(zl::sparse_of(x), 0);
  return fold(x, 0, 0.0, add);
}
// sum(x, 'native') sums in x's class (an integer sum saturates); 'double' is
// the default.
Mat sum(const Mat& x, const Mat& d) {
  if (zl::held_sparse(x) && !d.isstr()) return zl::sparse_sum(zl::sparse_of(x), zl::dim_arg(d));
  if (!d.isstr()) return fold(x, zl::dim_arg(d), 0.0, add);
  std::string how = zl::chars_of(d);
  if (how != "native" && how != "double") zl::rt_error("sum: unrecognized type argument '" + how + "'");
  if (how == "double") return fold(x, 0, 0.0, add);
  if (x.islogical()) return logical(fold(x, 0, 0.0, add));
  // Integers saturate at each step, as M adds them.
  zl::nclass c = zl::class_of(x);
  Mat out = zl::is_int_class(c) ? fold(x, 0, 0.0, [c](auto a, auto v) {
    return decltype(a)(zl::class_value(std::real(a + v), c));
  }) : fold(x, 0, 0.0, add);
  zl::apply_class(out, c);
  return out;
}
// The product of a sparse matrix is sparse (a -0 is not stored).
Mat prod(const Mat& x) {
  if (zl::held_sparse(x)) return zl::boxed(zl::to_sparse(fold(x, 0, 1.0, mul)));
  return fold(x, 0, 1.0, mul);
}
Mat prod(const Mat& x, const Mat& d) {
  if (zl::held_sparse(x)) return zl::boxed(zl::to_sparse(fold(x, zl::dim_arg(d), 1.0, mul)));
  return fold(x, zl::dim_arg(d), 1.0, mul);
}
Mat cumsum(const Mat& x) { return zl::running(x, 0, add); }
Mat cumsum(const Mat& x, const Mat& d) { return zl::running(x, zl::dim_arg(d), add); }
Mat cumprod(const Mat& x) { return zl::running(x, 0, mul); }
Mat cumprod(const Mat& x, const Mat& d) { return zl::running(x, zl::dim_arg(d), mul); }
Mat mean(const Mat& x) { return zl::count_mean(x, 0); }
Mat mean(const Mat& x, const Mat& d) { return zl::count_mean(x, zl::dim_arg(d)); }
Mat any(const Mat& x) { return zl::as_logical(fold(x, 0, 0.0, either)); }
Mat any(const Mat& x, const Mat& d) { return zl::as_logical(fold(x, zl::dim_arg(d), 0.0, either)); }
Mat all(const Mat& x) { return zl::as_logical(fold(x, 0, 1.0, both)); }
Mat all(const Mat& x, const Mat& d) { return zl::as_logical(fold(x, zl::dim_arg(d), 1.0, both)); }

Mat max(const Mat& x) {
  Mat m, k;
  zl::extreme(x, 0, true, m, k);
  return m;
}
Mat max(const Mat& a, const Mat& b) { return zl::pairwise(a, b, true); }
Mat max(const Mat& x, const Mat&, const Mat& dim) {
  Mat m, k;
  zl::extreme(x, zl::dim_arg(dim), true, m, k);
  return m;
}
void max(const Mat& x, i_o_t, Mat& m, Mat& k) { zl::extreme(x, 0, true, m, k); }
void max(const Mat& x, const Mat&, const Mat& dim, i_o_t, Mat& m, Mat& k) {
  zl::extreme(x, zl::dim_arg(dim), true, m, k);
}
Mat min(const Mat& x) {
  Mat m, k;
  zl::extreme(x, 0, false, m, k);
  return m;
}
Mat min(const Mat& a, const Mat& b) { return zl::pairwise(a, b, false); }
Mat min(const Mat& x, const Mat&, const Mat& dim) {
  Mat m, k;
  zl::extreme(x, zl::dim_arg(dim), false, m, k);
  return m;
}
void min(const Mat& x, i_o_t, Mat& m, Mat& k) { zl::extreme(x, 0, false, m, k); }
void min(const Mat& x, const Mat&, const Mat& dim, i_o_t, Mat& m, Mat& k) {
  zl::extreme(x, zl::dim_arg(dim), false, m, k);
}

template <class T> static Mat size_of(const M<T>& x) {
  std::vector<int> d = x.dims();
  Mat s = zl::filled(1, int(d.size()), 0);
  for (std::size_t k = 0; k < d.size(); ++k) s.re_w()[k] = m_type(d[k]);
  return s;
}
template <class T> static Mat size_of(const M<T>& x, const Mat& d) {
  return Mat(m_type(x.dim(zl::dim_arg(d))));
}

// The shape questions, written once for matrices and cells. A matrix value
// that holds a cell (a nested cell's element, a cell that a function returned
// into a matrix variable) answers as that cell.
namespace {
template <class T> Mat length_of(const M<T>& x) {
  std::vector<int> d = x.dims();
  return Mat(m_type(x.isempty() ? 0 : *std::max_element(d.begin(), d.end())));
}
template <class T> Mat numel_of(const M<T>& x) { return Mat(m_type(x.numel())); }
template <class T> Mat isempty_of(const M<T>& x) { return zl::logical_scalar(x.isempty()); }
template <class T> void size_of(const M<T>& x, Mat& r, Mat& c) {
  r = m_type(x.rows()), c = m_type(x.cols());
}
}  // namespace

Mat size(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return size_of(v); });
}
Mat size(const Mat& x, const Mat& d) {
  return zl::by_shape(x, [&](const auto& v) { return size_of(v, d); });
}
void size(const Mat& x, i_o_t, Mat& r, Mat& c) {
  zl::by_shape(x, [&](const auto& v) { size_of(v, r, c); });
}
Mat size(const Cell& x) { return size_of(x); }
Mat size(const Cell& x, const Mat& d) { return size_of(x, d); }
void size(const Cell& x, i_o_t, Mat& r, Mat& c) { size_of(x, r, c); }
Mat length(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return length_of(v); });
}
Mat length(const Cell& x) { return length_of(x); }
Mat numel(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return numel_of(v); });
}
Mat numel(const Cell& x) { return numel_of(x); }
Mat ndims(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return Mat(m_type(v.ndims())); });
}
Mat ndims(const Cell& x) { return Mat(m_type(x.ndims())); }
Mat isempty(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return isempty_of(v); });
}
Mat isempty(const Cell& x) { return isempty_of(x); }
