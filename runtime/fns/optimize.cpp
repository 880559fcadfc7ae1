// Minimisation and root finding of functions given as handles: fzero,
// fminbnd, fminsearch, fminunc and fsolve, step for step as M's own
// implementations, so that the iterates, the counts and the results agree.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <numeric>

#include "fns/solvers.h"
#include "linalg/linalg.h"
#include "fns/util.h"

namespace zl {

namespace {

// The spacing of doubles at 1. It is fzero's default TolX, it sets the floor of the interval tests
// in fzero, fminbnd and the trust-region loops, and it is the base of the difference steps in
// fdjac.
constexpr double macheps = 2.220446049250313e-16;

// M's sign: NaN stays NaN, so that a product with it compares false.
double sgn(double x) { return x > 0 ? 1 : x < 0 ? -1 : x == 0 ? 0 : x; }

// Always passes five doubles, and the format reads as many as it names, so a caller with a single
// %g gives one value and the zeros that follow are ignored. snprintf truncates any text longer
// than 255 characters.
std::string format(const char* fmt, double a, double b = 0, double c = 0, double d = 0, double e = 0) {
  char buf[256];
  std::snprintf(buf, sizeof buf, fmt, a, b, c, d, e);
  return buf;
}

void say(const std::string& text) { zl_stdout() << text; }

// How much a solver reports: Display 'iter' 1, 'final' 2, 'notify' 3, else 0.
int display_level(const Mat& opts) {
  // Compared exactly, without lowering the case, so 'ITER' and 'off' both give 0. Absent, the
  // option counts as 'notify' and gives 3.
  std::string d = option_text(opts, "Display", "notify");
  return d == "iter" ? 1 : d == "final" ? 2 : d == "notify" ? 3 : 0;
}

// The outputs [x, fval, exitflag, output] of a solver.
// The function of fzero and fminbnd at a point: the first element of its
// value. With FunValCheck 'on', a complex or NaN value is M's error (id_root
// names the message identifiers, spelt as M spells them).
struct objective {
  // The handle is called with one scalar argument at a time.
  const Mat& f;
  const char* who;
  // The prefix of the error identifiers; ':notreal' or ':isnan' is appended to it.
  const char* id_root;
  // FunValCheck 'on'. The two value checks below run only when it is set.
  bool guard;

  // Only the first element of the result is checked and returned, so a vector result passes and
  // the rest of it is ignored. An empty result is an error whether guard is set or not.
  double operator()(double x) const {
    Mat y = call_function1(f, {Mat(m_type(x))});
    if (y.isempty()) rt_error(std::string(who) + ": the function returned an empty value");
    // Only the imaginary part of the first element is tested, so a complex result whose first
    // imaginary part is zero passes.
    if (guard && y.isc() && y.im()[0] != 0)
      rt_error_id(std::string(id_root) + ":notreal", std::string(who) + ": non-real value encountered");
    if (guard && std::isnan(double(y.re()[0])))
      rt_error_id(std::string(id_root) + ":isnan", std::string(who) + ": NaN value encountered");
    return double(y.re()[0]);
  }
};

// FunValCheck 'on'; an OutputFcn, which these solvers do not call, is refused.
bool value_check(const Mat& opts, const char* who) {
  if (given(option_of(opts, "OutputFcn"))) rt_error(std::string(who) + ": the option OutputFcn is not supported");
  // The text is lowered first, so 'ON' and 'On' count as 'on'. The OutputFcn test above runs
  // before any evaluation.
  return lower_text(option_text(opts, "FunValCheck", "off")) == "on";
}

// One solver's results. flag is a double because the outputs wrap it in a Mat, and output is a
// structure whose fields each solver fills with FW.
struct outcome_t {
  Mat x, fval;
  double flag = 0;
  Mat output;
};

// Takes v by value, so the caller's order is kept. For example {1, 2, 2, 3} gives 3. fzero uses
// this to learn whether its four function values all differ.
int distinct(std::vector<double> v) {
  std::sort(v.begin(), v.end());
  return int(std::unique(v.begin(), v.end()) - v.begin());
}

// fzero: M's bracketing search from a single start, then the Alefeld-Potra-Shi
// steps (inverse cubic and quadratic interpolation, Newton-like and bisection
// steps in turn).
outcome_t fzero_run(const Mat& f, const Mat& x0, const Mat& opts) {
  int displev = display_level(opts);
  // Both limits default to infinity, so without them fzero stops only on convergence, a zero value
  // or a bracketing error.
  double maxfev = option_number(opts, "MaxFunEvals", INFINITY);
  double maxiter = option_number(opts, "MaxIter", INFINITY);
  double tolx = option_number(opts, "TolX", macheps);
  if (x0.isempty()) rt_error("index (1): out of bound; value 1 out of bound 0");
  // mu is the fraction by which each cycle of steps must shrink the bracket. It sets mba below,
  // and the bisection step is skipped only when the cycle reaches that width.
  const double mu = 0.5;
  const objective fun{function_arg(f), "fzero", "Octave:fzero", value_check(opts, "fzero")};
  outcome_t r;
  int niter = 0, nfev = 0;
  // Only the first element of x0 is the start. Its evaluation sets nfev to 1.
  double a = double(x0.re()[0]), fa = fun(a), b, fb;
  nfev = 1;
  const char* row = " %4d   %13.6g %13.6g %13.6g %13.6g   %s\n";
  // A second element of x0 makes [x0(1), x0(2)] the bracket, and the search that follows is
  // skipped.
  if (x0.numel() > 1) {
    b = double(x0.re()[1]);
    fb = fun(b);
    nfev += 1;
  } else {
    if (displev == 1) {
      say(format("\nSearch for an interval around %g containing a sign change:\n", a));
      say(" Func-count    a          f(a)             b          f(b)        Procedure\n");
    }
    // A start close to zero is replaced by 0.1 with its sign, so the search has a scale. For
    // example a = -0.0004 gives aa = -0.1, and a = 0 gives aa = 0.1.
    double aa = std::fabs(a) < .001 ? (a == 0 ? 0.1 : sgn(a) * 0.1) : a;
    auto trace = [&](double bb, double fbb, const char* what) {
      char buf[256];
      std::snprintf(buf, sizeof buf, row, nfev, a, fa, bb, fbb, what);
      say(buf);
    };
    if (displev == 1) trace(a, fa, "initial interval");
    b = fb = NAN;
    // The trial points are b = aa * (1 + srch) with offsets that alternate in sign and grow. For a
    // = 5 they are 4.95, then 5.125, then 4.75. The loop stops at the first sign change. If none
    // comes, b keeps the last trial and the check below raises the error.
    for (double srch : {-.01, +.025, -.05, +.10, -.25, +.50, -1.0, +2.5, -5.0, +10.0, -50.0, +100.0, -500.0, +1000.0}) {
      b = aa + aa * srch;
      fb = fun(b);
      nfev += 1;
      if (displev == 1) trace(b, fb, "search");
      if (sgn(fa) * sgn(fb) <= 0) break;
    }
  }
  // The swap puts a <= b, which every later width test b - a relies on.
  if (b < a) {
    std::swap(a, b);
    std::swap(fa, fb);
  }
  // Equal signs fail this test. So does a NaN value, because sgn keeps the NaN and the comparison
  // is then false.
  if (!(sgn(fa) * sgn(fb) <= 0)) rt_error_id("Octave:fzero:bracket", "fzero: not a valid initial bracketing");
  const char* step = " %4d   %13.6g %13.6g        %s\n";
  auto trace = [&](double x, double fx, const char* what) {
    char buf[256];
    std::snprintf(buf, sizeof buf, step, nfev, x, fx, what);
    say(buf);
  };
  if (displev == 1) {
    say(format("\nSearch for a zero in the interval [%g, %g]:\n", a, b));
    say(" Func-count    x          f(x)             Procedure\n");
  }
  // The secant slope of the first bracket. At the end it is compared with the final slope to flag
  // a singular point.
  double slope0 = (fb - fa) / (b - a);
  // An endpoint that is already a zero collapses the bracket to width 0. Case 1 then returns it at
  // once.
  if (fa == 0) {
    b = a;
    fb = fa;
  } else if (fb == 0) {
    a = b;
    fa = fb;
  }
  // The step type cycles from 1 (secant) to 5 (bisection), then 2 and 3 (interpolation), then 4
  // (double secant), then back to 5. Case 5 may be skipped, as the test below shows.
  int itype = 1;
  double u, fu;
  // u is the endpoint with the smaller |f|, the current best estimate, and it is what case 1
  // returns.
  if (std::fabs(fa) < std::fabs(fb)) u = a, fu = fa;
  else u = b, fu = fb;
  if (displev == 1) trace(u, fu, "initial");
  // d and e hold earlier points for the cubic interpolation. c stays NaN until a case sets it.
  double d = u, e = u, fd = fu, fe = fu, c = NAN;
  // mba is the width the current cycle must reach. It is renewed each time a cycle starts at type
  // 2.
  double mba = mu * (b - a);
  int info = 0;
  double x = NAN, fval = NAN;
  while (niter < maxiter && nfev < maxfev) {
    switch (itype) {
      case 1:
        // The convergence width. With the default tolx = eps and u = 1 it is 2 * (2 * eps + eps) =
        // 6 * eps.
        if (b - a <= 2 * (2 * std::fabs(u) * macheps + tolx)) {
          x = u, fval = fu, info = 1;
          goto done;
        }
        // The secant step is used only when |fa| and |fb| are within a factor of 1000 of each
        // other. Otherwise c is the midpoint.
        if (std::fabs(fa) <= 1e3 * std::fabs(fb) && std::fabs(fb) <= 1e3 * std::fabs(fa))
          c = u - (a - b) / (fa - fb) * fu;
        else
          c = 0.5 * (a + b);
        d = u, fd = fu;
        itype = 5;
        break;
      case 2:
      case 3: {
        // The inverse cubic through a, b, d and e divides by differences of their values, so it
        // runs only when all four differ.
        int l = distinct({fa, fb, fd, fe});
        if (l == 4) {
          double q11 = (d - e) * fd / (fe - fd), q21 = (b - d) * fb / (fd - fb);
          double q31 = (a - b) * fa / (fb - fa), d21 = (b - d) * fd / (fd - fb);
          double d31 = (a - b) * fb / (fb - fa), q22 = (d21 - q11) * fb / (fe - fb);
          double q32 = (d31 - q21) * fa / (fd - fa), d32 = (d31 - q21) * fd / (fd - fa);
          double q33 = (d32 - q22) * fa / (fe - fa);
          c = a + q31 + q32 + q33;
        }
        // The fallback is a quadratic through a, b and d, polished by itype Newton steps: two in
        // case 2 and three in case 3. It is also used when the cubic lands outside [a, b].
        if (l < 4 || sgn(c - a) * sgn(c - b) > 0) {
          double a0 = fa, a1 = (fb - fa) / (b - a), a2 = ((fd - fb) / (d - b) - a1) / (d - a);
          c = a - a0 / a1;
          if (a2 != 0) {
            for (int i = 1; i <= itype; ++i) {
              double pc = a0 + (a1 + a2 * (c - b)) * (c - a), pdc = a1 + a2 * (2 * c - a - b);
              // A zero derivative would divide by zero, so c returns to the secant root of the
              // linear part.
              if (pdc == 0) {
                c = a - a0 / a1;
                break;
              }
              c -= pc / pdc;
            }
          }
        }
        itype += 1;
        break;
      }
      case 4:
        // A secant step of twice the length, taken from u. If it would move more than half the
        // bracket, the midpoint is used instead.
        c = u - 2 * (b - a) / (fb - fa) * fu;
        if (std::fabs(c - u) > 0.5 * (b - a)) c = 0.5 * (b + a);
        itype = 5;
        break;
      case 5:
        c = 0.5 * (b + a);
        itype = 2;
        break;
    }
    // Keeps c at least delta inside each end of the bracket, and takes the midpoint when the
    // bracket is narrower than 2 * delta.
    double delta = 2 * 0.7 * (2 * std::fabs(u) * macheps + tolx);
    if (b - a <= 2 * delta) c = (a + b) / 2;
    else c = std::max(a + delta, std::min(b - delta, c));
    x = c;
    // fval always holds the last value evaluated. Each trial counts as both an iteration and an
    // evaluation.
    double fc = fval = fun(c);
    niter += 1, nfev += 1;
    if (displev == 1) trace(x, fc, "interpolation");
    if (sgn(fc - fa) * sgn(fc - fb) >= 0) {
      fe = fc;
    } else {
      e = d, fe = fd;
    }
    // c replaces the endpoint whose sign it shares, so [a, b] still brackets a sign change. The
    // endpoint it replaces becomes d, the next oldest point.
    if (sgn(fa) * sgn(fc) < 0) {
      d = b, fd = fb, b = c, fb = fc;
    } else if (sgn(fb) * sgn(fc) < 0) {
      d = a, fd = fa, a = c, fa = fc;
    } else if (fc == 0) {
      a = b = c, fa = fb = fc, info = 1;
      break;
    } else {
      rt_error_id("Octave:fzero:bracket", "fzero: zero point is not bracketed");
    }
    if (std::fabs(fa) < std::fabs(fb)) u = a, fu = fa;
    else u = b, fu = fb;
    if (b - a <= 2 * (2 * std::fabs(u) * macheps + tolx)) {
      info = 1;
      break;
    }
    // When the interpolation steps have already shrunk the bracket to mu times its width at the
    // start of the cycle, the bisection is skipped and a new cycle begins.
    if (itype == 5 && b - a <= mba) itype = 2;
    if (itype == 2) mba = mu * (b - a);
  }
done:
  // A zero is reported as singular (-5) when the final secant slope exceeds the first by more than
  // max(1e6, 0.5 / (eps + tolx)). With the default tolx that limit is about 1.1e15.
  if (info == 1 && b - a != 0 && std::fabs((fb - fa) / (b - a) / slope0) > std::max(1e6, 0.5 / (macheps + tolx)))
    info = -5;
  // With 'notify' (level 3), convergence prints nothing, while the other outcomes still print.
  if (displev != 0) {
    if (info == 1 && displev != 3) say("\nAlgorithm converged.\n\n");
    else if (info == -5) say("\nAlgorithm seemingly converged to a singular point.\n\n");
    else if (info != 1) say("\nMaximum number of iterations or function evaluations reached.\n\n");
  }
  r.x = Mat(x), r.fval = Mat(fval), r.flag = info;
  FW(r.output, "iterations") = Mat(double(niter));
  FW(r.output, "funcCount") = Mat(double(nfev));
  FW(r.output, "algorithm") = TM("bisection, interpolation");
  // The final bracket, which has width 0 after an exact zero.
  FW(r.output, "bracketx") = row_of({a, b});
  FW(r.output, "brackety") = row_of({fa, fb});
  return r;
}

// fminbnd: Brent's golden section search with parabolic interpolation.
struct fminbnd_step {
  int funccount;
  double x, fx;
  const char* procedure;
};

void fminbnd_table(const std::vector<fminbnd_step>& steps) {
  say("\n Func-count     x          f(x)         Procedure\n");
  for (const fminbnd_step& s : steps) {
    char n[64], x[64], fx[64], line[256];
    std::snprintf(n, sizeof n, "%d", s.funccount);
    std::snprintf(x, sizeof x, "%.5f", s.x);
    std::snprintf(fx, sizeof fx, "%.6f", s.fx);
    std::snprintf(line, sizeof line, "%5.5s        %7.7s    %8.8s\t%s\n", n, x, fx, s.procedure);
    say(line);
  }
  say("\n");
}

void fminbnd_exit(int info, double tolx, double fx) {
  if (info == 1) {
    say("Optimization terminated:\n");
    say(format(" the current x satisfies the termination criteria using OPTIONS.TolX of %e\n", tolx));
  } else if (info == 0) {
    say("Exiting: Maximum number of iterations has been exceeded\n");
    say("         - increase MaxIter option.\n");
    say(format("         Current function value: %.6f\n", fx));
  }
  say("\n");
}

outcome_t fminbnd_run(const Mat& f, const Mat& lo, const Mat& hi, const Mat& opts) {
  double a = scalar_of(lo, "fminbnd"), b = scalar_of(hi, "fminbnd");
  // Equal bounds are accepted; the search then stops at once at that point.
  if (a > b) rt_error_id("Octave:invalid-input-arg", "fminbnd: the lower bound cannot be greater than the upper one");
  // Display is compared exactly here. Any value other than the four known ones draws a warning
  // after the search.
  std::string displ = option_text(opts, "Display", "notify");
  double tolx = option_number(opts, "TolX", 1e-4);
  double maxiter = option_number(opts, "MaxIter", 500), maxfev = option_number(opts, "MaxFunEvals", 500);
  int info = 0, niter = 0, nfev = 0;
  const objective fun{function_arg(f), "fminbnd", "Octave:fmindbnd", value_check(opts, "fminbnd")};
  // c is about 0.381966. For the bounds [0, 1] the first point is x = 0.381966.
  const double c = 0.5 * (3 - std::sqrt(5.0));
  // x is the best point, w the second best and v the previous w. e and d are the step before last
  // and the last step.
  double v = a + c * (b - a), w = v, x = v, e = 0, d = 0;
  double fval = fun(x), fv = fval, fw = fval;
  nfev += 1;
  std::vector<fminbnd_step> steps{{nfev, x, fval, "initial"}};
  while (niter < maxiter && nfev < maxfev) {
    // tol combines a relative part with a third of TolX. For x = 0.5 and TolX = 1e-4 it is about
    // 3.33e-5.
    double xm = 0.5 * (a + b), tol = 2 * macheps * std::fabs(x) + tolx / 3;
    // Stops when x is within 2 * tol - (b - a) / 2 of the midpoint. With tol = 3.33e-5 this first
    // happens once b - a <= 1.33e-4.
    if (std::fabs(x - xm) <= 2 * tol - 0.5 * (b - a)) {
      info = 1;
      break;
    }
    bool dogs = true;
    const char* procedure = "golden";
    // A parabolic step is tried only when the step before last was longer than tol.
    if (std::fabs(e) > tol) {
      dogs = false;
      // The vertex of the parabola through x, w and v is x + p / q. The sign of q is moved into p
      // so that q >= 0.
      double r = (x - w) * (fval - fv), q = (x - v) * (fval - fw), p = (x - v) * q - (x - w) * r;
      q = 2 * (q - r);
      p *= -sgn(q);
      q = std::fabs(q);
      r = e;
      e = d;
      // The parabolic step is accepted only when it is shorter than half the step before last and
      // lands strictly inside (a, b). Otherwise a golden step is taken.
      if (std::fabs(p) < std::fabs(0.5 * q * r) && p > q * (a - x) && p < q * (b - x)) {
        d = p / q;
        double u = x + d;
        // Near a bound, the step becomes tol toward the midpoint. When xm == x the sum is 1, so
        // the step goes right.
        if (std::min(u - a, b - u) < 2 * tol) d = tol * (sgn(xm - x) + (xm == x));
        procedure = "parabolic";
      } else {
        dogs = true;
      }
    }
    if (dogs) {
      // The golden step goes into the larger of the two parts on either side of x.
      e = x >= xm ? a - x : b - x;
      d = c * e;
    }
    // Every step is at least tol long, and a zero d still moves right by tol.
    double u = x + std::max(std::fabs(d), tol) * (sgn(d) + (d == 0));
    double fu = fun(u);
    niter += 1;
    // M's table keeps step k in row k: the first step replaces the start,
    // which then shows as "initial".
    if (niter == 1) steps[0] = {nfev++, u, fu, "initial"};
    else steps.push_back({nfev++, u, fu, procedure});
    // A better u becomes x, and the bracket shrinks to the side of the old x that holds u.
    // Otherwise u itself becomes the new bound.
    if (fu < fval) {
      if (u < x) b = x;
      else a = x;
      v = w, fv = fw, w = x, fw = fval, x = u, fval = fu;
    } else {
      if (u < x) a = u;
      else b = u;
      // Keeps w and v as the next best points. A point equal to x or w is replaced first.
      if (fu <= fw || w == x) {
        v = w, fv = fw, w = u, fw = fu;
      } else if (fu <= fv || v == x || v == w) {
        v = u, fv = fu;
      }
    }
  }
  if (displ == "iter") {
    fminbnd_table(steps);
    fminbnd_exit(info, tolx, fval);
  } else if (displ == "notify") {
    if (info == 0) fminbnd_exit(info, tolx, fval);
  } else if (displ == "final") {
    fminbnd_exit(info, tolx, fval);
  } else if (displ != "off") {
    solver_warning("fminbnd: unknown option for Display: '" + displ + "'");
  }
  outcome_t r;
  r.x = Mat(x), r.fval = Mat(fval), r.flag = info;
  FW(r.output, "iterations") = Mat(double(niter));
  FW(r.output, "funcCount") = Mat(double(nfev));
  FW(r.output, "algorithm") = TM("golden section search, parabolic interpolation");
  FW(r.output, "bracket") = row_of({a, b});
  return r;
}

// fminsearch: the Nelder-Mead simplex search of Higham's nmsmax, as M runs it
// (maximising -f). The simplex is held column by column.
using column = std::vector<double>;

struct simplex_search {
  const Mat& fun;
  // Each call writes the point into the first n elements of a copy of this shape, so the function
  // sees a value of the shape of x0.
  Mat shape;  // x0: every call gets a point of its shape
  int n;
  bool guard;  // FunValCheck 'on': complex, NaN and infinite values are errors
  // The first element of the result is negated, because the search maximises. The guard tests
  // every element.
  double call(const column& v) {
    Mat x = shape;
    for (int k = 0; k < n; ++k) x.re_w()[k] = m_type(v[std::size_t(k)]);
    Mat y = call_function1(fun, {x});
    if (y.isempty()) rt_error("fminsearch: the function returned an empty value");
    for (std::size_t k = 0; guard && k < y.numel(); ++k) {
      if (y.isc() && y.im()[k] != 0) rt_error_id("fminsearch:notreal", "fminsearch: non-real value encountered");
      if (std::isnan(double(y.re()[k]))) rt_error_id("fminsearch:isnan", "fminsearch: NaN value encountered");
      if (std::isinf(double(y.re()[k]))) rt_error_id("fminsearch:isinf", "fminsearch: Inf value encountered");
    }
    return -double(y.re()[0]);
  }
};

// Orders the vertices by their values, largest first (M sorts ascending,
// stably, and reverses).
void order_vertices(std::vector<column>& V, column& f) {
  // Sorted ascending, with NaN placed after every number, then reversed, so NaN comes first.
  // Reversing also reverses ties: of two equal values, the later vertex ends up first.
  std::vector<std::size_t> j(f.size());
  std::iota(j.begin(), j.end(), 0);
  std::stable_sort(j.begin(), j.end(), [&](std::size_t p, std::size_t q) {
    return f[p] < f[q] || (!std::isnan(f[p]) && std::isnan(f[q]));
  });
  std::reverse(j.begin(), j.end());
  std::vector<column> V2;
  column f2;
  for (std::size_t k : j) V2.push_back(V[k]), f2.push_back(f[k]);
  V = V2, f = f2;
}

// Gives p * x + q * y, element by element.
column combine(double p, const column& x, double q, const column& y) {
  column r(x.size());
  for (std::size_t k = 0; k < x.size(); ++k) r[k] = p * x[k] + q * y[k];
  return r;
}

struct search_result {
  column x;
  int exitflag, iterations, evaluations;
  std::string message;
};

search_result nelder_mead(simplex_search& s, const Mat& opts) {
  const int n = s.n;
  const double tol = option_number(opts, "TolX", 1e-4), tol_f = option_number(opts, "TolFun", 1e-4);
  // length is the longest dimension of x0, not its element count, so a 2x3 start gives defaults of
  // 600 evaluations and 600 iterations for 6 unknowns.
  double length = std::max(s.shape.rows(), s.shape.cols());
  const double maxfev = option_number(opts, "MaxFunEvals", 200 * length);
  const double maxiter = option_number(opts, "MaxIter", 200 * length);
  const int trace = display_level(opts);
  column x0 = column(static_cast<std::size_t>(n));
  for (int k = 0; k < n; ++k) x0[std::size_t(k)] = double(s.shape.re()[k]);
  std::vector<column> V(std::size_t(n) + 1, x0);
  column f(std::size_t(n) + 1);
  // f holds -f(x) throughout, so larger is better and f[0] is the best after each ordering.
  f[0] = s.call(x0);
  double fmax_old = f[0];
  int nf = 1;
  if (trace == 1) say(format("f(x0) = %9.4e\n", -f[0]));
  double scale = 1;
  // scale is the largest |x0(i)|, but at least 1.
  for (double v : x0) scale = std::max(scale, std::fabs(v));
  // For n = 2 and scale = 1: alpha1 = 0.96592 and alpha2 = 0.25882. Vertex j is x0 plus alpha2 in
  // every component and alpha1 in component j.
  double alpha1 = scale / (n * std::sqrt(2.0)) * (std::sqrt(n + 1.0) - 1 + n);
  double alpha2 = scale / (n * std::sqrt(2.0)) * (std::sqrt(n + 1.0) - 1);
  for (int j = 1; j <= n; ++j) {
    for (int i = 0; i < n; ++i) V[std::size_t(j)][std::size_t(i)] = x0[std::size_t(i)] + alpha2;
    V[std::size_t(j)][std::size_t(j - 1)] = x0[std::size_t(j - 1)] + alpha1;
    f[std::size_t(j)] = s.call(V[std::size_t(j)]);
  }
  // Together with the first evaluation, n + 1 evaluations have been counted.
  nf += n;
  std::string how = "initial  ";
  order_vertices(V, f);
  int exitflag = 0, k = 0;
  std::string msg;
  for (;;) {
    k += 1;
    if (k > maxiter) {
      msg = "Exceeded maximum iterations\n";
      break;
    }
    // fmax is the best value, since the vertices are ordered at the end of every pass.
    double fmax = f[0];
    if (trace == 1) {
      char buf[256];
      std::snprintf(buf, sizeof buf, "Iter. %2.0f,  how = %-11s", double(k), (how + ",").c_str());
      say(buf);
      say(format("nf = %3.0f,  f = %9.4e  (%2.1f%%)\n", nf, -fmax,
                 100 * (fmax - fmax_old) / (std::fabs(fmax_old) + macheps)));
    }
    fmax_old = fmax;
    // A best value of +Inf means f reached -Inf. The search ends with exitflag -1.
    if (fmax >= INFINITY) {
      msg = "Exceeded target...quitting\n";
      exitflag = -1;
      break;
    }
    if (nf >= maxfev) {
      msg = "Exceeded maximum number of function evaluations\n";
      break;
    }
    const column& v1 = V[0];
    double size_simplex = 0, v1norm = 0, step_f = 0;
    // The simplex size is the largest 1-norm of a vertex minus the best vertex, divided by max(1,
    // 1-norm of the best). step_f is the largest gap in value from the best.
    for (int j = 1; j <= n; ++j) {
      double colsum = 0;
      for (int i = 0; i < n; ++i) colsum += std::fabs(V[std::size_t(j)][std::size_t(i)] - v1[std::size_t(i)]);
      size_simplex = std::max(size_simplex, colsum);
      step_f = std::max(step_f, std::fabs(f[0] - f[std::size_t(j)]));
    }
    for (double v : v1) v1norm += std::fabs(v);
    size_simplex /= std::max(1.0, v1norm);
    if (size_simplex <= tol && step_f <= tol_f) {
      char buf[512];
      std::snprintf(buf, sizeof buf,
                    "Algorithm converged.  Simplex size %9.4e <= %9.4e and step in function value %9.4e <= %9.4e\n",
                    size_simplex, tol, step_f, tol_f);
      msg = buf;
      exitflag = 1;
      break;
    }
    // vbar is the centroid of the n best vertices. The worst vertex, V[n], is left out.
    column vbar(std::size_t(n), 0.0);
    for (int i = 0; i < n; ++i) {
      for (int j = 0; j < n; ++j) vbar[std::size_t(i)] += V[std::size_t(j)][std::size_t(i)];
      vbar[std::size_t(i)] /= n;
    }
    const column& worst = V[std::size_t(n)];
    // The reflection of the worst vertex through vbar: 2 * vbar - worst.
    column vr = combine(2, vbar, -1, worst);
    double fr = s.call(vr);
    nf += 1;
    column vk = vr;
    double fk = fr;
    how = "reflect";
    // A reflection better than the second worst is kept. When it also beats the best, the
    // expansion 2 * vr - vbar is tried and kept only if it does better still.
    if (fr > f[std::size_t(n - 1)]) {
      if (fr > f[0]) {
        column ve = combine(2, vr, 1 - 2.0, vbar);
        double fe = s.call(ve);
        nf += 1;
        if (fe > f[0]) vk = ve, fk = fe, how = "expand";
      }
    } else {
      // A contraction goes halfway from vbar toward the better of the worst vertex and the
      // reflection.
      column vt = worst;
      double ft = f[std::size_t(n)];
      if (fr > ft) vt = vr, ft = fr;
      column vc = combine(0.5, vt, 1 - 0.5, vbar);
      double fc = s.call(vc);
      nf += 1;
      if (fc > f[std::size_t(n - 1)]) {
        vk = vc, fk = fc, how = "contract";
      } else {
        // The shrink moves every vertex except the best halfway toward the best. The new worst is
        // computed last, into vk, and stored by the lines below.
        for (int j = 1; j < n; ++j) {
          V[std::size_t(j)] = combine(1, V[0], 1, V[std::size_t(j)]);
          for (double& e : V[std::size_t(j)]) e /= 2;
          f[std::size_t(j)] = s.call(V[std::size_t(j)]);
        }
        nf += n - 1;
        vk = combine(1, V[0], 1, V[std::size_t(n)]);
        for (double& e : vk) e /= 2;
        fk = s.call(vk);
        nf += 1;
        how = "shrink";
      }
    }
    // The candidate replaces the worst vertex before the vertices are ordered again.
    V[std::size_t(n)] = vk;
    f[std::size_t(n)] = fk;
    order_vertices(V, f);
  }
  // The message is printed for 'iter' and 'final', and for 'notify' only when the search did not
  // converge.
  if (trace == 1 || trace == 2 || (trace == 3 && exitflag != 1)) say(msg);
  return {V[0], exitflag, k, nf, msg};
}

outcome_t fminsearch_run(const Mat& f, const Mat& x0, const Mat& opts, bool want_fval) {
  if (!opts.isempty() && !held_struct(opts)) rt_error("fminsearch: OPTIONS must be a structure");
  // x0's element count sets n. The imaginary part of the shape is dropped, so the function always
  // receives a real point.
  simplex_search s{function_arg(f), x0, int(x0.numel()), value_check(opts, "fminsearch")};
  s.shape.dropimag();
  search_result sr = nelder_mead(s, opts);
  outcome_t r;
  // The result keeps x0's shape. fval is evaluated afterwards from the plain f, which is not
  // negated.
  r.x = s.shape;
  for (std::size_t k = 0; k < sr.x.size(); ++k) r.x.re_w()[k] = m_type(sr.x[k]);
  r.flag = sr.exitflag;
  FW(r.output, "iterations") = Mat(double(sr.iterations));
  FW(r.output, "funcCount") = Mat(double(sr.evaluations));
  FW(r.output, "algorithm") = TM("Nelder-Mead simplex direct search");
  FW(r.output, "message") = TM(sr.message);
  // M evaluates the function once more at the result for fval.
  if (want_fval) r.fval = call_function1(f, {r.x});
  return r;
}

// fminunc: M's trust-region quasi-Newton search. It keeps the Cholesky factor
// R (upper triangular, n x n, column-major) of a BFGS approximation of the
// Hessian, updated by rank-one changes, takes dogleg steps and estimates the
// gradient by differences unless the function gives it (GradObj 'on').
using square = std::vector<double>;

// R is stored column by column, so element (i, j) is at j * n + i.
double& at(square& r, int n, int i, int j) { return r[std::size_t(j) * std::size_t(n) + std::size_t(i)]; }
double at(const square& r, int n, int i, int j) { return r[std::size_t(j) * std::size_t(n) + std::size_t(i)]; }

// LAPACK's plane rotation: c * f + s * g = r, -s * f + c * g = 0.
void rotation(double f, double g, double& c, double& s, double& r) {
  // For f = 3, g = 4: c = 0.6, s = 0.8, r = 5. For f = -3 the signs of r and s flip, and c stays
  // non-negative.
  if (g == 0) {
    c = 1, s = 0, r = f;
  } else if (f == 0) {
    c = 0, s = g < 0 ? -1 : 1, r = std::fabs(g);
  } else {
    double d = std::sqrt(f * f + g * g);
    c = std::fabs(f) / d;
    r = f < 0 ? -d : d;
    s = g / r;
  }
}

// R1'R1 = R'R + u u' by rotations (as cholupdate(R, u, "+")).
void chol_update(square& R, int n, column u) {
  // c and sn keep the rotation of each earlier row. Column i first passes its entry of u through
  // those rotations, then a new rotation folds what remains into the diagonal.
  column c(static_cast<std::size_t>(n)), sn(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) {
    double ui = u[std::size_t(i)];
    for (int j = 0; j < i; ++j) {
      double t = c[std::size_t(j)] * at(R, n, j, i) + sn[std::size_t(j)] * ui;
      ui = c[std::size_t(j)] * ui - sn[std::size_t(j)] * at(R, n, j, i);
      at(R, n, j, i) = t;
    }
    double r;
    rotation(at(R, n, i, i), ui, c[std::size_t(i)], sn[std::size_t(i)], r);
    at(R, n, i, i) = r;
  }
}

// R' \ b (forward) and R \ b (backward substitution).
column solve_lower(const square& R, int n, column b) {
  // R'(i, j) is R(j, i), so the forward pass reads down column i of R. The sums are fused
  // multiply-add chains, like dot. A zero diagonal divides by zero.
  for (int i = 0; i < n; ++i) {
    double d = 0;
    for (int j = 0; j < i; ++j) d = std::fma(at(R, n, j, i), b[std::size_t(j)], d);
    b[std::size_t(i)] = (b[std::size_t(i)] - d) / at(R, n, i, i);
  }
  return b;
}

column solve_upper(const square& R, int n, column b) {
  for (int i = n - 1; i >= 0; --i) {
    double d = 0;
    for (int j = i + 1; j < n; ++j) d = std::fma(at(R, n, i, j), b[std::size_t(j)], d);
    b[std::size_t(i)] = (b[std::size_t(i)] - d) / at(R, n, i, i);
  }
  return b;
}

// R1'R1 = R'R - u u' (as [R1, info] = cholupdate(R, u, "-")): info 1 when
// the result would not be positive definite, 2 for a singular R; R then
// stays as it was.
int chol_downdate(square& R, int n, column u) {
  // Both failures return before R is touched; the check below works on the copy u.
  for (int i = 0; i < n; ++i)
    if (at(R, n, i, i) == 0) return 2;
  u = solve_lower(R, n, u);
  long double squares = 0;
  // The squares are summed in long double.
  for (double v : u) squares += static_cast<long double>(v) * v;
  double unorm = static_cast<double>(std::sqrt(squares));
  double rho = 1 - unorm * unorm;
  if (rho <= 0) return 1;
  rho = std::sqrt(rho);
  column c(static_cast<std::size_t>(n)), sn(static_cast<std::size_t>(n));
  // The rotations are built from the bottom row up. Each one folds p(i) into rho, which ends at 1.
  for (int i = n - 1; i >= 0; --i) {
    double r;
    rotation(rho, u[std::size_t(i)], c[std::size_t(i)], sn[std::size_t(i)], r);
    rho = r;
  }
  // The rotations are then applied down each column of R, running from row i to row 0.
  for (int i = n - 1; i >= 0; --i) {
    double ui = 0;
    for (int j = i; j >= 0; --j) {
      double t = c[std::size_t(j)] * ui + sn[std::size_t(j)] * at(R, n, j, i);
      at(R, n, j, i) = c[std::size_t(j)] * at(R, n, j, i) - sn[std::size_t(j)] * ui;
      ui = t;
    }
  }
  return 0;
}

// The sums below follow the libraries under M, so that the iterates agree:
// M's own vector norm (a scaled sum of squares), its plain sumsq, and the
// BLAS (OpenBLAS) products and triangular solves, fused multiply-add chains
// for the small sizes met here; dnrm2 sums in extended precision.
double norm2(const column& v) {
  // A scaled sum of squares, which avoids overflow and underflow. For {3, 4}: after 3, scl = 3 and
  // sum = 1; after 4, sum = 1.5625 and scl = 4, giving 4 * 1.25 = 5. An empty or all-zero vector
  // gives 0.
  double scl = 0, sum = 1;
  for (double e : v) {
    double t = std::fabs(e);
    if (scl == t) {
      sum += 1;
    } else if (scl < t) {
      sum *= (scl / t) * (scl / t);
      sum += 1;
      scl = t;
    } else if (t != 0) {
      sum += (t / scl) * (t / scl);
    }
  }
  return scl * std::sqrt(sum);
}

double sumsq(const column& v) {
  double s = 0;
  for (double e : v) s += e * e;
  return s;
}

double dot(const column& a, const column& b) {
  double s = 0;
  for (std::size_t k = 0; k < a.size(); ++k) s = std::fma(a[k], b[k], s);
  return s;
}

// R * v (a chain of fused multiply-adds), or R' * v (plain sums, as the
// BLAS's transposed product sums here).
column times(const square& R, int n, const column& v, bool transposed) {
  // In the transposed form, entry i sums R(j, i) * v(j) over j.
  column r(static_cast<std::size_t>(n), 0.0);
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double& e = r[std::size_t(i)];
      e = transposed ? e + at(R, n, j, i) * v[std::size_t(j)] : std::fma(at(R, n, i, j), v[std::size_t(j)], e);
    }
  return r;
}

column scaled(const column& d, const column& v) {
  column r(v.size());
  for (std::size_t k = 0; k < v.size(); ++k) r[k] = d[k] * v[k];
  return r;
}

// The rest of a dogleg step once the Gauss-Newton step x is too long for the
// trust region of radius delta (its scaled norm xn above it): the point on
// the path from the scaled gradient s (the gradient divided by d) to x. bn is
// the norm of the right-hand side; times gives the model's product with a
// direction.
template <class Times>
column dogleg_path(column x, double xn, column s, const column& d, double delta, double bn, Times times) {
  // s is normalised and divided by d, making it the scaled steepest-descent direction. tn is the
  // length of the model's image of s, and snm = sn / tn^2 is the distance to the model's minimum
  // along s.
  const std::size_t n = x.size();
  double sn = norm2(s), alpha, snm;
  if (sn > 0) {
    for (std::size_t i = 0; i < n; ++i) s[i] = (s[i] / sn) / d[i];
    double tn = norm2(times(s));
    snm = (sn / tn) / tn;
    // When that minimum lies inside the region, alpha is chosen so that the combination of x and s
    // has scaled length delta. Otherwise alpha = 0 and the step is s cut off at delta.
    if (snm < delta) {
      double dxn = delta / xn, snmd = snm / delta;
      double t = (bn / sn) * (bn / xn) * snmd;
      t -= dxn * (snmd * snmd) - std::sqrt((t - dxn) * (t - dxn) + (1 - dxn * dxn) * (1 - snmd * snmd));
      alpha = dxn * (1 - snmd * snmd) / t;
    } else {
      alpha = 0;
    }
  } else {
    // With a zero gradient, only the Gauss-Newton step is left, scaled down to length delta.
    alpha = delta / xn;
    snm = 0;
  }
  for (std::size_t i = 0; i < n; ++i) x[i] = alpha * x[i] + ((1 - alpha) * std::min(snm, delta)) * s[i];
  return x;
}

// The dogleg step of M's __doglegm__ for R'R x = g in the trust region of
// radius delta, scaled by d.
column dogleg(const square& R, int n, const column& g, const column& d, double delta) {
  // x solves R'R x = g. This Newton step is returned as it is when its scaled length is within
  // delta, or when that length is NaN.
  column b = solve_lower(R, n, g), x = solve_upper(R, n, b);
  double xn = norm2(scaled(d, x));
  if (!(xn > delta)) return x;
  column s(static_cast<std::size_t>(n));
  for (int i = 0; i < n; ++i) s[std::size_t(i)] = g[std::size_t(i)] / d[std::size_t(i)];
  return dogleg_path(x, xn, s, d, delta, norm2(b), [&](const column& v) { return times(R, n, v, false); });
}

// f(x) with its first nout outputs, x the point v in the shape of x0; an
// output that f does not give is M's error.
std::vector<Mat> call_at(const Mat& f, Mat x, const column& v, int nout) {
  // The point is written into the first elements of x, so f receives a value of the shape of x0.
  for (std::size_t k = 0; k < v.size(); ++k) x.re_w()[k] = m_type(v[k]);
  std::vector<Mat> r = call_function(f, {x}, nout);
  for (const Mat& o : r)
    if (o.fl_ & F_UNSET) rt_error("value on right hand side of assignment is undefined");
  return r;
}

// M's __fdjac__: forward (or central) differences, column k of the Jacobian
// of f (a column for a column) from a step along x(k). Its step h =
// err * sign(x) .* max(abs(x), typicalx) broadcasts when one of x and
// typicalx is a row and the other a column; step k is then element k of the
// matrix's first column, which M uses as it stands.
template <class F>
lmat fdjac(F f, const column& x, const column& fx, bool x_row, const column& typical, bool typical_row, bool central) {
  // The step factor is eps^(1/3), about 6.06e-6, for central differences, and sqrt(eps), about
  // 1.49e-8, for forward ones.
  const double err = central ? std::pow(macheps, 1.0 / 3) : std::sqrt(macheps);
  const std::size_t n = x.size(), m = fx.size();
  // crossed means one of x and TypicalX is a row and the other a column. A row x0 with the default
  // TypicalX, which counts as a column, is crossed.
  const bool crossed = n > 1 && x_row != typical_row;
  lmat J{int(m), int(n)};
  for (std::size_t k = 0; k < n; ++k) {
    // When crossed, one of the two indices stays at 0. For example, a row x = [2 5] with typical
    // ones uses max(|2|, 1) = 2 as the scale of both steps.
    std::size_t kx = crossed && x_row ? 0 : k, kt = crossed && !x_row ? 0 : k;
    double big = std::max(std::fabs(x[kx]), typical[kt]);
    // The forward form reuses fx and x as the second point, so it costs one evaluation per column,
    // and the central form two.
    column x1 = x, x2 = x, f1, f2 = fx;
    if (central) {
      x1[k] += err * big, x2[k] -= err * big;
      f1 = f(x1), f2 = f(x2);
    } else {
      // The forward step takes the sign of the x element it was scaled from; a zero element steps
      // up.
      x1[k] += err * (x[kx] < 0 ? -1.0 : 1.0) * big;
      f1 = f(x1);
    }
    // Dividing by x1(k) - x2(k) uses the step actually taken after rounding, not the nominal step.
    for (std::size_t j = 0; j < m; ++j) J.at(int(j), int(k)) = (f1[j] - f2[j]) / (x1[k] - x2[k]);
  }
  return J;
}

// The options of the trust-region solvers (fminunc, fsolve); tol is their
// default TolX and TolFun.
struct trust_options {
  // typical_row is true only when TypicalX is given as a single row.
  bool central, autoscale, typical_row;
  double maxiter, maxfev, tolx, tolf;
  column typical, dg;  // TypicalX (ones by default) and the scaling 1 ./ TypicalX
};

trust_options trust_options_of(const Mat& opts, const char* who, int n, double tol) {
  trust_options o;
  o.central = lower_text(option_text(opts, "FinDiffType", "forward")) == "central";
  o.maxiter = option_number(opts, "MaxIter", 400);
  // MaxFunEvals defaults to 100 evaluations per unknown.
  o.maxfev = option_number(opts, "MaxFunEvals", 100.0 * n);
  Mat typ = option_of(opts, "TypicalX");
  o.typical = typ.isempty() ? column(std::size_t(n), 1.0) : values_of(typ);
  o.typical_row = !typ.isempty() && typ.rows() == 1;
  // A TypicalX of the wrong size is an error. Any zero in it makes the scaling in dg infinite.
  if (o.typical.size() != std::size_t(n)) rt_error(std::string(who) + ": TypicalX must have one element for each of x");
  o.autoscale = lower_text(option_text(opts, "AutoScaling", "off")) == "on";
  for (double t : o.typical) o.dg.push_back(1 / t);
  o.tolx = option_number(opts, "TolX", tol);
  o.tolf = option_number(opts, "TolFun", tol);
  return o;
}

struct unconstrained {
  const Mat& fun;
  Mat shape;
  int n;
  bool guard;

  // f(x), and its gradient when want_grad (GradObj 'on').
  double value(const column& v, column* grad = nullptr) const {
    // f is asked for a second output only when a gradient is wanted. The guard checks every
    // element of the value.
    std::vector<Mat> r = call_at(fun, shape, v, grad ? 2 : 1);
    const Mat& y = r[0];
    if (y.isempty()) rt_error("fminunc: the function returned an empty value");
    for (std::size_t k = 0; guard && k < y.numel(); ++k) {
      if (y.isc() && y.im()[k] != 0) rt_error_id("Octave:fminunc:notreal", "fminunc: non-real value encountered");
      if (std::isnan(double(y.re()[k]))) rt_error_id("Octave:fminunc:isnan", "fminunc: NaN value encountered");
      if (std::isinf(double(y.re()[k]))) rt_error_id("Octave:fminunc:isinf", "fminunc: Inf value encountered");
    }
    if (grad) {
      // The gradient may have any shape, but it must have n elements.
      if (r[1].numel() != std::size_t(n)) rt_error("fminunc: the gradient must have one element for each of x");
      *grad = values_of(r[1]);
    }
    return double(y.re()[0]);
  }

  column gradient(const column& x, double fval, const column& typical, bool typical_row, bool central) const {
    auto f = [&](const column& v) { return column{value(v)}; };
    // The scalar function is treated as a 1-element vector. The 1 x n Jacobian from fdjac is the
    // gradient.
    return fdjac(f, x, {fval}, shape.rows() == 1, typical, typical_row, central).re;
  }
};

outcome_t fminunc_run(const Mat& f, const Mat& x0, const Mat& opts) {
  // The imaginary part of the shape is dropped, so f is always called at a real point.
  unconstrained p{function_arg(f), x0, int(x0.numel()), value_check(opts, "fminunc")};
  p.shape.dropimag();
  const int n = p.n;
  const bool has_grad = lower_text(option_text(opts, "GradObj", "off")) == "on";
  const trust_options o = trust_options_of(opts, "fminunc", n, 1e-7);
  column dg = o.dg;
  // niter starts at 1, so the run ends once it reaches MaxIter. The first evaluation below is not
  // added to nfev.
  int niter = 1, nfev = 0, info = 0, nsuciter = 0;
  column x = values_of(x0);
  double fval = p.value(x), lastratio = 0, xn = 0, delta = 0;
  column grad, grad0, s, w;
  square hesr;
  auto scaled_norm = [&](const column& v) {
    column d(v.size());
    for (std::size_t k = 0; k < v.size(); ++k) d[k] = dg[k] * v[k];
    return norm2(d);
  };
  while (niter < o.maxiter && nfev < o.maxfev && !info) {
    // The previous gradient, which the BFGS update needs. It is empty on the first pass, when no
    // update is made.
    grad0 = grad;
    if (has_grad) {
      fval = p.value(x, &grad);
      nfev += 1;
    } else {
      grad = p.gradient(x, fval, o.typical, o.typical_row, o.central);
      // Forward differences cost n evaluations and central ones 2n.
      nfev += (1 + o.central) * n;
    }
    if (niter == 1) {
      // The first factor is the identity, so the first model Hessian is the identity.
      hesr.assign(std::size_t(n) * std::size_t(n), 0.0);
      for (int i = 0; i < n; ++i) at(hesr, n, i, i) = 1;
    } else {
      // The damped BFGS update of the factor.
      column y(static_cast<std::size_t>(n)), r(static_cast<std::size_t>(n)), Bs = times(hesr, n, w, true), down(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) y[std::size_t(i)] = grad[std::size_t(i)] - grad0[std::size_t(i)];
      double sBs = sumsq(w), sy = dot(y, s);
      // theta = 1 while s'y >= 0.2 s'Bs. Below that, y is blended with Bs. For example s'y = 0.1
      // s'Bs gives theta = 0.8 / 0.9 = 0.889, which keeps the update positive definite.
      double theta = 0.8 / std::max(1 - sy / sBs, 0.8);
      for (int i = 0; i < n; ++i) r[std::size_t(i)] = theta * y[std::size_t(i)] + (1 - theta) * Bs[std::size_t(i)];
      double sr = std::sqrt(dot(s, r)), sb = std::sqrt(sBs);
      for (int i = 0; i < n; ++i) r[std::size_t(i)] /= sr, down[std::size_t(i)] = Bs[std::size_t(i)] / sb;
      chol_update(hesr, n, r);
      // M keeps the downdate's failure code as its exit flag, and restarts the factor.
      info = chol_downdate(hesr, n, down);
      if (info) {
        hesr.assign(std::size_t(n) * std::size_t(n), 0.0);
        for (int i = 0; i < n; ++i) at(hesr, n, i, i) = 1;
      }
    }
    if (o.autoscale) {
      for (int j = 0; j < n; ++j) {
        // Column j of the factor is at positions j * n to j * n + n - 1. After the first pass its
        // scale may fall to no less than a tenth of the previous one.
        double c = norm2(column(hesr.begin() + j * n, hesr.begin() + (j + 1) * n));
        dg[std::size_t(j)] = niter == 1 ? c : std::max(0.1 * dg[std::size_t(j)], c);
      }
    }
    if (niter == 1) {
      xn = scaled_norm(x);
      // The first trust radius is a tenth of the scaled norm of x0, but at least 0.1. The first
      // trial then caps it at that trial's length.
      delta = 0.1 * std::max(xn, 1.0);
    }
    // Converged when the gradient norm is at most TolFun * n * (scaled norm of x).
    if (norm2(grad) <= o.tolf * n * xn) {
      info = 1;
      break;
    }
    bool suc = false;
    double decfac = 0.5;
    while (!suc && niter <= o.maxiter && nfev < o.maxfev && !info) {
      // dogleg solves B s = g, so the step is its negation.
      s = dogleg(hesr, n, grad, dg, delta);
      for (double& e : s) e = -e;
      double sn = scaled_norm(s);
      if (niter == 1) delta = std::min(delta, sn);
      column xs(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) xs[std::size_t(i)] = x[std::size_t(i)] + s[std::size_t(i)];
      double fval1 = p.value(xs);
      nfev += 1;
      // The actual decrease, relative to the sizes of the values. For example, fval 10 falling to
      // 6 gives 4 / 16 = 0.25. No decrease gives -1.
      double actred = fval1 < fval ? (fval - fval1) / (std::fabs(fval1) + std::fabs(fval)) : -1;
      w = times(hesr, n, s, false);
      // t is the model's change, 0.5 * |R s|^2 + g's. ratio stays 0 unless the model predicts a
      // decrease.
      double t = 1.0 / 2 * sumsq(w) + dot(grad, s), ratio = 0;
      if (t < 0) ratio = actred / (-t / (std::fabs(fval) + std::fabs(fval + t)));
      // The bar is 0.8 of the last accepted ratio, kept between 0.1 and 0.9. A ratio below it
      // halves delta, and later failures cut deeper: the factor becomes 0.5^1.4142, about 0.375.
      if (ratio < std::min(std::max(0.1, 0.8 * lastratio), 0.9)) {
        delta *= decfac;
        decfac = std::pow(decfac, 1.4142);
        if (delta <= 10 * macheps * xn) {
          info = -3;
          break;
        }
      } else {
        lastratio = ratio;
        decfac = 0.5;
        // A ratio within 0.1 of 1 sets the radius from this step's length. A ratio of 0.5 or more
        // only lets it grow.
        if (std::fabs(1 - ratio) <= 0.1) delta = 1.4142 * sn;
        else if (ratio >= 0.5) delta = std::max(delta, 1.4142 * sn);
      }
      // A step is accepted once its ratio reaches 1e-4, even when it also shrank the radius.
      if (ratio >= 1e-4) {
        x = xs;
        xn = scaled_norm(x);
        fval = fval1;
        nsuciter += 1;
        suc = true;
      }
      niter += 1;
      if (ratio >= 1e-4) {
        // The step and decrease tests apply only to accepted steps.
        if (sn <= o.tolx * xn) info = 2;
        else if (actred < o.tolf) info = 3;
      }
    }
  }
  outcome_t r;
  r.x = p.shape;
  for (int i = 0; i < n; ++i) r.x.re_w()[i] = m_type(x[std::size_t(i)]);
  r.fval = Mat(fval), r.flag = info;
  FW(r.output, "iterations") = Mat(double(niter));
  FW(r.output, "successful") = Mat(double(nsuciter));
  FW(r.output, "funcCount") = Mat(double(nfev));
  return r;
}

// fsolve: M's trust-region dogleg search for f(x) = 0 (f may give more
// equations than unknowns). Each outer step takes the Jacobian (by forward or
// central differences unless the function gives it, Jacobian 'on'); with
// Updating 'on' the inner steps correct it by Broyden updates.
struct equations {
  const Mat& fun;
  Mat shape;  // x0: every call gets a point of its shape
  int n;
  bool guard;
  bool complex_ok;
  // fshape starts empty and takes the shape of the first value f gives, so fval is returned in
  // that shape.
  Mat fshape;  // the shape of f's first value, which fval keeps

  // f(x) as a column, and its Jacobian (m x n) when jac is given.
  column value(const column& v, lmat* jac = nullptr) {
    // The complex test covers the whole value and the Jacobian, but only when FunValCheck is on
    // and ComplexEqn is off.
    std::vector<Mat> r = call_at(fun, shape, v, jac ? 2 : 1);
    const Mat& y = r[0];
    if (guard && !complex_ok && (y.isc() || (jac && r[1].isc())))
      rt_error_id("Octave:fsolve:notreal", "fsolve: non-real value encountered");
    for (std::size_t k = 0; guard && k < y.numel(); ++k) {
      if (std::isnan(double(y.re()[k]))) rt_error_id("Octave:fsolve:isnan", "fsolve: NaN value encountered");
      if (std::isinf(double(y.re()[k]))) rt_error_id("Octave:fsolve:isinf", "fsolve: Inf value encountered");
    }
    // Only the first call that finds fshape 0 by 0 records it. In fsolve_run that is the
    // evaluation at x0.
    if (fshape.rows() == 0 && fshape.cols() == 0) fshape = y;
    if (jac) {
      const Mat& J = r[1];
      // A given Jacobian must be numel(f) by n.
      if (J.rows() != int(y.numel()) || J.cols() != n)
        rt_error("fsolve: Jacobian size should be (" + std::to_string(y.numel()) + "," + std::to_string(n) + "), not (" +
                 std::to_string(J.rows()) + "," + std::to_string(J.cols()) + ")");
      *jac = lmat(J.rows(), J.cols());
      jac->re = values_of(J);
    }
    return values_of(y);
  }

  lmat jacobian(const column& x, const column& fx, const column& typical, bool typical_row, bool central) {
    auto f = [&](const column& v) { return value(v); };
    return fdjac(f, x, fx, shape.rows() == 1, typical, typical_row, central);
  }
};

column mat_times(const lmat& a, const column& v) {
  column r(static_cast<std::size_t>(a.rows));
  gemm(a.rows, 1, a.cols, a.re.data(), v.data(), r.data());
  return r;
}

// A' * v: plain sums, as the BLAS's transposed product sums here.
column mat_transpose_times(const lmat& a, const column& v) {
  column r(static_cast<std::size_t>(a.cols), 0.0);
  for (int j = 0; j < a.cols; ++j)
    for (int i = 0; i < a.rows; ++i) r[std::size_t(j)] += a.at(i, j) * v[std::size_t(i)];
  return r;
}

// The largest column sum of absolute values, the matrix 1-norm.
double norm1(const lmat& a) {
  double most = 0;
  for (int j = 0; j < a.cols; ++j) {
    double s = 0;
    for (int i = 0; i < a.rows; ++i) s += std::fabs(a.at(i, j));
    most = std::max(most, s);
  }
  return most;
}

// M's __dogleg__: the minimiser of norm(J*x - b) within norm(d.*x) <= delta
// on the path from the scaled gradient to the Gauss-Newton step J\b.
column dogleg_ls(const lmat& J, const column& b, const column& d, double delta) {
  lmat rhs(int(b.size()), 1);
  rhs.re = b;
  column x = mldivide(J, rhs).re;
  double xn = norm2(scaled(d, x));
  if (!(xn > delta)) return x;
  // The scaled gradient of the least-squares problem: J'b divided element by element by d.
  column s = mat_transpose_times(J, b);
  for (std::size_t i = 0; i < s.size(); ++i) s[i] /= d[i];
  return dogleg_path(x, xn, s, d, delta, norm2(b), [&](const column& v) { return mat_times(J, v); });
}

outcome_t fsolve_run(const Mat& f, const Mat& x0, const Mat& opts) {
  if (!istrue(isnumeric(x0))) rt_error("Invalid call to fsolve");
  if (given(option_of(opts, "OutputFcn"))) rt_error("fsolve: the option OutputFcn is not supported");
  const int n = int(x0.numel());
  const bool funvalchk = lower_text(option_text(opts, "FunValCheck", "off")) == "on";
  equations p{function_arg(f), x0, n, funvalchk, lower_text(option_text(opts, "ComplexEqn", "off")) == "on", Mat()};
  p.shape.dropimag();
  const bool has_jac = lower_text(option_text(opts, "Jacobian", "off")) == "on";
  const bool updating = lower_text(option_text(opts, "Updating", "off")) == "on";
  const trust_options o = trust_options_of(opts, "fsolve", n, 1e-6);
  column dg = o.dg;
  // Unlike fminunc, the evaluation at x0 counts in nfev.
  int niter = 1, nfev = 1, info = 0, nsuciter = 0;
  column x = values_of(x0), fval = p.value(x);
  const int m = int(fval.size());
  // Updating is refused when there are at least as many equations as unknowns and more than 10
  // unknowns.
  if (updating && m >= n && n > 10) rt_error("fsolve: the option Updating is not supported for more than 10 unknowns");
  double fn = norm2(fval), xn = 0, delta = 0;
  lmat fjac;
  while (niter < o.maxiter && nfev < o.maxfev && !info) {
    if (has_jac) {
      fval = p.value(x, &fjac);
      nfev += 1;
    } else {
      fjac = p.jacobian(x, fval, o.typical, o.typical_row, o.central);
      nfev += (1 + o.central) * n;
    }
    if (o.autoscale) {
      for (int j = 0; j < n; ++j) {
        column c(fjac.re.begin() + j * m, fjac.re.begin() + (j + 1) * m);
        double jcn = norm2(c);
        double& d = dg[std::size_t(j)];
        // An all-zero first column gets scale 1, so the scaling never divides by zero.
        d = niter == 1 ? (jcn == 0 ? 1 : jcn) : std::max(0.1 * d, jcn);
      }
    }
    if (niter == 1) {
      xn = norm2(scaled(dg, x));
      // The first radius is the scaled norm of x0, but at least 1, and the first trial may lower
      // it to that step's length.
      delta = std::max(xn, 1.0);
    }
    // The ratio history and the counts of failures and successes restart with every new Jacobian.
    double lastratio = 0, decfac = 0.5;
    int nfail = 0, nsuc = 0;
    while (niter <= o.maxiter && nfev < o.maxfev && !info) {
      // A Jacobian whose 1-norm falls below eps * m counts as zero, and the run ends with -2.
      if (norm1(fjac) < macheps * m) {
        info = -2;
        break;
      }
      column s = dogleg_ls(fjac, fval, dg, delta);
      for (double& e : s) e = -e;
      // w = J s + f is the model's residual at the trial point. Its norm t gives the predicted
      // decrease.
      column w = mat_times(fjac, s);
      for (int i = 0; i < m; ++i) w[std::size_t(i)] += fval[std::size_t(i)];
      double sn = norm2(scaled(dg, s));
      if (niter == 1) delta = std::min(delta, sn);
      column xs(static_cast<std::size_t>(n));
      for (int i = 0; i < n; ++i) xs[std::size_t(i)] = x[std::size_t(i)] + s[std::size_t(i)];
      column fval1 = p.value(xs);
      double fn1 = norm2(fval1);
      nfev += 1;
      // The decrease in squared residual norm. For example fn = 2 and fn1 = 1 give 1 - 0.25 =
      // 0.75. No decrease gives -1.
      double actred = fn1 < fn ? 1 - (fn1 / fn) * (fn1 / fn) : -1;
      double t = norm2(w), ratio = 0;
      if (t < fn) ratio = actred / (1 - (t / fn) * (t / fn));
      if (ratio < std::min(std::max(0.1, 0.8 * lastratio), 0.9)) {
        nsuc = 0;
        nfail += 1;
        delta *= decfac;
        decfac = std::pow(decfac, 1.4142);
        // Even after a rejected step, a small enough residual ends the run with 1.
        if (fn <= o.tolf * n * xn) {
          info = 1;
        } else if (delta <= 1e1 * macheps * xn) {
          info = -3;
          break;
        }
      } else {
        lastratio = ratio;
        decfac = 0.5;
        nfail = 0;
        nsuc += 1;
        if (std::fabs(1 - ratio) <= 0.1) delta = 1.4142 * sn;
        else if (ratio >= 0.5 || nsuc > 1) delta = std::max(delta, 1.4142 * sn);
      }
      if (ratio >= 1e-4) {
        x = xs;
        xn = norm2(scaled(dg, x));
        fval = fval1;
        fn = fn1;
        nsuciter += 1;
      }
      niter += 1;
      if (fn <= o.tolf * n * xn) {
        info = 1;
      } else if (ratio >= 1e-4) {
        if (sn <= o.tolx * xn) info = 2;
        else if (actred < o.tolf) info = 3;
      }
      // Without Updating, each Jacobian serves one trial. With it, trials continue under Broyden
      // corrections until two failures in a row, but only once two steps have succeeded in the
      // run.
      if (!updating || nfail == 2 || nsuciter < 2) break;
      // The scaled Broyden update of the Jacobian.
      for (int j = 0; j < n; ++j) {
        // Column j gains (fval1 - w) times dg(j)^2 * s(j) / sn, where fval1 - w is the part of the
        // new value the model missed.
        double v = dg[std::size_t(j)] * ((dg[std::size_t(j)] * s[std::size_t(j)]) / sn);
        for (int i = 0; i < m; ++i) fjac.at(i, j) += (fval1[std::size_t(i)] - w[std::size_t(i)]) * v;
      }
    }
  }
  outcome_t r;
  r.x = p.shape;
  for (int i = 0; i < n; ++i) r.x.re_w()[i] = m_type(x[std::size_t(i)]);
  // fval is returned in the shape of f's first value, made real.
  r.fval = p.fshape;
  r.fval.dropimag();
  for (int i = 0; i < m; ++i) r.fval.re_w()[i] = m_type(fval[std::size_t(i)]);
  r.flag = info;
  FW(r.output, "iterations") = Mat(double(niter));
  FW(r.output, "successful") = Mat(double(nsuciter));
  FW(r.output, "funcCount") = Mat(double(nfev));
  return r;
}

// The overloads fill the outputs in order, each adding one more to the one before it.
void give(const outcome_t& r, Mat& x, Mat& fval) { x = r.x, fval = r.fval; }
void give(const outcome_t& r, Mat& x, Mat& fval, Mat& flag) { give(r, x, fval), flag = Mat(r.flag); }
void give(const outcome_t& r, Mat& x, Mat& fval, Mat& flag, Mat& output) {
  give(r, x, fval, flag), output = r.output;
}

}  // namespace

}  // namespace zl

// The forms of each solver: [x, fval, exitflag, output] = name(inputs...,
// options), with and without the options. value runs it for x alone, all for
// the outputs (fminsearch evaluates fval only when it is asked for).
#define ZL_PARAMS(...) __VA_ARGS__
// Each use defines the x-only form and the forms with two to four outputs, each with and without
// options. The forms without options pass nop_M. ZL_PARAMS unwraps a parenthesised list, so a list
// with commas passes through as one argument.
#define ZL_SOLVER_DEFS(name, value, all, params, args)                                                     \
  Mat name(ZL_PARAMS params, const Mat& opts) { return value(ZL_PARAMS args, opts).x; }                     \
  Mat name(ZL_PARAMS params) { return name(ZL_PARAMS args, nop_M); }                                        \
  void name(ZL_PARAMS params, const Mat& opts, i_o_t, Mat& x, Mat& fval) {                                  \
    zl::give(all(ZL_PARAMS args, opts), x, fval);                                                           \
  }                                                                                                         \
  void name(ZL_PARAMS params, const Mat& opts, i_o_t, Mat& x, Mat& fval, Mat& flag) {                       \
    zl::give(all(ZL_PARAMS args, opts), x, fval, flag);                                                     \
  }                                                                                                         \
  void name(ZL_PARAMS params, const Mat& opts, i_o_t, Mat& x, Mat& fval, Mat& flag, Mat& output) {          \
    zl::give(all(ZL_PARAMS args, opts), x, fval, flag, output);                                             \
  }                                                                                                         \
  void name(ZL_PARAMS params, i_o_t, Mat& x, Mat& fval) { name(ZL_PARAMS args, nop_M, i_o, x, fval); }      \
  void name(ZL_PARAMS params, i_o_t, Mat& x, Mat& fval, Mat& flag) {                                        \
    name(ZL_PARAMS args, nop_M, i_o, x, fval, flag);                                                        \
  }                                                                                                         \
  void name(ZL_PARAMS params, i_o_t, Mat& x, Mat& fval, Mat& flag, Mat& output) {                           \
    name(ZL_PARAMS args, nop_M, i_o, x, fval, flag, output);                                                \
  }

namespace zl {
namespace {
// The x-only form, which skips fminsearch's final evaluation for fval.
outcome_t fminsearch_x(const Mat& f, const Mat& x0, const Mat& opts) { return fminsearch_run(f, x0, opts, false); }
outcome_t fminsearch_all(const Mat& f, const Mat& x0, const Mat& opts) { return fminsearch_run(f, x0, opts, true); }
}  // namespace
}  // namespace zl

// fzero's x0 is a start or a bracket [a b].
ZL_SOLVER_DEFS(fzero, zl::fzero_run, zl::fzero_run, (const Mat& f, const Mat& x0), (f, x0))
ZL_SOLVER_DEFS(fminbnd, zl::fminbnd_run, zl::fminbnd_run, (const Mat& f, const Mat& a, const Mat& b), (f, a, b))
ZL_SOLVER_DEFS(fminsearch, zl::fminsearch_x, zl::fminsearch_all, (const Mat& f, const Mat& x0), (f, x0))
ZL_SOLVER_DEFS(fminunc, zl::fminunc_run, zl::fminunc_run, (const Mat& f, const Mat& x0), (f, x0))
ZL_SOLVER_DEFS(fsolve, zl::fsolve_run, zl::fsolve_run, (const Mat& f, const Mat& x0), (f, x0))
#undef ZL_SOLVER_DEFS
#undef ZL_PARAMS
