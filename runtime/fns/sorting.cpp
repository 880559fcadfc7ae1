// Statistics and ordering along a dimension: median, mode, std, var, cummax,
// cummin, sort, diff, find.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

typedef std::vector<double> vec;

// The first dimension that is not 1 (1 for a 1x1 or 0x0 value), as M picks it.
static int default_dim(const Mat& x) { return x.size(1) != 1 ? 1 : 2; }

static int dim_of(const Mat& d, const char* who) {
  double v = scalar_of(d, who);
  if (v != 1 && v != 2) rt_error(std::string(who) + ": DIM must be a valid dimension");
  return int(v);
}

// Applies f to each vector of x along dim; every result has the same length,
// which becomes the size of that dimension.
// A sparse matrix is worked on as its full matrix by the functions of this file.
template <class F> static Mat along(const Mat& x, int dim, F f) {
  if (held_sparse(x)) return along(dense(x), dim, f);
  int count = dim == 1 ? x.cols() : x.rows(), len = dim == 1 ? x.rows() : x.cols();
  std::vector<vec> res;
  for (int t = 0; t < count; ++t) {
    vec v(len);
    for (int k = 0; k < len; ++k)
      v[k] = x.re()[dim == 1 ? std::size_t(t) * x.rows() + k : std::size_t(k) * x.rows() + t];
    res.push_back(f(v));
  }
  int out_len = res.empty() ? int(f(vec()).size()) : int(res[0].size());
  Mat out = real_mat(dim == 1 ? out_len : x.rows(), dim == 1 ? x.cols() : out_len);
  for (int t = 0; t < count; ++t)
    for (int k = 0; k < out_len; ++k)
      out.re_w()[dim == 1 ? std::size_t(t) * out.rows() + k : std::size_t(k) * out.rows() + t] = res[t][k];
  return out;
}

static vec median_of(vec v) {
  if (v.empty()) return {NAN};
  for (double e : v)
    if (std::isnan(e)) return {NAN};
  std::sort(v.begin(), v.end());
  std::size_t n = v.size();
  return {n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2};
}

// The most frequent value, the smallest of equally frequent ones, and how
// often it occurs; NaN and 0 for none.
static std::pair<double, double> mode_count(vec v) {
  if (v.empty()) return {NAN, 0};
  std::sort(v.begin(), v.end());
  double best = v[0];
  std::size_t best_run = 0;
  for (std::size_t k = 0; k < v.size();) {
    std::size_t e = k;
    while (e < v.size() && v[e] == v[k]) ++e;
    if (e - k > best_run) best = v[k], best_run = e - k;
    k = e > k ? e : k + 1;
  }
  return {best, double(best_run)};
}
static vec mode_of(const vec& v) { return {mode_count(v).first}; }
static vec mode_frequency(const vec& v) { return {mode_count(v).second}; }

static vec var_of(const vec& v, int opt) {
  std::size_t n = v.size();
  if (n == 0) return {NAN};
  if (n == 1) return {0};
  double mean = std::accumulate(v.begin(), v.end(), 0.0) / n, s = 0;
  for (double e : v) s += (e - mean) * (e - mean);
  return {s / (opt == 1 ? n : n - 1)};
}

// The weighted variance: sum(w .* (v - mu).^2) / sum(w), mu the weighted mean.
static vec weighted_var_of(const vec& v, const vec& w) {
  double den = 0, mu = 0, s = 0;
  for (std::size_t k = 0; k < v.size(); ++k) den += w[k], mu += w[k] * v[k];
  mu /= den;
  for (std::size_t k = 0; k < v.size(); ++k) s += w[k] * ((v[k] - mu) * (v[k] - mu));
  return {s / den};
}

// var(x, opt, dim): opt 0 or 1 (normalise by n-1 or n), or a vector of weights
// as long as the dimension; std reaches var, whose messages it shows.
static Mat variance(const Mat& x, const Mat& opt, const Mat* dim, const char* who) {
  if (held_sparse(x)) return variance(dense(x), opt, dim, who);
  int d = dim ? dim_of(*dim, who) : default_dim(x);
  int n = d == 1 ? x.rows() : x.cols();
  bool weights = opt.numel() > 1 || (opt.numel() == 1 && n == 1 && double(opt.re()[0]) != 0);
  double o = opt.isempty() || weights ? 0 : double(opt.re()[0]);
  bool bad = (opt.rows() != 1 && opt.cols() != 1 && !opt.isempty()) || opt.isstr() || (o != 0 && o != 1);
  for (std::size_t k = 0; k < opt.numel(); ++k) bad = bad || opt.re()[k] < 0;
  if (bad) rt_error("var: W must be 0, 1, or a vector of positive integers");
  if (x.rows() == 0 && x.cols() == 0 && !dim) return Mat(m_type(NAN));
  if (weights && !x.isempty() && (n == 1 ? opt.numel() > 1 : int(opt.numel()) != n))
    rt_error(
        "var: the length of W must be equal to the size of X in the dimension along which variance is "
        "calculated");
  if (weights && !x.isempty() && n != 1) {
    vec w = values_of(opt);
    return along(x, d, [&w](const vec& v) { return weighted_var_of(v, w); });
  }
  return along(x, d, [o](const vec& v) { return var_of(v, int(o)); });
}

// The linear positions of x's elements, shaped like x: along() over it hands
// each vector's positions to the function, which can then read x's parts.
static Mat positions(const Mat& x) {
  Mat p = real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) p.re_w()[k] = m_type(k);
  return p;
}

// The sort key of element k: the value, or for complex values the magnitude
// and then the angle, as M orders them.
static std::pair<double, double> sort_key(const Mat& x, std::size_t k) {
  if (!x.isc()) return {x.re()[k], 0};
  return {std::hypot(x.re()[k], x.im()[k]), std::atan2(x.im()[k], x.re()[k])};
}

// The places (0-based) of one vector's elements in stable sorted order: NaN
// last when ascending, first when descending.
static std::vector<int> order(const Mat& x, const vec& pos, bool descend) {
  std::vector<int> p(pos.size());
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(), [&](int a, int b) {
    std::pair<double, double> u = sort_key(x, std::size_t(pos[a])), v = sort_key(x, std::size_t(pos[b]));
    bool nu = std::isnan(u.first), nv = std::isnan(v.first);
    if (nu || nv) return descend ? nu && !nv : !nu && nv;
    return descend ? v < u : u < v;
  });
  return p;
}

static void sorted(const Mat& x, const Mat* mode, Mat& s, Mat& k) {
  if (held_sparse(x)) {
    // The sorted values of a sparse matrix are sparse; their places are not.
    sorted(dense(x), mode, s, k);
    if (!s.isc()) s = boxed(to_sparse(s));
    return;
  }
  bool descend = false;
  int dim = default_dim(x);
  if (mode && mode->isstr()) {
    std::string m = text_of(*mode);
    if (m != "ascend" && m != "descend") rt_error("sort: MODE must be either \"ascend\" or \"descend\"");
    descend = m == "descend";
  } else if (mode) {
    dim = dim_of(*mode, "sort");
  }
  Mat from = along(positions(x), dim, [&](const vec& pos) {
    vec r;
    for (int t : order(x, pos, descend)) r.push_back(pos[t]);
    return r;
  });
  k = along(positions(x), dim, [&](const vec& pos) {
    vec r;
    for (int t : order(x, pos, descend)) r.push_back(t + 1);
    return r;
  });
  s = Mat(x.isc() ? 1 : 0, x.rows(), x.cols());
  for (std::size_t t = 0; t < x.numel(); ++t) {
    std::size_t f = std::size_t(from.re()[t]);
    s.re_w()[t] = x.re()[f];
    if (x.isc()) s.im_w()[t] = x.im()[f];
  }
  s.fl_ |= x.fl_ & zl::F_ELEM;
}

// The positions of the nonzero elements, at most n of them (n < 0: all):
// the first n, or with last the last n (still in ascending order).
static std::vector<std::size_t> nonzeros(const Mat& x, long n, bool last = false) {
  std::vector<std::size_t> p;
  for (std::size_t k = 0; k < x.numel(); ++k)
    if (x.re()[k] != 0 || (x.isc() && x.im()[k] != 0)) p.push_back(k);
  if (n >= 0 && long(p.size()) > n) p.erase(last ? p.begin() : p.begin() + n, last ? p.end() - n : p.end());
  return p;
}

static bool find_last(const Mat& direction) {
  std::string d = direction.isstr() ? text_of(direction) : "";
  if (d != "first" && d != "last") rt_error("find: DIRECTION must be \"first\" or \"last\"");
  return d == "last";
}

static long find_limit(const Mat& n) {
  double v = scalar_of(n, "find");
  if (v < 0 || v != std::floor(v)) rt_error("find: N must be a non-negative integer");
  return long(v);
}

// A row result for a row argument, a column otherwise; [] stays 0x0.
static Mat found(const Mat& x, const vec& v) {
  if (x.rows() == 0 && x.cols() == 0) return real_mat(0, 0);
  if (x.rows() == 1 && x.cols() != 1) return row_of(v);
  return col_of(v);
}

static void find_all(const Mat& x, long n, Mat& r, Mat& c, Mat* v, bool last = false) {
  vec rs, cs, vs;
  if (held_sparse(x)) {
    if (n >= 0 || last) return find_all(dense(x), n, r, c, v, last);
    // The stored elements are the nonzero ones, in column order.
    const sparse_t& s = sparse_of(x);
    for (int j = 0; j < s.n; ++j)
      for (int p = s.jc[j]; p < s.jc[j + 1]; ++p) {
        rs.push_back(s.ir[p] + 1);
        cs.push_back(j + 1);
        vs.push_back(s.v[p]);
      }
    Mat shape;
    shape.m_ = s.m;
    shape.n_ = s.n;
    r = found(shape, rs);
    c = found(shape, cs);
    if (v) *v = found(shape, vs);
    return;
  }
  for (std::size_t k : nonzeros(x, n, last)) {
    rs.push_back(double(k % x.rows()) + 1);
    cs.push_back(double(k / x.rows()) + 1);
    vs.push_back(x.re()[k]);
  }
  r = found(x, rs);
  c = found(x, cs);
  if (v) *v = found(x, vs);
}

static vec diff_of(const vec& v, int order_k) {
  vec d = v;
  for (int t = 0; t < order_k && !d.empty(); ++t) {
    for (std::size_t k = 0; k + 1 < d.size(); ++k) d[k] = d[k + 1] - d[k];
    d.pop_back();
  }
  return d;
}

// The running maximum (or minimum) of each vector along dim and where it was
// reached: NaN until the first number, ties keep the earlier place.
static void running_extreme(const Mat& x, const Mat* dim, bool largest, Mat& w, Mat* iw, const char* who) {
  if (held_sparse(x)) return running_extreme(dense(x), dim, largest, w, iw, who);
  if (x.isc()) rt_error(std::string(who) + ": wrong type argument 'complex matrix'");
  int d = dim ? dim_of(*dim, who) : default_dim(x);
  w = real_mat(x.rows(), x.cols());
  if (iw) *iw = real_mat(x.rows(), x.cols());
  int count = d == 1 ? x.cols() : x.rows(), len = d == 1 ? x.rows() : x.cols();
  std::size_t stride = d == 1 ? 1 : std::size_t(x.rows());
  for (int t = 0; t < count; ++t) {
    std::size_t start = d == 1 ? std::size_t(t) * x.rows() : std::size_t(t);
    double best = NAN;
    int at = 0;
    for (int k = 0; k < len; ++k) {
      double v = x.re()[start + k * stride];
      if (std::isnan(best) ? !std::isnan(v) : (largest ? v > best : v < best)) best = v, at = k;
      w.re_w()[start + k * stride] = m_type(best);
      if (iw) iw->re_w()[start + k * stride] = m_type(at + 1);
    }
  }
  w.setlogical(false);
}

static Mat running_value(const Mat& x, const Mat* dim, bool largest, const char* who) {
  Mat w;
  running_extreme(x, dim, largest, w, nullptr, who);
  return w;
}

static Mat find_index(const Mat& x, long n, bool last) {
  if (held_sparse(x)) {
    Mat r, c;
    find_all(x, n, r, c, nullptr, last);
    return ::plus(r, ::times(::minus(c, Mat(m_type(1))), Mat(m_type(sparse_of(x).m))));
  }
  std::vector<double> v;
  for (std::size_t k : nonzeros(x, n, last)) v.push_back(double(k) + 1);
  return found(x, v);
}

}  // namespace zl

Mat median(const Mat& x) {
  if (zl::held_sparse(x)) return median(zl::dense(x));
  if (x.isempty()) zl::rt_error("median: X cannot be an empty matrix");
  return zl::along(x, zl::default_dim(x), zl::median_of);
}
Mat median(const Mat& x, const Mat& dim) {
  if (zl::held_sparse(x)) return median(zl::dense(x), dim);
  if (x.isempty()) zl::rt_error("median: X cannot be an empty matrix");
  return zl::along(x, zl::dim_of(dim, "median"), zl::median_of);
}

Mat mode(const Mat& x) {
  if (x.isstr() || x.isc()) zl::rt_error("mode: X must be a numeric vector or matrix");
  return zl::along(x, zl::default_dim(x), zl::mode_of);
}
Mat mode(const Mat& x, const Mat& dim) { return zl::along(x, zl::dim_of(dim, "mode"), zl::mode_of); }
void mode(const Mat& x, i_o_t, Mat& m, Mat& f) {
  m = mode(x);
  f = zl::along(x, zl::default_dim(x), zl::mode_frequency);
}
void mode(const Mat& x, const Mat& dim, i_o_t, Mat& m, Mat& f) {
  m = mode(x, dim);
  f = zl::along(x, zl::dim_of(dim, "mode"), zl::mode_frequency);
}

Mat var(const Mat& x) { return zl::variance(x, Mat(), nullptr, "var"); }
Mat var(const Mat& x, const Mat& opt) { return zl::variance(x, opt, nullptr, "var"); }
Mat var(const Mat& x, const Mat& opt, const Mat& dim) { return zl::variance(x, opt, &dim, "var"); }
Mat std_(const Mat& x) { return sqrt(zl::variance(x, Mat(), nullptr, "std")); }
Mat std_(const Mat& x, const Mat& opt) { return sqrt(zl::variance(x, opt, nullptr, "std")); }
Mat std_(const Mat& x, const Mat& opt, const Mat& dim) { return sqrt(zl::variance(x, opt, &dim, "std")); }

Mat cummax(const Mat& x) { return zl::running_value(x, nullptr, true, "cummax"); }
Mat cummax(const Mat& x, const Mat& dim) { return zl::running_value(x, &dim, true, "cummax"); }
void cummax(const Mat& x, i_o_t, Mat& w, Mat& iw) { zl::running_extreme(x, nullptr, true, w, &iw, "cummax"); }
void cummax(const Mat& x, const Mat& dim, i_o_t, Mat& w, Mat& iw) {
  zl::running_extreme(x, &dim, true, w, &iw, "cummax");
}
Mat cummin(const Mat& x) { return zl::running_value(x, nullptr, false, "cummin"); }
Mat cummin(const Mat& x, const Mat& dim) { return zl::running_value(x, &dim, false, "cummin"); }
void cummin(const Mat& x, i_o_t, Mat& w, Mat& iw) { zl::running_extreme(x, nullptr, false, w, &iw, "cummin"); }
void cummin(const Mat& x, const Mat& dim, i_o_t, Mat& w, Mat& iw) {
  zl::running_extreme(x, &dim, false, w, &iw, "cummin");
}

Mat sort(const Mat& x) {
  Mat s, k;
  zl::sorted(x, nullptr, s, k);
  return s;
}
Mat sort(const Mat& x, const Mat& mode) {
  Mat s, k;
  zl::sorted(x, &mode, s, k);
  return s;
}
void sort(const Mat& x, i_o_t, Mat& s, Mat& k) { zl::sorted(x, nullptr, s, k); }
void sort(const Mat& x, const Mat& mode, i_o_t, Mat& s, Mat& k) { zl::sorted(x, &mode, s, k); }

// A cell of strings sorts by character codes, shorter first on a common prefix.
Cell sort(const Cell& x) {
  std::vector<Mat> e = zl::elements_of(x);
  std::stable_sort(e.begin(), e.end(),
                   [](const Mat& a, const Mat& b) { return zl::text_of(a) < zl::text_of(b); });
  return zl::cell_of(x.rows(), x.cols(), e);
}

Mat find(const Mat& x) { return zl::find_index(x, -1, false); }
Mat find(const Mat& x, const Mat& n) { return zl::find_index(x, zl::find_limit(n), false); }
Mat find(const Mat& x, const Mat& n, const Mat& direction) {
  return zl::find_index(x, zl::find_limit(n), zl::find_last(direction));
}
void find(const Mat& x, i_o_t, Mat& r, Mat& c) { zl::find_all(x, -1, r, c, nullptr); }
void find(const Mat& x, const Mat& n, i_o_t, Mat& r, Mat& c) {
  zl::find_all(x, zl::find_limit(n), r, c, nullptr);
}
void find(const Mat& x, const Mat& n, const Mat& direction, i_o_t, Mat& r, Mat& c) {
  zl::find_all(x, zl::find_limit(n), r, c, nullptr, zl::find_last(direction));
}
void find(const Mat& x, i_o_t, Mat& r, Mat& c, Mat& v) { zl::find_all(x, -1, r, c, &v); }
void find(const Mat& x, const Mat& n, i_o_t, Mat& r, Mat& c, Mat& v) {
  zl::find_all(x, zl::find_limit(n), r, c, &v);
}
void find(const Mat& x, const Mat& n, const Mat& direction, i_o_t, Mat& r, Mat& c, Mat& v) {
  zl::find_all(x, zl::find_limit(n), r, c, &v, zl::find_last(direction));
}

Mat diff(const Mat& x) { return diff(x, Mat(1.0)); }
Mat diff(const Mat& x, const Mat& k) {
  if (zl::held_sparse(x)) return sparse(diff(zl::dense(x), k));
  if (x.numel() == 1) return Mat(zl::nop_t());
  return diff(x, k, Mat(m_type(zl::default_dim(x))));
}
Mat diff(const Mat& x, const Mat& k, const Mat& dim) {
  double order_k = zl::scalar_of(k, "diff");
  if (order_k < 0 || order_k != std::floor(order_k)) zl::rt_error("diff: order K must be non-negative");
  return zl::along(x, zl::dim_of(dim, "diff"),
                   [&](const std::vector<double>& v) { return zl::diff_of(v, int(order_k)); });
}
