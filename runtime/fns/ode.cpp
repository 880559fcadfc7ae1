// Explicit Runge-Kutta solvers of initial value problems: ode45 (Dormand-
// Prince 4(5)) and ode23 (Bogacki-Shampine 2(3)), with M's initial step,
// step-size control and dense output, so that the steps taken and the values
// agree with M's.
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/structs.h"
#include "fns/solvers.h"
#include "fns/util.h"

namespace zl {

namespace {

using column = std::vector<double>;

// A Runge-Kutta pair: the stage nodes b, the coefficients a (row i holds the
// stage's weights of the earlier slopes), the weights c of the solution and
// c_prime of the embedded estimate (one more: the slope at the new point).
struct tableau_t {
  const char* name;
  int order;
  std::vector<double> b;
  std::vector<std::vector<double> > a;
  std::vector<double> c, c_prime;
};

const tableau_t& dormand_prince() {
  static const tableau_t t{
      "ode45",
      5,
      {0, 1.0 / 5, 3.0 / 10, 4.0 / 5, 8.0 / 9, 1, 1},
      {{},
       {1.0 / 5},
       {3.0 / 40, 9.0 / 40},
       {44.0 / 45, -56.0 / 15, 32.0 / 9},
       {19372.0 / 6561, -25360.0 / 2187, 64448.0 / 6561, -212.0 / 729},
       {9017.0 / 3168, -355.0 / 33, 46732.0 / 5247, 49.0 / 176, -5103.0 / 18656}},
      {35.0 / 384, 0, 500.0 / 1113, 125.0 / 192, -2187.0 / 6784, 11.0 / 84},
      {5179.0 / 57600, 0, 7571.0 / 16695, 393.0 / 640, -92097.0 / 339200, 187.0 / 2100, 1.0 / 40}};
  return t;
}

const tableau_t& bogacki_shampine() {
  static const tableau_t t{"ode23",
                           3,
                           {0, 1.0 / 2, 3.0 / 4, 1},
                           {{}, {1.0 / 2}, {0, 3.0 / 4}},
                           {2.0 / 9, 1.0 / 3, 4.0 / 9},
                           {7.0 / 24, 1.0 / 4, 1.0 / 3, 1.0 / 8}};
  return t;
}

struct ode_t {
  const tableau_t& rk;
  const Mat& f;
  std::size_t n;
  column abstol;  // one value, or one for each component
  double reltol;
  bool normcontrol;

  column slope(double t, const column& x) const {
    Mat xm = col_of(x);
    Mat y = call_function1(f, {Mat(m_type(t)), xm});
    if (y.numel() != n)
      rt_error("=: nonconformant arguments (op1 is " + std::to_string(n) + "x1, op2 is " +
               std::to_string(y.rows()) + "x" + std::to_string(y.cols()) + ")");
    column v(n);
    for (std::size_t k = 0; k < n; ++k) v[k] = double(y.re()[k]);
    return v;
  }

  double abstol_at(std::size_t k) const { return abstol.size() == 1 ? abstol[0] : abstol[k]; }

  // The error of x against y, scaled by the tolerances at x and x_old.
  double norm(const column& x, const column& x_old, const column& y) const {
    if (normcontrol) {
      double sx = 0, so = 0, sd = 0;
      for (std::size_t k = 0; k < n; ++k)
        sx += x[k] * x[k], so += x_old[k] * x_old[k], sd += (x[k] - y[k]) * (x[k] - y[k]);
      double sc = std::max(abstol[0], reltol * std::max(std::sqrt(sx), std::sqrt(so)));
      return std::sqrt(sd) / sc;
    }
    double r = -INFINITY;
    bool any = false;
    for (std::size_t k = 0; k < n; ++k) {
      double sc = std::max(abstol_at(k), reltol * std::max(std::fabs(x[k]), std::fabs(x_old[k])));
      double e = std::fabs(x[k] - y[k]) / sc;
      if (!std::isnan(e)) r = any ? std::max(r, e) : e, any = true;
    }
    return any ? r : NAN;
  }
};

// Component i of the product [k1 k2 ...] * w, summed as the BLAS under M
// sums it (OpenBLAS on x86-64), so that the error estimates, and with them
// the steps, agree: a chain of fused multiply-adds for a single component (a
// dot product); for two or three, fused pairs four columns at a time, then a
// chain. Larger systems take the chain and agree to rounding.
double product(const std::vector<column>& k, const std::vector<double>& w, std::size_t i, std::size_t rows) {
  std::size_t n = std::min(w.size(), k.size()), j = 0;
  double t = 0;
  if (rows == 2 || rows == 3)
    for (; j + 4 <= n; j += 4) {
      t = t + std::fma(k[j][i], w[j], k[j + 1][i] * w[j + 1]);
      t = t + std::fma(k[j + 2][i], w[j + 2], k[j + 3][i] * w[j + 3]);
    }
  for (; j < n; ++j) t = std::fma(k[j][i], w[j], t);
  return t;
}

// x + [k1 k2 ...] * (dt * w), as M's steppers write it.
column advance(const column& x, const std::vector<column>& k, const std::vector<double>& w, double dt) {
  std::vector<double> scaled(w.size());
  for (std::size_t j = 0; j < w.size(); ++j) scaled[j] = dt * w[j];
  column r(x.size());
  for (std::size_t i = 0; i < x.size(); ++i) r[i] = x[i] + product(k, scaled, i, x.size());
  return r;
}

// M's first step: from the sizes of x0, f(t0, x0) and a difference quotient.
double starting_step(const ode_t& p, double t0, const column& x0) {
  column zero(p.n, 0.0);
  double d0 = p.norm(x0, x0, zero);
  column y = p.slope(t0, x0);
  double d1 = p.norm(y, y, zero);
  double h0 = d0 < 1e-5 || d1 < 1e-5 ? 1e-6 : .01 * (d0 / d1);
  column x1(p.n), dy(p.n);
  for (std::size_t k = 0; k < p.n; ++k) x1[k] = x0[k] + h0 * y[k];
  column yh = p.slope(t0 + h0, x1);
  for (std::size_t k = 0; k < p.n; ++k) dy[k] = yh[k] - y[k];
  double d2 = (1 / h0) * p.norm(dy, dy, zero);
  double h1 = std::max(d1, d2) <= 1e-15 ? std::max(1e-6, h0 * 1e-3)
                                         : std::pow(1e-2 / std::max(d1, d2), 1.0 / (p.rk.order + 1));
  return std::min(100 * h0, h1);
}

struct step_t {
  double t_next;
  column x_next, x_est;
  std::vector<column> k;  // the slopes; the last is the slope at t_next
};

step_t rk_step(const ode_t& p, double t, const column& x, double dt, const std::vector<column>& k_prev,
               double t_next) {
  const tableau_t& rk = p.rk;
  std::size_t stages = rk.c.size();
  step_t s;
  s.t_next = t_next;
  s.k.push_back(k_prev.empty() ? p.slope(t, x) : k_prev.back());  // first same as last
  for (std::size_t i = 1; i < stages; ++i) s.k.push_back(p.slope(t + dt * rk.b[i], advance(x, s.k, rk.a[i], dt)));
  s.x_next = advance(x, s.k, rk.c, dt);
  s.k.push_back(p.slope(t_next, s.x_next));
  s.x_est = advance(x, s.k, rk.c_prime, dt);
  return s;
}

// The solution at t_out inside a step from (t0, x0) to (t1, x1): M's Hermite
// interpolation, quartic for ode45 and cubic for ode23. several: the step
// holds more than one output time, so M computes with a vector of them, and
// its s.^3 is s.*s.*s rather than the power of a scalar.
column interpolate(const ode_t& p, double t0, double t1, const column& x0, const column& x1,
                   const std::vector<column>& k, double t_out, bool several) {
  double dt = t1 - t0, s = (t_out - t0) / dt;
  double s2 = s * s, s3 = several ? s * s * s : std::pow(s, 3), s4 = std::pow(s, 4);
  column r(p.n);
  if (p.rk.order == 3) {
    for (std::size_t i = 0; i < p.n; ++i)
      r[i] = ((1 + 2 * s) * ((1 - s) * (1 - s))) * x0[i] + (s * ((1 - s) * (1 - s)) * dt) * k[0][i] +
             ((3 - 2 * s) * s2) * x1[i] + ((s - 1) * s2 * dt) * k.back()[i];
    return r;
  }
  static const std::vector<double> half{6025192743.0 / 30085553152, 0, 51252292925.0 / 65400821598,
                                        -2691868925.0 / 45128329728, 187940372067.0 / 1594534317056,
                                        -1776094331.0 / 19743644256, 11237099.0 / 235043384};
  for (std::size_t i = 0; i < p.n; ++i) {
    double u_half = x0[i] + (1.0 / 2) * dt * product(k, half, i, p.n);
    r[i] = (1 - 11 * s2 + 18 * s3 - 8 * s4) * x0[i] + (s - 4 * s2 + 5 * s3 - 2 * s4) * (dt * k[0][i]) +
           (16 * s2 - 32 * s3 + 16 * s4) * u_half + (-5 * s2 + 14 * s3 - 8 * s4) * x1[i] +
           (s2 - 3 * s3 + 2 * s4) * (dt * k.back()[i]);
  }
  return r;
}

double spacing(double x) {
  x = std::fabs(x);
  return std::nextafter(x, INFINITY) - x;
}

double sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : x == 0 ? 0 : x; }

std::vector<double> values_at(const Mat& v) { return v.isempty() ? std::vector<double>() : values_of(v); }

// The Events option: [value, isterminal, direction] = events(t, y) at each
// new point. A value that changes sign (in the given direction, or either for
// 0) is an event, placed by linear interpolation between the last two points
// as M places it; a terminal one stops the solver there, except on the first
// check. Events accumulate over the run.
struct event_watch {
  const Mat& fn;
  bool first = true;
  std::vector<double> old;
  double told = 0;
  column yold;
  std::vector<double> te, ie;
  std::vector<column> ye;

  explicit event_watch(const Mat& f) : fn(f) {}

  std::vector<Mat> call(double t, const column& y, int nout) const {
    std::vector<Mat> r = call_function(fn, {Mat(m_type(t)), col_of(y)}, nout);
    for (const Mat& v : r)
      if (v.fl_ & F_UNSET) rt_error("value on right hand side of assignment is undefined");
    return r;
  }

  void start(double t, const column& y) {
    old = values_at(call(t, y, 3)[0]);
    told = t, yold = y, first = true;
  }

  // Whether a terminal event stops the run at (t, y).
  bool check(double t, const column& y) {
    std::vector<Mat> r = call(t, y, 3);
    std::vector<double> evt = values_at(r[0]), term = values_at(r[1]), dir = values_at(r[2]);
    if (evt.size() != old.size() || term.size() < evt.size() || dir.size() < evt.size())
      rt_error("ode: the event function must give one value, isterminal and direction for each event");
    std::vector<std::size_t> idx;
    for (std::size_t k = 0; k < evt.size(); ++k)
      if (!(sgn(old[k]) == sgn(evt[k])) && (dir[k] == 0 || dir[k] == sgn(evt[k]))) idx.push_back(k);
    bool stop = false;
    if (!idx.empty()) {
      for (std::size_t k : idx) stop = stop || (!first && term[k] != 0);
      std::size_t k = idx[0];
      double tnew = t - evt[k] * (t - told) / (evt[k] - old[k]);
      column ynew(y.size());
      for (std::size_t i = 0; i < y.size(); ++i) ynew[i] = y[i] - (t - tnew) * (y[i] - yold[i]) / (t - told);
      te.push_back(tnew), ie.push_back(double(k + 1)), ye.push_back(ynew);
    }
    first = false;
    old = evt, told = t, yold = y;
    return stop;
  }
};

struct solution_t {
  std::vector<double> t;
  std::vector<column> x;
  int steps = 0, attempts = 0;
};

// M's adaptive loop: steps of size dt from tspan(1) to tspan(end); with more
// than two times, the solution at those times only.
solution_t integrate(const ode_t& p, const std::vector<double>& tspan, const column& x0, double dt,
                     double maxstep, event_watch* events) {
  const bool fixed = tspan.size() > 2;
  const double tend = tspan.back(), dir = tend > tspan[0] ? 1 : -1;
  const int order = p.rk.order;
  solution_t sol;
  sol.t.push_back(tspan[0]);
  sol.x.push_back(x0);
  double t_old = tspan[0], comp = 0;
  column x_old = x0;
  dt = dir * std::min(std::fabs(dt), maxstep);
  const double facmin = 0.8, facmax = 1.5, fac = std::pow(0.38, 1.0 / (order + 1));
  std::vector<column> k_vals;
  std::size_t iout = 0;
  int ireject = 0;
  bool stopped = false;  // by a terminal event
  if (events) events->start(tspan[0], x0);
  while (!stopped && dir * t_old < dir * tend) {
    // The new time by compensated summation, as M's kahan.
    double y = dt - comp, t_new = t_old + y;
    comp = (t_new - t_old) - y;
    step_t s = rk_step(p, t_old, x_old, dt, k_vals, t_new);
    sol.attempts += 1;
    double err = p.norm(s.x_next, x_old, s.x_est);
    if (err <= 1) {
      sol.steps += 1;
      ireject = 0;
      if (fixed) {
        std::vector<std::size_t> caught;
        for (std::size_t j = iout + 1; j < tspan.size(); ++j)
          if (dir * tspan[j] > dir * t_old && dir * tspan[j] <= dir * t_new) caught.push_back(j);
        for (std::size_t j : caught) {
          while (sol.t.size() <= j) sol.t.push_back(0), sol.x.push_back(column());
          sol.t[j] = tspan[j];
          sol.x[j] = interpolate(p, t_old, t_new, x_old, s.x_next, s.k, tspan[j], caught.size() > 1);
          iout = j;
        }
        // M looks for events at the output times only.
        for (std::size_t j : caught) {
          if (!events || !events->check(sol.t[j], sol.x[j])) continue;
          sol.t.resize(j + 1), sol.x.resize(j + 1);
          sol.t[j] = events->te.back(), sol.x[j] = events->ye.back();
          stopped = true;
          break;
        }
      } else {
        sol.t.push_back(t_new);
        sol.x.push_back(s.x_next);
        if (events && events->check(t_new, s.x_next)) {
          sol.t.back() = events->te.back(), sol.x.back() = events->ye.back();
          stopped = true;
        }
      }
      if (stopped) break;
      t_old = t_new;
      x_old = s.x_next;
      k_vals = s.k;
    } else if (++ireject >= 5000) {
      char buf[512];
      std::snprintf(buf, sizeof buf,
                    "integrate_adaptive: Solving was not successful.  The iterative integration loop exited at "
                    "time t = %f before the endpoint at tend = %f was reached.  This happened because the "
                    "iterative integration loop did not find a valid solution at this time stamp.  Try to "
                    "reduce the value of 'InitialStep' and/or 'MaxStep' with the command 'odeset'.",
                    t_old, tend);
      rt_error(buf);
    }
    err += 2.220446049250313e-16;
    dt *= std::min(facmax, std::max(facmin, fac * std::pow(1 / err, 1.0 / (order + 1))));
    dt = dir * std::min(std::fabs(dt), maxstep);
    if (!(std::fabs(dt) > spacing(sol.t.back()))) break;
    dt = dir * std::min(std::fabs(dt), std::fabs(tend - t_old));
  }
  if (dir * sol.t.back() < dir * tend) {
    const char* why =
        stopped ? "Solver was stopped by a call of 'break' in the main iteration loop at time t = %f before the "
                  "endpoint at tend = %f was reached.  This may happen because the @odeplot function returned "
                  "'true' or the @event function returned 'true'."
                : " Solving was not successful.  The iterative integration loop exited at time t = %f before "
                  "the endpoint at tend = %f was reached.  This may happen if the stepsize becomes too small.  "
                  "Try to reduce the value of 'InitialStep' and/or 'MaxStep' with the command 'odeset'.";
    char buf[512];
    std::snprintf(buf, sizeof buf, why, sol.t.back(), tend);
    solver_warning(buf);
  }
  return sol;
}

// The options that need what the solvers do not do.
void unsupported(const Mat& opts, const char* who) {
  for (const char* name : {"Mass", "NonNegative", "OutputFcn", "OutputSel"})
    if (given(option_of(opts, name)))
      rt_error(std::string(who) + ": the option " + name + " is not supported");
}

// The vectors as the rows of a matrix with n columns.
Mat rows_of(const std::vector<column>& v, std::size_t n) {
  std::size_t m = v.size();
  Mat r = real_mat(int(m), int(n));
  for (std::size_t i = 0; i < m; ++i)
    for (std::size_t j = 0; j < n; ++j) r.re_w()[j * m + i] = m_type(v[i][j]);
  return r;
}

std::vector<double> vector_arg(const Mat& v, const char* who, const char* what) {
  if (v.box_ || v.isstr() || v.isempty() || (v.rows() != 1 && v.cols() != 1))
    rt_error_id("Octave:invalid-input-arg", std::string(who) + ": " + what + " must be a numeric vector");
  return values_of(v);
}

// Runs the solver; whole: the solver's own steps whatever tspan holds (the
// structure form).
struct run_t {
  solution_t sol;
  bool events = false;  // the Events option was given
  Mat te, ye, ie;       // the events: times, values (a row each), which
};

run_t solve(const tableau_t& rk, const Mat& f, const Mat& trange, const Mat& init, const Mat& opts, bool whole) {
  const char* who = rk.name;
  if (f.isstr() && !registered_function(text_of(f)))
    rt_error_id("Octave:invalid-input-arg", std::string(who) + ": function \"" + text_of(f) + "\" not found");
  std::vector<double> tspan = vector_arg(trange, who, "TRANGE");
  if (tspan.size() < 2)
    rt_error_id("Octave:invalid-input-arg", std::string(who) + ": TRANGE must contain at least 2 elements");
  if (tspan[0] == tspan[1])
    rt_error_id("Octave:invalid-input-arg", std::string(who) + ": invalid time span, TRANGE(1) == TRANGE(2)");
  column x0 = vector_arg(init, who, "INIT");
  if (!opts.isempty() && !held_struct(opts)) rt_error(std::string(who) + ": OPTIONS must be a structure");
  unsupported(opts, who);
  if (whole) tspan = {tspan.front(), tspan.back()};
  Mat abstol = option_of(opts, "AbsTol");
  ode_t p{rk, f, x0.size(), abstol.isempty() ? column{1e-6} : values_of(abstol), option_number(opts, "RelTol", 1e-3),
          option_text(opts, "NormControl", "off") == "on"};
  if (p.abstol.size() != 1 && p.abstol.size() != p.n)
    rt_error(std::string(who) + ": AbsTol must have one value or one for each component");
  double dir = tspan.back() > tspan[0] ? 1 : -1;
  double dt = option_number(opts, "InitialStep", NAN);
  if (std::isnan(dt)) dt = dir * starting_step(p, tspan[0], x0);
  double maxstep = option_number(opts, "MaxStep", 0.1 * std::fabs(tspan.back() - tspan[0]));
  Mat event_fn = option_of(opts, "Events");
  event_watch watch(event_fn);
  run_t run;
  run.events = given(event_fn);
  run.sol = integrate(p, tspan, x0, dt, maxstep, run.events ? &watch : nullptr);
  const solution_t& sol = run.sol;
  if (option_text(opts, "Stats", "off") == "on") {
    char buf[256];
    int stages = int(rk.c.size());
    std::snprintf(buf, sizeof buf,
                  "Number of successful steps: %d\nNumber of failed attempts:  %d\nNumber of function calls:   %d\n",
                  sol.steps, sol.attempts - sol.steps, stages * sol.attempts + 1);
    zl_stdout() << buf;
  }
  if (run.events) {
    run.te = col_of(watch.te), run.ie = col_of(watch.ie);
    run.ye = rows_of(watch.ye, p.n);
  }
  if (watch.te.empty()) run.te = run.ye = run.ie = nop_M;
  return run;
}

// The times as a column and the values one row per time.
void give(const run_t& r, Mat& t, Mat& y) {
  t = col_of(r.sol.t);
  y = rows_of(r.sol.x, r.sol.x.empty() ? 0 : r.sol.x[0].size());
}

void give(const run_t& r, Mat& t, Mat& y, Mat& te) { give(r, t, y), te = r.te; }
void give(const run_t& r, Mat& t, Mat& y, Mat& te, Mat& ye) { give(r, t, y, te), ye = r.ye; }
void give(const run_t& r, Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) { give(r, t, y, te, ye), ie = r.ie; }

// sol = ode45(...): x the times as a row, y the values one column per time,
// and with the Events option the events as xe, ye and ie.
Mat structure(const run_t& r, const char* solver) {
  Mat t, y, sol;
  give(r, t, y);
  FW(sol, "x") = transpose(t);
  FW(sol, "y") = transpose(y);
  FW(sol, "solver") = TM(solver);
  if (r.events) {
    FW(sol, "xe") = r.te;
    FW(sol, "ye") = r.ye;
    FW(sol, "ie") = r.ie;
  }
  return sol;
}

}  // namespace

}  // namespace zl

// [t, y, te, ye, ie] = ode45(f, tspan, y0, options) and sol = ode45(...);
// ode23 likewise.
#define ZL_ODE_SOLVER(name, tableau)                                                                          \
  Mat name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts) {                                 \
    return zl::structure(zl::solve(tableau, f, tspan, y0, opts, true), #name);                               \
  }                                                                                                          \
  Mat name(const Mat& f, const Mat& tspan, const Mat& y0) { return name(f, tspan, y0, nop_M); }              \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y) {          \
    zl::give(zl::solve(tableau, f, tspan, y0, opts, false), t, y);                                           \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te) { \
    zl::give(zl::solve(tableau, f, tspan, y0, opts, false), t, y, te);                                       \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te,   \
            Mat& ye) {                                                                                       \
    zl::give(zl::solve(tableau, f, tspan, y0, opts, false), t, y, te, ye);                                   \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, const Mat& opts, i_o_t, Mat& t, Mat& y, Mat& te,   \
            Mat& ye, Mat& ie) {                                                                              \
    zl::give(zl::solve(tableau, f, tspan, y0, opts, false), t, y, te, ye, ie);                               \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y) {                          \
    name(f, tspan, y0, nop_M, i_o, t, y);                                                                    \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te) {                 \
    name(f, tspan, y0, nop_M, i_o, t, y, te);                                                                \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te, Mat& ye) {        \
    name(f, tspan, y0, nop_M, i_o, t, y, te, ye);                                                            \
  }                                                                                                          \
  void name(const Mat& f, const Mat& tspan, const Mat& y0, i_o_t, Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) { \
    name(f, tspan, y0, nop_M, i_o, t, y, te, ye, ie);                                                        \
  }
ZL_ODE_SOLVER(ode45, zl::dormand_prince())
ZL_ODE_SOLVER(ode23, zl::bogacki_shampine())
#undef ZL_ODE_SOLVER
