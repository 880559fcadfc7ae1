// Numerical integration of functions given as handles: quadgk (adaptive
// Gauss-Kronrod 7-15 as M's own, with its interval transforms), integral
// (M's defaults over the same engine), quad (the same engine, calling the
// integrand at one point at a time as M's quad does), quadl (M's adaptive
// Gauss-Lobatto rule) and quadv (M's adaptive Simpson rule for array-valued
// integrands, behind integral's ArrayValued).
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <functional>

#include "core/structs.h"
#include "fns/solvers.h"
#include "fns/util.h"

namespace zl {

namespace {

using values = std::vector<double>;
// The integrand on a column of points.
using integrand = std::function<values(const values&)>;

// The 15 Kronrod nodes on [-1, 1], ascending and symmetric about 0; gauss_kronrod scales them by
// each interval's half-width and shifts them to its centre.
const double abscissa[15] = {-0.9914553711208126e+00, -0.9491079123427585e+00, -0.8648644233597691e+00,
                             -0.7415311855993944e+00, -0.5860872354676911e+00, -0.4058451513773972e+00,
                             -0.2077849550078985e+00, 0.0000000000000000e+00,  0.2077849550078985e+00,
                             0.4058451513773972e+00,  0.5860872354676911e+00,  0.7415311855993944e+00,
                             0.8648644233597691e+00,  0.9491079123427585e+00,  0.9914553711208126e+00};
const double weights15[15] = {0.2293532201052922e-01, 0.6309209262997855e-01, 0.1047900103222502e+00,
                              0.1406532597155259e+00, 0.1690047266392679e+00, 0.1903505780647854e+00,
                              0.2044329400752989e+00, 0.2094821410847278e+00, 0.2044329400752989e+00,
                              0.1903505780647854e+00, 0.1690047266392679e+00, 0.1406532597155259e+00,
                              0.1047900103222502e+00, 0.6309209262997855e-01, 0.2293532201052922e-01};
const double weights7[7] = {0.1294849661688697e+00, 0.2797053914892767e+00, 0.3818300505051889e+00,
                            0.4179591836734694e+00, 0.3818300505051889e+00, 0.2797053914892767e+00,
                            0.1294849661688697e+00};

// The transforms below are M's, applied to whole vectors of points, where M's
// x.^2 and x.^3 are products.
struct interval {
  // The ends of one subinterval in the transformed variable t, not in x; the integrand wrapper
  // maps t to x.
  double lo, hi;
};

// q[i] and err[i] are the estimates for interval i of the list passed to gauss_kronrod, in the
// same order.
struct estimate_t {
  values q, err;
};

// The Kronrod and Gauss sums over each interval, the integrand called once on
// all their points (point j of every interval, then point j + 1).
estimate_t gauss_kronrod(const integrand& f, const std::vector<interval>& subs,
                         const std::function<double(double)>& trans) {
  // m intervals give a column of 15 * m points.
  std::size_t m = subs.size();
  estimate_t e{values(m, 0.0), values(m, 0.0)};
  // t is laid out as an m x 15 column-major block: t[j * m + i] is node j of interval i; with m =
  // 10, node 3 of interval 2 is t[32].
  values half(m), t(m * 15);
  bool too_close = true;
  for (std::size_t i = 0; i < m; ++i) {
    half[i] = (subs[i].hi - subs[i].lo) / 2;
    double centre = (subs[i].lo + subs[i].hi) / 2;
    for (std::size_t j = 0; j < 15; ++j) t[j * m + i] = half[i] * abscissa[j] + centre;
    // The outermost nodes of interval i mapped back to x; a zero relative gap means the whole
    // interval maps to a single double.
    double x1 = trans(t[i]), x2 = trans(t[14 * m + i]);
    // One interval with a nonzero gap is enough to evaluate them all.
    if (std::fabs(x2 - x1) / std::max(std::fabs(x1), std::fabs(x2)) != 0) too_close = false;
  }
  // M's test reads any(...) < 100 * eps: only intervals that all collapse stop it.
  if (too_close) return e;
  // One call with all 15 * m points; y follows the same layout as t.
  values y = f(t);
  for (std::size_t i = 0; i < m; ++i) {
    double k = 0, g = 0;
    for (std::size_t j = 0; j < 15; ++j) k += y[j * m + i] * weights15[j];
    // Odd rows 1, 3, ..., 13 are the Gauss points.
    for (std::size_t j = 0; j < 7; ++j) g += y[(2 * j + 1) * m + i] * weights7[j];
    e.q[i] = k * half[i];
    // The error estimate is how far the 7-point Gauss result lies from the 15-point Kronrod result
    // on that interval.
    e.err[i] = std::fabs(g * half[i] - e.q[i]);
  }
  return e;
}

// Plain left-to-right sum, used for totals over intervals.
double total(const values& v) {
  double s = 0;
  for (double x : v) s += x;
  return s;
}

// evaluations counts integrand points, not calls; for quad each point is one call of f.
struct result_t {
  double q, err;
  int evaluations;
};

// quadgk's loop: intervals whose error is small enough for their width are
// put aside, the others halved, until the whole error meets the tolerance.
// quiet: no warnings (quad reports through its outputs instead).
result_t quadgk_run(const integrand& f0, double a, double b, double abstol, double reltol, double maxint,
                    bool quiet = false) {
  // Reversed limits: the integral over [b, a] is computed and negated, with the same tolerances.
  if (b < a) {
    result_t r = quadgk_run(f0, b, a, abstol, reltol, maxint, quiet);
    r.q = -r.q;
    return r;
  }
  int evaluations = 0;
  integrand f;
  std::function<double(double)> trans;
  double h;
  values subs0;
  auto grid = [](double lo, double hi) { return values_of(linspace(Mat(lo), Mat(hi), Mat(11.0))); };
  // Wraps f0 for one transform: maps every t to x, calls f0 once on all x, adds the point count to
  // evaluations (captured by reference) and multiplies each value by the transform's derivative at
  // its t.
  auto map = [&](std::function<double(double)> to, std::function<double(double, double)> scale) {
    return [f0, to, scale, &evaluations](const values& t) {
      values x(t.size());
      for (std::size_t k = 0; k < t.size(); ++k) x[k] = to(t[k]);
      values y = f0(x);
      evaluations += int(t.size());
      for (std::size_t k = 0; k < t.size(); ++k) y[k] = scale(y[k], t[k]);
      return y;
    };
  };
  if (std::isinf(a) && std::isinf(b)) {
    subs0 = grid(-1, 1), h = 2;
    // Both limits infinite: x = t / (1 - t^2) on (-1, 1), whose derivative is (1 + t^2) / (1 -
    // t^2)^2; nodes lie strictly inside intervals, so t never reaches ±1.
    trans = [](double t) { return t / (1 - t * t); };
    f = map(trans, [](double y, double t) { return y * (1 + t * t) / ((1 - t * t) * (1 - t * t)); });
  } else if (std::isinf(a)) {
    subs0 = grid(-1, 0), h = 1;
    // a = -Inf: x = b - (t / (1 + t))^2 on [-1, 0]; the scale -(2t) / (1 + t)^3 is positive there
    // because t < 0.
    trans = [b](double t) { return b - (t / (1 + t)) * (t / (1 + t)); };
    f = map(trans, [](double y, double s) { return -(2 * s) * y / ((1 + s) * (1 + s) * (1 + s)); });
  } else if (std::isinf(b)) {
    subs0 = grid(0, 1), h = 1;
    // b = Inf: x = a + (t / (1 - t))^2 on [0, 1), derivative 2t / (1 - t)^3.
    trans = [a](double t) { return a + (t / (1 - t)) * (t / (1 - t)); };
    f = map(trans, [](double y, double s) { return 2 * s * y / ((1 - s) * (1 - s) * (1 - s)); });
  } else {
    subs0 = grid(-1, 1), h = 2;
    // Finite limits: t = -1 maps to a and t = 1 to b, e.g. (b - a) / 4 * 2 + (b + a) / 2 = b; the
    // derivative 3(b - a) / 4 * (1 - t^2) vanishes at both ends.
    trans = [a, b](double t) { return (b - a) / 4 * t * (3 - t * t) + (b + a) / 2; };
    f = map(trans, [a, b](double y, double t) { return y * 3 * (b - a) / 4 * (1 - t * t); });
  }
  std::vector<interval> subs;
  for (std::size_t k = 0; k + 1 < subs0.size(); ++k) subs.push_back({subs0[k], subs0[k + 1]});
  estimate_t e = gauss_kronrod(f, subs, trans);
  // q0 and err0 are totals over the whole range; q and err gather only the intervals already put
  // aside.
  double q0 = total(e.q), err0 = total(e.err), q = 0, err = 0;
  bool first = true;
  const char* id = "Octave:quadgk:warning-termination";
  for (;;) {
    // Any non-finite estimate ends the loop with the last whole-range totals.
    if (std::any_of(e.q.begin(), e.q.end(), [](double v) { return !std::isfinite(v); })) {
      if (!quiet) warning(CL(TM(id), TM("quadgk: non-finite integrand encountered")));
      q = q0, err = err0;
      break;
    }
    // The tolerance follows the current total q0, so it is recomputed on each pass.
    double tol = std::max(abstol, reltol * std::fabs(q0));
    // The test is strict: with both tolerances 0 it never passes, and the loop ends only when no
    // intervals are left or the count limit is hit.
    if (err0 < tol) {
      q = q0, err = err0;
      break;
    }
    std::vector<interval> keep;
    double q_done = 0, err_done = 0;
    for (std::size_t i = 0; i < subs.size(); ++i) {
      // An interval is done when its error fits its share of tol: tol 1e-10, h = 2 and width 0.2
      // give a limit of 1e-11.
      if (std::fabs(e.err[i]) < tol * std::fabs(subs[i].hi - subs[i].lo) / h)
        q_done += e.q[i], err_done += e.err[i];
      else
        keep.push_back(subs[i]);
    }
    if (first) {
      q = q_done, err = err_done, first = false;
    } else {
      q0 = q + total(e.q), err0 = err + total(e.err);
      q += q_done, err += err_done;
    }
    // Every interval met its share, so q and err now cover the whole range.
    if (keep.empty()) break;
    subs.clear();
    // All left halves come first and then all right halves; order does not matter since only sums
    // are taken.
    for (const interval& s : keep) subs.push_back({s.lo, (s.hi + s.lo) / 2});
    for (const interval& s : keep) subs.push_back({(s.hi + s.lo) / 2, s.hi});
    // Checked after halving: 330 kept intervals become 660, which exceeds the default 650.
    if (double(subs.size()) > maxint) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "quadgk: maximum interval count (%d) exceeded", int(maxint));
      if (!quiet) warning(CL(TM(id), TM(buf)));
      q += total(e.q), err += total(e.err);
      break;
    }
    e = gauss_kronrod(f, subs, trans);
  }
  // The final test uses the final q; quiet callers judge the result themselves.
  if (!quiet && err > std::max(abstol, reltol * std::fabs(q))) {
    char buf[128];
    std::snprintf(buf, sizeof buf, "quadgk: Error tolerance not met.  Estimated error %g", err);
    warning(CL(TM(id), TM(buf)));
  }
  return {q, err, evaluations};
}

// The integrand called on a column of points at once (quadgk, integral).
integrand vectorised(const Mat& f) {
  // f receives one column holding every point and must return exactly one value per point.
  return [f](const values& x) {
    Mat y = call_function1(f, {col_of(x)});
    if (y.numel() != x.size())
      rt_error("reshape: can't reshape " + std::to_string(y.rows()) + "x" + std::to_string(y.cols()) +
               " array to " + std::to_string(x.size() / 15) + "x15 array");
    if (y.isc()) rt_error("quadgk: complex integrands are not supported");
    return values_of(y);
  };
}

// A limit must be a real scalar; infinite values are allowed and select the transforms in
// quadgk_run.
double bound(const Mat& x, const char* who) {
  if (x.isc()) rt_error(std::string(who) + ": complex limits are not supported");
  return scalar_of(x, who);
}

// The 'Name', value options of quadgk and integral.
struct gk_options {
  Mat abstol, reltol;
  // Defaults: 650 intervals at most, and scalar-valued integrands.
  double maxint = 650;
  bool arrayvalued = false;
};

// Names are compared in lower case and later pairs override earlier ones; quadgk_names accepts
// MaxIntervalCount and Trace (which is then rejected), otherwise ArrayValued; Waypoints is
// rejected for both.
gk_options read_options(const std::vector<Mat>& a, const char* who, bool quadgk_names) {
  gk_options o;
  if (a.size() % 2 != 0) rt_error(std::string(who) + ": property/value options must occur in pairs");
  for (std::size_t k = 0; k < a.size(); k += 2) {
    if (!a[k].isstr()) rt_error(std::string(who) + ": property PROP must be a string");
    std::string name = lower_text(text_of(a[k]));
    if (name == "abstol") o.abstol = a[k + 1];
    else if (name == "reltol") o.reltol = a[k + 1];
    else if (quadgk_names && name == "maxintervalcount") o.maxint = scalar_of(a[k + 1], who);
    else if (!quadgk_names && name == "arrayvalued") o.arrayvalued = istrue(a[k + 1]);
    else if (name == "waypoints" || (quadgk_names && name == "trace"))
      rt_error(std::string(who) + ": the option " + text_of(a[k]) + " is not supported");
    else
      rt_error(std::string(who) + ": unknown property '" + text_of(a[k]) + "'");
  }
  return o;
}

// An empty value takes the fallback; otherwise it must be a single nonnegative number.
double tolerance(const Mat& t, double fallback, const char* who, const char* what) {
  if (t.isempty()) return fallback;
  if (t.numel() != 1 || double(t.re()[0]) < 0) rt_error(std::string(who) + ": " + what + " must be a scalar >=0");
  return double(t.re()[0]);
}

// A non-string first extra argument is read as a positional absolute tolerance; otherwise all
// extra arguments are name/value pairs.
result_t quadgk_call(const Mat& f, const Mat& a, const Mat& b, const Cell& rest) {
  std::vector<Mat> args = elements_of(rest);
  gk_options o;
  if (!args.empty() && !args[0].isstr()) {
    // quadgk(f, a, b, abstol): an absolute test only.
    if (!args[0].isempty()) o.abstol = args[0], o.reltol = Mat(0.0);
  } else {
    o = read_options(args, "quadgk", true);
  }
  return quadgk_run(vectorised(f), bound(a, "quadgk"), bound(b, "quadgk"),
                    tolerance(o.abstol, 1e-10, "quadgk", "ABSTOL"), tolerance(o.reltol, 1e-6, "quadgk", "RELTOL"),
                    o.maxint);
}

// quad(f, a, b, tol): the integrand takes one point at a time; the outputs
// [q, ier, nfun, err], ier 1 when the tolerance was not met.
struct quad_outputs {
  Mat q, ier, nfun, err;
};

quad_outputs quad_run(const Mat& f, const Mat& a, const Mat& b, const Mat& tol) {
  // A one-element tol sets only the absolute tolerance; a second element sets the relative one.
  double abstol = 1.4901161193847656e-08, reltol = abstol;
  if (!tol.isempty()) {
    abstol = double(tol.re()[0]);
    if (tol.numel() > 1) reltol = double(tol.re()[1]);
  }
  // f is called once per point, so evaluations in the result equals the number of calls of f.
  integrand pointwise = [f](const values& x) {
    values y(x.size());
    for (std::size_t k = 0; k < x.size(); ++k) y[k] = value_at(f, x[k], "quad");
    return y;
  };
  result_t r = quadgk_run(pointwise, bound(a, "quad"), bound(b, "quad"), abstol, reltol, 650, true);
  // Written as a negation so that a NaN error counts as missed.
  bool missed = !(r.err <= std::max(abstol, reltol * std::fabs(r.q)));
  return {Mat(r.q), Mat(missed ? 1.0 : 0.0), Mat(double(r.evaluations)), Mat(r.err)};
}

// quadl's recursion: the 4-point Gauss-Lobatto rule against its 7-point
// Kronrod extension on [a, b], the five inner points in one call.
struct lobatto {
  // Held by reference, so a lobatto must not outlive the handle it was built from.
  const Mat& f;
  double tol;
  int nfun = 0;
  double hmin;

  double step(double a, double b, double fa, double fb, double q0) {
    static const double alpha = std::sqrt(2.0 / 3), beta = 1 / std::sqrt(5.0);
    // Past the budget, the fallback q0 (a sixth of the parent's) is returned with no further
    // calls.
    if (nfun > 10000) return q0;
    double h = (b - a) / 2, m = (a + b) / 2;
    double mll = m - alpha * h, ml = m - beta * h, mr = m + beta * h, mrr = m + alpha * h;
    // The five inner points go to f as one row in a single call.
    values y = values_of(call_function1(f, {row_of({mll, ml, m, mr, mrr})}));
    if (y.size() < 5) rt_error("index (5): out of bound; value 5 out of bound " + std::to_string(y.size()));
    // nfun counts calls of f, not points.
    nfun += 1;
    double fmll = y[0], fml = y[1], fm = y[2], fmr = y[3], fmrr = y[4];
    // i2 is the 4-point Gauss-Lobatto value and i1 the 7-point Kronrod value; both reuse fa and
    // fb.
    double i2 = (h / 6) * (fa + fb + 5 * (fml + fmr));
    double i1 = (h / 1470) * (77 * (fa + fb) + 432 * (fmll + fmrr) + 625 * (fml + fmr) + 672 * fm);
    hmin = std::min(hmin, std::fabs(b - a));
    // nfun starts at 1 and is 2 after the first call, so the top interval is always split; a node
    // that reaches an end of the interval means it can no longer be narrowed in doubles.
    if ((std::fabs(i1 - i2) < tol || mll <= a || b <= mrr) && nfun > 2) return i1;
    // Six pieces between the seven points, each reusing its end values and given a sixth of the
    // fallback.
    double q[6] = {step(a, mll, fa, fmll, q0 / 6),   step(mll, ml, fmll, fml, q0 / 6),
                   step(ml, m, fml, fm, q0 / 6),     step(m, mr, fm, fmr, q0 / 6),
                   step(mr, mrr, fmr, fmrr, q0 / 6), step(mrr, b, fmrr, fb, q0 / 6)};
    return total(values(q, q + 6));
  }
};

// [q, nfun] = quadl(f, a, b, tol)
std::pair<double, int> quadl_run(const Mat& f, const Mat& lo, const Mat& hi, const Mat& t) {
  const double eps = 2.220446049250313e-16;
  double a = bound(lo, "quadl"), b = bound(hi, "quadl"), tol = 1e-6;
  if (!t.isempty()) {
    if (t.numel() != 1 || double(t.re()[0]) < 0) rt_error("quadl: TOL must be a scalar >=0");
    tol = double(t.re()[0]);
    if (tol < eps) {
      char buf[128];
      std::snprintf(buf, sizeof buf, "quadl: TOL specified is smaller than machine precision, using %g", tol);
      solver_warning(buf);
      tol = eps;
    }
  }
  values y = values_of(call_function1(f, {row_of({a, b})}));
  if (y.size() < 2) rt_error("index (2): out of bound; value 2 out of bound " + std::to_string(y.size()));
  // nfun 1 counts the call on the two limits; hmin starts at the full width.
  lobatto l{f, tol, 1, std::fabs(b - a)};
  double q = l.step(a, b, y[0], y[1], INFINITY);
  // At most one warning is given, in this order of priority.
  if (l.nfun > 10000)
    solver_warning("quadl: maximum iteration count reached -- possible singular integral");
  else if (!std::isfinite(q))
    solver_warning("quadl: infinite or NaN function evaluations were returned");
  else if (l.hmin < (b - a) * eps)
    solver_warning("quadl: minimum step size reached -- possible singular integral");
  return {q, l.nfun};
}

// quadv: Simpson's rule on three regions, each halved until two halves agree
// with the whole within 15 tol (in the infinity norm), then corrected by
// Richardson extrapolation. The values are arrays of the shape f(a) gives.
struct simpson {
  const Mat& f;
  double tol;
  int nfun = 0;
  double hmin = INFINITY;
  // The shape of f(a), which inf_norm needs to tell vectors from matrices.
  int rows = 1, cols = 1;

  // One call of f per point.
  values at(double x) {
    Mat y = call_function1(f, {Mat(m_type(x))});
    if (y.isc()) rt_error("quadv: complex integrands are not supported");
    return values_of(y);
  }
  // (h / 6) * (p + 4 * m + q), elementwise as M computes it.
  static values rule(double h, const values& p, const values& m, const values& q) {
    values r(p.size());
    for (std::size_t k = 0; k < r.size(); ++k) r[k] = h / 6 * (p[k] + 4 * m[k] + q[k]);
    return r;
  }
  // M's norm(delta, Inf): the largest magnitude, or the largest row sum of a matrix.
  double inf_norm(const values& d) const {
    // A vector shape takes the largest magnitude; a matrix takes the largest row sum over
    // column-major storage.
    bool vector = rows == 1 || cols == 1;
    double n = 0;
    for (int i = 0; i < (vector ? int(d.size()) : rows); ++i) {
      double r = 0;
      if (vector) r = std::fabs(d[std::size_t(i)]);
      else
        for (int j = 0; j < cols; ++j) r += std::fabs(d[std::size_t(j) * std::size_t(rows) + std::size_t(i)]);
      // A NaN returns at once; since NaN > 15 * tol is false, step then stops subdividing.
      if (std::isnan(r)) return r;
      n = std::max(n, r);
    }
    return n;
  }
  // c is the midpoint of [a, b], fa, fb, fc its values, and q0 the Simpson estimate over [a, b]; d
  // and e are the midpoints of the two halves.
  values step(double a, double b, double c, const values& fa, const values& fb, const values& fc, const values& q0) {
    // Past the budget, the parent's estimate is returned as it is.
    if (nfun > 10000) return q0;
    double d = (a + c) / 2, e = (c + b) / 2;
    values fd = at(d), fe = at(e);
    if (fd.size() != fa.size() || fe.size() != fa.size()) rt_error("quadv: the integrand changed its size");
    // Two calls per step.
    nfun += 2;
    values q1 = rule(c - a, fa, fd, fc), q2 = rule(b - c, fc, fe, fb), q(q1.size()), delta(q1.size());
    for (std::size_t k = 0; k < q.size(); ++k) q[k] = q1[k] + q2[k], delta[k] = q[k] - q0[k];
    // |a - c| is the half-width of this step's interval.
    hmin = std::min(hmin, std::fabs(a - c));
    if (inf_norm(delta) > 15 * tol) {
      q1 = step(a, c, d, fa, fc, fd, q1);
      q2 = step(c, b, e, fc, fb, fe, q2);
      for (std::size_t k = 0; k < q.size(); ++k) q[k] = q1[k] + q2[k];
    } else {
      // Richardson extrapolation: q + (q - q0) / 15.
      for (std::size_t k = 0; k < q.size(); ++k) q[k] += delta[k] / 15;
    }
    return q;
  }
};

std::pair<Mat, int> quadv_run(const Mat& f, const Mat& lo, const Mat& hi, const Mat& t) {
  // alpha fixes the inner region ends: with a = 0 and b = 1, b1 = 0.27158 and b2 = 0.72842.
  const double eps = 2.220446049250313e-16, alpha = 0.27158;
  double a = bound(lo, "quadv"), b = bound(hi, "quadv");
  simpson sv{f, tolerance(t, 1e-6, "quadv", "TOL")};
  double b1 = a + alpha * (b - a), b2 = b - alpha * (b - a);
  double c1 = (a + b1) / 2, c2 = (a + b) / 2, c3 = (b2 + b) / 2;
  // The first value fixes the shape of every later value and of the result.
  Mat first = call_function1(f, {Mat(m_type(a))});
  if (first.isc()) rt_error("quadv: complex integrands are not supported");
  sv.rows = first.rows(), sv.cols = first.cols();
  values fa = values_of(first), fc1 = sv.at(c1), fb1 = sv.at(b1), fc2 = sv.at(c2), fb2 = sv.at(b2), fc3 = sv.at(c3),
         fb = sv.at(b);
  // Seven calls so far: a, c1, b1, c2, b2, c3 and b.
  sv.nfun = 7;
  auto infinite = [](const values& v) { return std::any_of(v.begin(), v.end(), [](double x) { return std::isinf(x); }); };
  // An infinite end value is replaced by one taken eps * (b - a) inside the interval.
  if (infinite(fa)) fa = sv.at(a + eps * (b - a)), sv.nfun++;
  if (infinite(fb)) fb = sv.at(b - eps * (b - a)), sv.nfun++;
  for (const values* v : {&fc1, &fb1, &fc2, &fb2, &fc3, &fb})
    if (v->size() != fa.size()) rt_error("quadv: the integrand changed its size");
  values q1 = sv.step(a, b1, c1, fa, fb1, fc1, simpson::rule(b1 - a, fa, fc1, fb1));
  values q2 = sv.step(b1, b2, c2, fb1, fb2, fc2, simpson::rule(b2 - b1, fb1, fc2, fb2));
  values q3 = sv.step(b2, b, c3, fb2, fb, fc3, simpson::rule(b - b2, fb2, fc3, fb));
  // The result copies first to keep its shape; each element is then overwritten with the sum of
  // the three regions.
  Mat q = first;
  bool finite = true;
  for (std::size_t k = 0; k < q1.size(); ++k) {
    q.re_w()[k] = m_type(q1[k] + q2[k] + q3[k]);
    finite = finite && std::isfinite(double(q.re()[k]));
  }
  // At most one warning, in this order of priority.
  if (sv.nfun > 10000)
    solver_warning("quadv: maximum iteration count reached -- possible singular integral");
  else if (!finite)
    solver_warning("quadv: infinite or NaN function evaluations were returned");
  else if (sv.hmin < (b - a) * eps)
    solver_warning("quadv: minimum step size reached -- possible singular integral");
  return {q, sv.nfun};
}

}  // namespace

}  // namespace zl

// [q, err] = quadgk(f, a, b, 'AbsTol', t, 'RelTol', r, 'MaxIntervalCount', n)
Mat quadgk(const Mat& f, const Mat& a, const Mat& b, const Cell& rest) {
  // Only the integral is returned; the error estimate is dropped.
  return Mat(zl::quadgk_call(f, a, b, rest).q);
}
// No options, so the defaults of quadgk_call apply.
Mat quadgk(const Mat& f, const Mat& a, const Mat& b) { return quadgk(f, a, b, Cell(0, 1, 0)); }
// The form with two outputs, [q, err].
void quadgk(const Mat& f, const Mat& a, const Mat& b, const Cell& rest, i_o_t, Mat& q, Mat& err) {
  zl::result_t r = zl::quadgk_call(f, a, b, rest);
  q = Mat(r.q), err = Mat(r.err);
}
void quadgk(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& err) {
  quadgk(f, a, b, Cell(0, 1, 0), i_o, q, err);
}

// integral(f, a, b, 'AbsTol', t, 'RelTol', r): M's tolerances 1e-10 and 1e-6.
Mat integral(const Mat& f, const Mat& a, const Mat& b, const Cell& rest) {
  // integral accepts ArrayValued but not MaxIntervalCount, so o.maxint keeps its default.
  zl::gk_options o = zl::read_options(zl::elements_of(rest), "integral", false);
  // Array-valued integrands go to quadv, which takes one tolerance: AbsTol, default 1e-10.
  if (o.arrayvalued) {
    if (!o.reltol.isempty())
      zl::solver_warning("integral: array-valued quadrature only accepts AbsTol.  RelTol ignored.");
    // The call count from quadv is dropped.
    return zl::quadv_run(f, a, b, o.abstol.isempty() ? Mat(1e-10) : o.abstol).first;
  }
  return Mat(zl::quadgk_run(zl::vectorised(f), zl::bound(a, "integral"), zl::bound(b, "integral"),
                            zl::tolerance(o.abstol, 1e-10, "integral", "ABSTOL"),
                            zl::tolerance(o.reltol, 1e-6, "integral", "RELTOL"), o.maxint)
                 .q);
}
// No options, so both tolerances keep their defaults.
Mat integral(const Mat& f, const Mat& a, const Mat& b) { return integral(f, a, b, Cell(0, 1, 0)); }

// [q, ier, nfun, err] = quad(f, a, b, tol): tol = [abstol reltol], both
// sqrt(eps) by default.
Mat quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol) { return zl::quad_run(f, a, b, tol).q; }
// Passes nop_M as tol.
Mat quad(const Mat& f, const Mat& a, const Mat& b) { return quad(f, a, b, nop_M); }
// ier is 1 when the error estimate misses the tolerance, else 0.
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier) {
  zl::quad_outputs r = zl::quad_run(f, a, b, tol);
  q = r.q, ier = r.ier;
}
// nfun counts calls of f, one per point.
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier, Mat& nfun) {
  zl::quad_outputs r = zl::quad_run(f, a, b, tol);
  q = r.q, ier = r.ier, nfun = r.nfun;
}
// err is the error estimate the engine returned.
void quad(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& ier, Mat& nfun,
          Mat& err) {
  zl::quad_outputs r = zl::quad_run(f, a, b, tol);
  q = r.q, ier = r.ier, nfun = r.nfun, err = r.err;
}
// The same outputs with tol passed as nop_M.
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier) { quad(f, a, b, nop_M, i_o, q, ier); }
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier, Mat& nfun) {
  quad(f, a, b, nop_M, i_o, q, ier, nfun);
}
void quad(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& ier, Mat& nfun, Mat& err) {
  quad(f, a, b, nop_M, i_o, q, ier, nfun, err);
}

// [q, nfun] = quadl(f, a, b, tol): nfun counts the calls of f.
Mat quadl(const Mat& f, const Mat& a, const Mat& b, const Mat& tol) { return Mat(zl::quadl_run(f, a, b, tol).first); }
// Passes nop_M as tol.
Mat quadl(const Mat& f, const Mat& a, const Mat& b) { return quadl(f, a, b, nop_M); }
// nfun includes the first call on the two limits.
void quadl(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& nfun) {
  std::pair<double, int> r = zl::quadl_run(f, a, b, tol);
  q = Mat(r.first), nfun = Mat(double(r.second));
}
void quadl(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& nfun) { quadl(f, a, b, nop_M, i_o, q, nfun); }

// [q, nfun] = quadv(f, a, b, tol): f may give an array at each point.
Mat quadv(const Mat& f, const Mat& a, const Mat& b, const Mat& tol) { return zl::quadv_run(f, a, b, tol).first; }
// Passes nop_M as tol.
Mat quadv(const Mat& f, const Mat& a, const Mat& b) { return quadv(f, a, b, nop_M); }
// q has the shape of f(a).
void quadv(const Mat& f, const Mat& a, const Mat& b, const Mat& tol, i_o_t, Mat& q, Mat& nfun) {
  std::pair<Mat, int> r = zl::quadv_run(f, a, b, tol);
  q = r.first, nfun = Mat(double(r.second));
}
void quadv(const Mat& f, const Mat& a, const Mat& b, i_o_t, Mat& q, Mat& nfun) { quadv(f, a, b, nop_M, i_o, q, nfun); }
