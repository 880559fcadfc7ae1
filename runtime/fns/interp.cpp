// Interpolation in one dimension: interp1 with its methods and extrapolation, spline and pchip.
#include <algorithm>
#include <cmath>
#include <numeric>
#include <string>
#include <vector>

#include "display/display.h"
#include "core/sparse.h"
#include "fns/util.h"
#include "linalg/lapack.h"

namespace zl {

typedef std::vector<double> vec;

// A piecewise polynomial as M's mkpp holds it: piece k runs from breaks[k],
// its coefficients go from the highest power down and take xi - breaks[k].
struct pp_t {
  vec breaks;
  std::vector<vec> coefs;

  // The piece of q: the last piece that starts at or before q, the first
  // piece for a q before every break (so the end pieces extrapolate). A NaN
  // falls in the last piece, where it makes every piece but a constant NaN.
  double at(double q) const {
    std::size_t m = coefs.size();
    std::size_t k = std::size_t(std::upper_bound(breaks.begin(), breaks.begin() + m, q) - breaks.begin());
    k = k == 0 ? 0 : k - 1;
    double dx = q - breaks[k], v = coefs[k][0];
    for (std::size_t t = 1; t < coefs[k].size(); ++t) v = v * dx + coefs[k][t];
    return v;
  }
};

// nearest: each point holds its value up to the midpoints, a midpoint going up.
// For a table given with x falling M's search runs the other way, and a
// midpoint goes down; so does a NaN.
static double nearest_down(const vec& x, const vec& y, double q) {
  std::size_t k = 0;
  while (k + 1 < x.size() && q > (x[k] + x[k + 1]) / 2) ++k;
  return y[k];
}

static pp_t nearest_pp(const vec& x, const vec& y) {
  pp_t p;
  p.breaks.push_back(x[0]);
  for (std::size_t k = 0; k + 1 < x.size(); ++k) p.breaks.push_back((x[k] + x[k + 1]) / 2);
  p.breaks.push_back(x.back());
  for (double v : y) p.coefs.push_back({v});
  return p;
}

// previous: each point holds its value until the next point.
static pp_t previous_pp(const vec& x, const vec& y) {
  pp_t p;
  p.breaks = x;
  p.breaks.push_back(2 * x.back() - x[x.size() - 2]);
  for (double v : y) p.coefs.push_back({v});
  return p;
}

// next: each point's value holds back to the previous point; worked out
// directly instead of on the reversed table (where a NaN takes the first).
static double next_value(const vec& x, const vec& y, double q) {
  std::size_t k = std::size_t(std::lower_bound(x.begin(), x.end(), q) - x.begin());
  return y[std::min(k, x.size() - 1)];
}

// linear: a segment between neighbours; a repeated x is a jump, where the
// later segment takes over.
static pp_t linear_pp(const vec& x, const vec& y) {
  pp_t p;
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    if (x[k] == x[k + 1]) continue;
    p.breaks.push_back(x[k]);
    p.coefs.push_back({(y[k + 1] - y[k]) / (x[k + 1] - x[k]), y[k]});
  }
  p.breaks.push_back(x.back());
  return p;
}

// The cubic Hermite pieces through the points with slopes d.
static pp_t hermite_pp(const vec& x, const vec& y, const vec& d) {
  pp_t p;
  p.breaks = x;
  for (std::size_t k = 0; k + 1 < x.size(); ++k) {
    double h = x[k + 1] - x[k], delta = (y[k + 1] - y[k]) / h;
    double del1 = (d[k] - delta) / h, del2 = (d[k + 1] - delta) / h;
    double c3 = del1 + del2;
    p.coefs.push_back({c3 / h, -c3 - del1, d[k], y[k]});
  }
  return p;
}

static int sign_product(double a, double b) {
  return (a > 0 ? 1 : a < 0 ? -1 : 0) * (b > 0 ? 1 : b < 0 ? -1 : 0);
}

// The end slope of pchip: a three-point formula, kept to the data's shape.
static double pchip_end(double h1, double h2, double del1, double del2) {
  double hsum = h1 + h2, d = (h1 + hsum) / hsum * del1 + -h1 / hsum * del2;
  if (sign_product(d, del1) <= 0) return 0;
  if (sign_product(del1, del2) < 0 && std::fabs(d) > std::fabs(3 * del1)) return 3 * del1;
  return d;
}

// pchip's slopes: zero where the data turn, else the weighted harmonic mean
// of the neighbouring secants (Fritsch and Butland, with Brodlie's weights).
// interp2's pchip method takes them too.
vec pchip_slopes(const vec& x, const vec& y) {
  std::size_t n = x.size();
  vec h(n - 1), del(n - 1), d(n, 0.0);
  for (std::size_t k = 0; k + 1 < n; ++k) {
    h[k] = x[k + 1] - x[k];
    del[k] = (y[k + 1] - y[k]) / h[k];
  }
  if (n == 2) return {del[0], del[0]};
  for (std::size_t k = 1; k + 1 < n; ++k) {
    if (sign_product(del[k - 1], del[k]) <= 0) continue;
    double hsum = h[k - 1] + h[k], hsumt3 = hsum + hsum + hsum;
    double w1 = (hsum + h[k - 1]) / hsumt3, w2 = (hsum + h[k]) / hsumt3;
    double dmax = std::max(std::fabs(del[k - 1]), std::fabs(del[k]));
    double dmin = std::min(std::fabs(del[k - 1]), std::fabs(del[k]));
    d[k] = dmin / (w1 * (del[k - 1] / dmax) + w2 * (del[k] / dmax));
  }
  d[0] = pchip_end(h[0], h[1], del[0], del[1]);
  d[n - 1] = pchip_end(h[n - 2], h[n - 3], del[n - 2], del[n - 3]);
  return d;
}

static pp_t pchip_pp(const vec& x, const vec& y) { return hermite_pp(x, y, pchip_slopes(x, y)); }

// The not-a-knot spline: a line through two points, a parabola through three,
// else the second-derivative system with the third derivative continuous at
// the second and the last but one point.
static pp_t spline_pp(const vec& x, const vec& a) {
  std::size_t n = x.size();
  pp_t p;
  if (n == 2) {
    p.breaks = x;
    p.coefs.push_back({(a[1] - a[0]) / (x[1] - x[0]), a[0]});
    return p;
  }
  if (n == 3) {
    double c = (a[0] - a[2]) / ((x[2] - x[0]) * (x[1] - x[2])) + (a[1] - a[0]) / ((x[1] - x[0]) * (x[1] - x[2]));
    double b = (a[1] - a[0]) * (x[2] - x[0]) / ((x[1] - x[0]) * (x[2] - x[1])) +
               (a[0] - a[2]) * (x[1] - x[0]) / ((x[2] - x[0]) * (x[2] - x[1]));
    p.breaks = {x[0], x[2]};
    p.coefs.push_back({c, b, a[0]});
    return p;
  }
  vec h(n - 1);
  for (std::size_t k = 0; k + 1 < n; ++k) h[k] = x[k + 1] - x[k];
  std::size_t m = n - 2;
  vec g(m), dg(m), ldg(m - 1), udg(m - 1);
  g[0] = 3 / (h[0] + h[1]) * (a[2] - a[1] - h[1] / h[0] * (a[1] - a[0]));
  g[m - 1] = 3 / (h[n - 2] + h[n - 3]) * (h[n - 3] / h[n - 2] * (a[n - 1] - a[n - 2]) - (a[n - 2] - a[n - 3]));
  if (n == 4) {
    dg = {h[0] + 2 * h[1], 2 * h[1] + h[2]};
    ldg = {h[1] - h[2]};
    udg = {h[1] - h[0]};
  } else {
    for (std::size_t k = 1; k + 1 < m; ++k)
      g[k] = 3 * (a[k + 2] - a[k + 1]) / h[k + 1] - 3 * (a[k + 1] - a[k]) / h[k];
    for (std::size_t k = 0; k < m; ++k) dg[k] = 2 * (h[k] + h[k + 1]);
    dg[0] -= h[0];
    dg[m - 1] -= h[n - 2];
    for (std::size_t k = 0; k + 1 < m; ++k) ldg[k] = udg[k] = h[k + 1];
    udg[0] -= h[0];
    ldg[m - 2] -= h[n - 2];
  }
  // The tridiagonal solver with partial pivoting that M's sparse \ uses here.
  int order = int(m), one = 1, info = 0;
  dgtsv_(&order, &one, ldg.data(), dg.data(), udg.data(), g.data(), &order, &info);
  vec c(n);
  std::copy(g.begin(), g.end(), c.begin() + 1);
  c[0] = c[1] + h[0] / h[1] * (c[1] - c[2]);
  c[n - 1] = c[n - 2] + h[n - 2] / h[n - 3] * (c[n - 2] - c[n - 3]);
  p.breaks = x;
  for (std::size_t k = 0; k + 1 < n; ++k) {
    double b = (a[k + 1] - a[k]) / h[k] - h[k] / 3 * (c[k + 1] + 2 * c[k]);
    p.coefs.push_back({(c[k + 1] - c[k]) / (3 * h[k]), c[k], b, a[k]});
  }
  return p;
}

// The values at xs of one column of the table x -> y (x sorted, falling
// before it was sorted when `falling`) under the method. Previous and next
// follow the order the table was given in, so a falling table swaps them.
static vec interpolate(std::string method, const vec& x, const vec& y, const vec& xs, bool falling) {
  if (falling && (method == "previous" || method == "next")) method = method == "next" ? "previous" : "next";
  vec out;
  if (method == "next" || (method == "nearest" && falling)) {
    for (double q : xs) out.push_back(method == "next" ? next_value(x, y, q) : nearest_down(x, y, q));
    return out;
  }
  pp_t p = method == "nearest"    ? nearest_pp(x, y)
           : method == "previous" ? previous_pp(x, y)
           : method == "linear"   ? linear_pp(x, y)
           : method == "pchip"    ? pchip_pp(x, y)
                                  : spline_pp(x, y);
  for (double q : xs) out.push_back(p.at(q));
  return out;
}

// The method's name without the "*" of the equally spaced forms, with cubic
// as pchip; an unknown name is an error.
static std::string method_of(std::string m) {
  for (char& ch : m) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  if (!m.empty() && m[0] == '*') m.erase(0, 1);
  if (m == "cubic") m = "pchip";
  static const char* const known[] = {"nearest", "previous", "next", "linear", "pchip", "spline"};
  for (const char* k : known)
    if (m == k) return m;
  rt_error("interp1: invalid METHOD '" + m + "'");
}

struct interp_args {
  Mat x, y, xi;
  std::string method = "linear";
  bool extrapolate = false;
  double outside = na_value();
};

// interp1(y, xi, ...) and interp1(x, y, xi, ...): the options after the
// numbers are the method, "extrap", or the value given outside the table.
static interp_args parse(const std::vector<const Mat*>& a) {
  interp_args r;
  bool with_x = a.size() >= 3 && !a[2]->isstr();
  std::size_t first = with_x ? 3 : 2;
  r.y = *a[with_x ? 1 : 0];
  r.xi = *a[with_x ? 2 : 1];
  if (with_x) {
    r.x = *a[0];
  } else {
    int n = r.y.rows() == 1 || r.y.cols() == 1 ? int(r.y.numel()) : r.y.rows();
    r.x = colon(Mat(1.0), Mat(1.0), Mat(m_type(n)));
  }
  for (std::size_t k = first; k < a.size(); ++k) {
    std::string s = a[k]->isstr() ? text_of(*a[k]) : "";
    if (!a[k]->isstr())
      r.outside = scalar_of(*a[k], "interp1");
    else if (s == "extrap")
      r.extrapolate = true;
    else
      r.method = method_of(s);
  }
  return r;
}

// The table sorted by x; repeated x values only where a jump is allowed.
static void sort_table(vec& x, std::vector<vec>& cols, const std::string& method) {
  std::vector<std::size_t> p(x.size());
  std::iota(p.begin(), p.end(), 0);
  std::stable_sort(p.begin(), p.end(), [&](std::size_t i, std::size_t j) { return x[i] < x[j]; });
  vec xs;
  for (std::size_t k : p) xs.push_back(x[k]);
  x = xs;
  for (vec& c : cols) {
    vec s;
    for (std::size_t k : p) s.push_back(c[k]);
    c = s;
  }
  for (std::size_t k = 0; k + 1 < x.size(); ++k)
    if (x[k] == x[k + 1] && method != "linear" && method != "nearest")
      rt_error("interp1: discontinuities not supported for METHOD '" + method + "'");
}

static Mat interp1_of(std::vector<const Mat*> args) {
  std::vector<Mat> dense_args;  // sparse arguments are interpolated as their full matrices
  full_arguments(args, dense_args);
  interp_args a = parse(args);
  bool vector_y = a.y.rows() == 1 || a.y.cols() == 1;
  int points = vector_y ? int(a.y.numel()) : a.y.rows(), count = vector_y ? 1 : a.y.cols();
  if (int(a.x.numel()) < 2 || points < 2) rt_error("interp1: minimum of 2 points required in each dimension");
  if (int(a.x.numel()) != points) rt_error("interp1: X and Y must be vectors of the same length");
  vec x = values_of(a.x), yv = values_of(a.y), xs = values_of(a.xi);
  std::vector<vec> cols;
  for (int c = 0; c < count; ++c) cols.emplace_back(yv.begin() + std::size_t(c) * points, yv.begin() + std::size_t(c + 1) * points);
  bool falling = x.back() < x.front();
  sort_table(x, cols, a.method);
  Mat out = vector_y ? real_mat(a.xi.rows(), a.xi.cols()) : real_mat(int(xs.size()), count);
  for (int c = 0; c < count; ++c) {
    vec v = interpolate(a.method, x, cols[std::size_t(c)], xs, falling);
    for (std::size_t k = 0; k < xs.size(); ++k) {
      bool outside = !(xs[k] >= x.front() && xs[k] <= x.back());
      out.re_w()[std::size_t(c) * xs.size() + k] = m_type(outside && !a.extrapolate ? a.outside : v[k]);
    }
  }
  return out;
}

}  // namespace zl

Mat interp1(const Mat& y, const Mat& xi) { return zl::interp1_of({&y, &xi}); }
Mat interp1(const Mat& x, const Mat& y, const Mat& xi) { return zl::interp1_of({&x, &y, &xi}); }
Mat interp1(const Mat& x, const Mat& y, const Mat& xi, const Mat& a) { return zl::interp1_of({&x, &y, &xi, &a}); }
Mat interp1(const Mat& x, const Mat& y, const Mat& xi, const Mat& a, const Mat& b) {
  return zl::interp1_of({&x, &y, &xi, &a, &b});
}

// spline(x, y, xi) and pchip(x, y, xi): the piecewise cubic through the
// table, continued beyond it.
Mat spline(const Mat& x, const Mat& y, const Mat& xi) { return interp1(x, y, xi, TM("spline"), TM("extrap")); }
Mat pchip(const Mat& x, const Mat& y, const Mat& xi) { return interp1(x, y, xi, TM("pchip"), TM("extrap")); }
