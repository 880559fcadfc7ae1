// Norms, rank and pseudo-inverse.
#include <cfloat>
#include <algorithm>
#include <cmath>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {
namespace {

// Scaled sums of |x|^p, kept near 1 so that no square over- or underflows
// (the same accumulation as Octave's vector norms).
struct p_accumulator {
  double p, scl = 0, sum = 1;
  void add(double t) {
    t = std::fabs(t);
    if (scl < t) {
      sum *= std::pow(scl / t, p);
      sum += 1;
      scl = t;
    } else if (t != 0) {
      sum += std::pow(t / scl, p);
    }
  }
  double value() const { return scl * std::pow(sum, 1 / p); }
};

double abs_at(const lmat& a, size_t i) {
  return a.is_complex() ? std::hypot(a.re[i], a.im[i]) : std::fabs(a.re[i]);
}

double vector_norm(const lmat& a, double p) {
  size_t n = a.numel();
  if (p < 0 && !std::isinf(p)) rt_error("norm: a negative p is not supported");
  if (p == 0) {
    double nonzero = 0;
    for (size_t i = 0; i < n; ++i) nonzero += abs_at(a, i) != 0;
    return nonzero;
  }
  if (std::isinf(p)) {
    double best = abs_at(a, 0);
    for (size_t i = 1; i < n; ++i) best = p > 0 ? std::fmax(best, abs_at(a, i)) : std::fmin(best, abs_at(a, i));
    return best;
  }
  if (p == 1) {
    double sum = 0;
    for (size_t i = 0; i < n; ++i) sum += abs_at(a, i);
    return sum;
  }
  p_accumulator acc{p};
  // The 2-norm of a complex vector takes the real and imaginary parts apart.
  for (size_t i = 0; i < n; ++i) {
    if (p == 2 && a.is_complex()) {
      acc.add(a.re[i]);
      acc.add(a.im[i]);
    } else {
      acc.add(abs_at(a, i));
    }
  }
  return acc.value();
}

// Largest absolute column sum (by_rows false) or row sum (true).
double max_abs_sum(const lmat& a, bool by_rows) {
  int outer = by_rows ? a.rows : a.cols, inner = by_rows ? a.cols : a.rows;
  double best = 0;
  for (int o = 0; o < outer; ++o) {
    double sum = 0;
    for (int i = 0; i < inner; ++i)
      sum += abs_at(a, by_rows ? size_t(i) * a.rows + o : size_t(o) * a.rows + i);
    best = std::fmax(best, sum);
  }
  return best;
}

}  // namespace

double norm(const lmat& a, double p) {
  if (a.numel() == 0) return 0;
  if (a.rows == 1 || a.cols == 1) return vector_norm(a, p);
  if (p == 1) return max_abs_sum(a, false);
  if (std::isinf(p) && p > 0) return max_abs_sum(a, true);
  if (p == 2) return all_finite(a) ? svd(a).re[0] : NAN;
  rt_error("norm: only p = 1, 2 and Inf are supported for matrices");
}

double norm_fro(const lmat& a) {
  if (a.numel() == 0) return 0;
  lmat all = a;
  all.rows = int(a.numel());
  all.cols = 1;
  return vector_norm(all, 2);
}

int rank(const lmat& a, double tol) {
  lmat s = svd(a);
  if (s.numel() == 0) return 0;
  if (tol < 0) tol = std::max(a.rows, a.cols) * s.re[0] * DBL_EPSILON;
  int r = 0;
  for (double x : s.re) r += x > tol;
  return r;
}

// V(:,1:r) * diag(1./s(1:r)) * U(:,1:r)' over the singular values above the
// rank tolerance; A with Inf or NaN elements gives all NaN.
lmat pinv(const lmat& a) {
  if (a.numel() == 0) return lmat();
  if (!all_finite(a)) {
    lmat nan(a.cols, a.rows);
    std::fill(nan.re.begin(), nan.re.end(), NAN);
    return nan;
  }
  svd_result f = svd_vectors(a, true);
  int k = f.S.rows, r = k, m = a.rows, n = a.cols;
  double tol = k ? std::max(m, n) * f.S.at(0, 0) * DBL_EPSILON : 0;
  while (r > 0 && f.S.at(r - 1, r - 1) < tol) --r;
  if (r == 0) return lmat(n, m);
  // Scaled by the reciprocal, as a product with the inverted diagonal; U(:,1:r)'
  // is formed first, so that the product is Octave's BLAS call to the last bit.
  lmat vd(n, r);
  if (f.V.is_complex()) vd.im.resize(vd.numel());
  for (int j = 0; j < r; ++j) {
    double d = 1 / f.S.at(j, j);
    for (size_t i = 0; i < size_t(n); ++i) {
      vd.re[j * size_t(n) + i] = f.V.re[j * size_t(n) + i] * d;
      if (vd.is_complex()) vd.im[j * size_t(n) + i] = f.V.im[j * size_t(n) + i] * d;
    }
  }
  f.U.cols = r;
  f.U.re.resize(size_t(m) * r);
  if (f.U.is_complex()) f.U.im.resize(size_t(m) * r);
  return mtimes(vd, ctranspose(f.U));
}

}  // namespace zl
