// Field formats of Octave's "format short" and "format long" output and the text of one number.
#include "display/numformat.h"

#include "display/display.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <cstring>

namespace zl {

namespace {

// The figures of one output format: significant digits, the most integer plus
// decimal digits before e-notation, the most digits of an integer scalar.
struct mode_t {
  int prec, max_fixed, max_int_digits;
};
const mode_t short_mode{5, 7, 7};
const mode_t long_mode{16, 16, 16};
const mode_t single_long_mode{8, 8, 8};
mode_t mode = short_mode;
bool long_format = false;

// Digits before the point: floor(log10|x|)+1; zero (and non-finite) count as 0.
int digits_of(double a) {
  a = std::fabs(a);
  if (a == 0 || !std::isfinite(a)) return 0;
  return 1 + static_cast<int>(std::floor(std::log10(a)));
}

bool int_or_nonfinite(double x) { return !std::isfinite(x) || x == std::round(x); }

// Leading and trailing digits that keep five significant digits of a value
// with `x` digits before the point.
void lead_trail(int x, int& ld, int& rd) {
  if (x > 0) {
    ld = x;
    rd = mode.prec > x ? mode.prec - x : mode.prec;
  } else if (x < 0) {
    ld = 1;
    rd = mode.prec - x;
  } else {
    ld = 1;
    rd = mode.prec - 1;
  }
}

// Extremes of the finite magnitudes; both 0 when nothing is finite.
void finite_range(const double* x, int n, double& lo, double& hi) {
  lo = 0;
  hi = 0;
  bool any = false;
  for (int k = 0; k < n; ++k) {
    if (!std::isfinite(x[k])) continue;
    double a = std::fabs(x[k]);
    if (!any || a < lo) lo = a;
    if (!any || a > hi) hi = a;
    any = true;
  }
}

bool any_nonfinite(const double* x, int n) {
  for (int k = 0; k < n; ++k)
    if (!std::isfinite(x[k])) return true;
  return false;
}

// Octave tests the elements of a matrix for integers in single precision, so
// 1.00000001 and 1e-46 count as integers there (and then print with %g).
bool all_int(const double* x, int n) {
  for (int k = 0; k < n; ++k)
    if (!int_or_nonfinite(static_cast<float>(x[k]))) return false;
  return true;
}

// e-notation: sign, d.dddd, "e+", two exponent digits (three once |x| >= 1e99).
num_format expo_format(int x_max) {
  num_format f;
  f.kind = num_format::expo;
  f.fw = mode.prec + (x_max >= 100 ? 7 : 6);
  f.ifw = f.fw - 1;
  return f;
}

// Shared by real and complex values: x_max and x_min are the digit counts of
// the largest and smallest magnitudes; int_limit is the digit count beyond
// which integers go to e-notation.
num_format choose(int x_max, int x_min, bool ints, bool nonfinite, int int_limit) {
  num_format f;
  if (ints) {
    int d = std::max(x_max, x_min);
    if (d > int_limit) return expo_format(x_max);
    f.kind = num_format::integer;
    f.ifw = d <= 0 ? 1 : d;
    f.fw = f.ifw + 1;
    if (nonfinite && f.ifw < 3) {
      f.ifw = 3;
      f.fw = 4;
    }
    return f;
  }
  int ld1, rd1, ld2, rd2;
  lead_trail(x_max, ld1, rd1);
  lead_trail(x_min, ld2, rd2);
  int ld = std::max(ld1, ld2), rd = std::max(rd1, rd2);
  if (ld + rd > mode.max_fixed) return expo_format(x_max);
  f.kind = num_format::fixed;
  f.rd = rd;
  f.ifw = ld + 1 + rd;
  f.fw = f.ifw + 1;
  return f;
}

}  // namespace

void set_format_long(bool on) {
  long_format = on;
  mode = on ? long_mode : short_mode;
}

single_scope::single_scope(bool on) : on_(on), was_long_(long_format) {
  if (on_ && long_format) mode = single_long_mode;
}
single_scope::~single_scope() {
  if (on_ && was_long_) mode = long_mode;
}

num_format scalar_format(double x) {
  int d = digits_of(x);
  return choose(d, d, int_or_nonfinite(x), !std::isfinite(x), mode.max_int_digits);
}

num_format matrix_format(const double* x, int n, bool range) {
  double lo, hi;
  finite_range(x, n, lo, hi);
  int x_max = digits_of(hi), x_min = digits_of(lo);
  bool ints = all_int(x, n);
  if (range && n > 0) {
    ints = std::all_of(x, x + n, int_or_nonfinite);  // ranges are tested exactly
    // A range is measured by its two ends only: -0.3:0.1:0.3 holds 5.6e-17
    // where 0 was meant, and still shows four decimals.
    double a = std::min(x[0], x[n - 1]), b = std::max(x[0], x[n - 1]);
    x_max = digits_of(b);
    x_min = digits_of(a);
  }
  // An integer matrix keeps one digit less than a scalar before e-notation.
  num_format f = choose(x_max, x_min, ints, any_nonfinite(x, n), mode.max_int_digits - 1);
  // A non-integer range not yet written keeps a column one wider than the same matrix.
  if (range && f.kind != num_format::integer) f.fw += 1;
  return f;
}

num_format complex_format(const double* re, const double* im, int n) {
  bool ints = all_int(re, n) && all_int(im, n);
  bool nonfinite = any_nonfinite(re, n) || any_nonfinite(im, n);
  if (n == 1) {
    // A complex scalar with a NaN or Inf part takes integer fields; unless both
    // parts are integers or infinite (NaN is neither), its numbers keep a single
    // significant digit there (complex(NaN,13) shows 1e+01).
    ints = int_or_nonfinite(re[0]) && int_or_nonfinite(im[0]);  // scalars are tested exactly
    int a = digits_of(re[0]), b = digits_of(im[0]);
    num_format f = choose(std::max(a, b), std::min(a, b), ints || nonfinite, nonfinite, mode.max_int_digits);
    bool whole = !std::isnan(re[0]) && !std::isnan(im[0]) && ints;
    f.one_digit = nonfinite && !whole && f.kind == num_format::integer;
    return f;
  }
  double rlo, rhi, ilo, ihi;
  finite_range(re, n, rlo, rhi);
  finite_range(im, n, ilo, ihi);
  // The larger of the two smallest magnitudes decides the decimals.
  int x_max = std::max(digits_of(rhi), digits_of(ihi));
  int x_min = std::max(digits_of(rlo), digits_of(ilo));
  return choose(x_max, x_min, ints, nonfinite, mode.max_int_digits - 1);
}

static const std::uint64_t na_bits = 0x7FF840F440000000ULL;

double na_value() {
  double v;
  std::memcpy(&v, &na_bits, sizeof v);
  return v;
}

bool is_na(double x) {
  std::uint64_t bits;
  std::memcpy(&bits, &x, sizeof bits);
  return bits == na_bits;
}

std::string format_number(double x, const num_format& f, int fw) {
  char buf[400];
  if (std::isnan(x)) {
    std::snprintf(buf, sizeof buf, is_na(x) ? "NA" : "NaN");
  } else if (std::isinf(x)) {
    std::snprintf(buf, sizeof buf, "%s", x < 0 ? "-Inf" : "Inf");
  } else if (x == 0) {
    std::snprintf(buf, sizeof buf, "0");
  } else if (f.kind == num_format::integer) {
    std::snprintf(buf, sizeof buf, "%.*g", f.one_digit ? 0 : f.fw, x);
  } else if (f.kind == num_format::fixed) {
    std::snprintf(buf, sizeof buf, "%.*f", f.rd, x);
  } else {
    std::snprintf(buf, sizeof buf, "%.*e", mode.prec - 1, x);
  }
  std::string s(buf);
  if (static_cast<int>(s.size()) < fw) s.insert(0, fw - s.size(), ' ');
  return s;
}

std::string format_complex(double re, double im, const num_format& f) {
  bool neg = std::signbit(im);
  return format_number(re, f, f.fw) + (neg ? " - " : " + ") +
         format_number(std::fabs(im), f, f.ifw) + "i";
}

}  // namespace zl
