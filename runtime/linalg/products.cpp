// Matrix products (BLAS by shape, as Octave picks the routine) and the shared matrix helpers.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "base/rterror.h"
#include "linalg/lapack.h"

namespace zl {

std::vector<zdouble> to_complex(const lmat& a) {
  std::vector<zdouble> z(a.numel());
  for (size_t i = 0; i < z.size(); ++i) z[i] = zdouble(a.re[i], a.is_complex() ? a.im[i] : 0.0);
  return z;
}

lmat to_lmat(int rows, int cols, const std::vector<zdouble>& z) {
  lmat a(rows, cols);
  a.im.resize(a.numel());
  for (size_t i = 0; i < z.size(); ++i) {
    a.re[i] = z[i].real();
    a.im[i] = z[i].imag();
  }
  narrow(a);
  return a;
}

void narrow(lmat& a) {
  if (std::all_of(a.im.begin(), a.im.end(), [](double x) { return x == 0; })) a.im.clear();
}

lmat transpose(const lmat& a) {
  lmat t(a.cols, a.rows);
  if (a.is_complex()) t.im.resize(t.numel());
  for (int j = 0; j < a.cols; ++j)
    for (int i = 0; i < a.rows; ++i) {
      t.at(j, i) = a.at(i, j);
      if (a.is_complex()) t.im[size_t(i) * t.rows + j] = a.im[size_t(j) * a.rows + i];
    }
  return t;
}

lmat ctranspose(const lmat& a) {
  lmat t = transpose(a);
  for (double& x : t.im) x = -x;
  return t;
}

lmat column(const std::vector<double>& re, const std::vector<double>& im) {
  lmat c(int(re.size()), 1);
  c.re = re;
  c.im = im;
  narrow(c);
  return c;
}

lmat diagonal(const lmat& d, int rows, int cols) {
  lmat m(rows, cols);
  if (d.is_complex()) m.im.resize(m.numel());
  for (int i = 0; i < int(d.numel()); ++i) {
    m.at(i, i) = d.re[i];
    if (d.is_complex()) m.im[size_t(i) * rows + i] = d.im[i];
  }
  return m;
}

bool is_square(const lmat& a) { return a.rows == a.cols; }

bool all_finite(const lmat& a) {
  auto finite = [](double x) { return std::isfinite(x); };
  return std::all_of(a.re.begin(), a.re.end(), finite) && std::all_of(a.im.begin(), a.im.end(), finite);
}

lmat identity(int n) {
  lmat e(n, n);
  for (int i = 0; i < n; ++i) e.at(i, i) = 1;
  return e;
}

void require_square(const lmat& a, const char* name) {
  if (!is_square(a)) rt_error(std::string(name) + ": A must be a square matrix");
}

int query_size(double w) { return std::max(1, int(w)); }

std::string dims(const lmat& a) { return std::to_string(a.rows) + "x" + std::to_string(a.cols); }

namespace {

// Whether b (k x m) is the transpose of a (m x k); stops at the first difference.
bool transposes(int m, int k, const double* a, const double* b) {
  for (int p = 0; p < k; ++p)
    for (int i = 0; i < m; ++i)
      if (a[i + size_t(p) * m] != b[p + size_t(i) * k]) return false;
  return true;
}

// X'*X with X = b (k x m): a symmetric rank-k update of the upper triangle,
// mirrored into the lower one, so that the result is exactly symmetric.
void gram(int m, int k, const double* b, double* c) {
  cblas_dsyrk(CblasColMajor, CblasUpper, CblasTrans, m, k, 1.0, b, k, 0.0, c, m);
  for (int j = 0; j < m; ++j)
    for (int i = 0; i < j; ++i) c[j + size_t(i) * m] = c[i + size_t(j) * m];
}

}  // namespace

// A product of a matrix with its own transpose (X'*X, X*X') is a symmetric
// rank-k update, as in M; otherwise a row times a column is a dot product, a
// matrix times a column (or a row times a matrix) a matrix-vector product,
// and the rest goes to dgemm.
void gemm(int m, int n, int k, const double* a, const double* b, double* c) {
  if (m == 0 || n == 0) return;
  if (k == 0) {
    std::fill(c, c + size_t(m) * n, 0.0);
  } else if (m == n && transposes(m, k, a, b)) {
    gram(m, k, b, c);
  } else if (m == 1 && n == 1) {
    *c = cblas_ddot(k, a, 1, b, 1);
  } else if (n == 1) {
    cblas_dgemv(CblasColMajor, CblasNoTrans, m, k, 1.0, a, m, b, 1, 0.0, c, 1);
  } else if (m == 1) {
    cblas_dgemv(CblasColMajor, CblasTrans, k, n, 1.0, b, k, a, 1, 0.0, c, 1);
  } else {
    cblas_dgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, m, n, k, 1.0, a, m, b, k, 0.0, c, m);
  }
}

lmat scalar_op(const lmat& m, const lmat& s, bool divide) {
  if (!s.is_complex() && !m.is_complex()) {
    lmat r = m;
    for (double& x : r.re) x = divide ? x / s.re[0] : x * s.re[0];
    return r;
  }
  std::vector<zdouble> z = to_complex(m);
  zdouble f(s.re[0], s.is_complex() ? s.im[0] : 0.0);
  for (zdouble& x : z) x = divide ? x / f : x * f;
  return to_lmat(m.rows, m.cols, z);
}

namespace {

lmat complex_product(const lmat& a, const lmat& b) {
  std::vector<zdouble> za = to_complex(a), zb = to_complex(b), zc(size_t(a.rows) * b.cols);
  const zdouble alpha = 1, beta = 0;
  int m = a.rows, n = b.cols, k = a.cols;
  if (k == 0) return to_lmat(m, n, zc);
  cblas_zgemm(CblasColMajor, CblasNoTrans, CblasNoTrans, m, n, k, &alpha, za.data(), m, zb.data(), k,
              &beta, zc.data(), m);
  return to_lmat(m, n, zc);
}

// A real matrix times a complex one is two real products: no cross terms.
lmat real_complex_product(const lmat& a, const lmat& b) {
  lmat c(a.rows, b.cols);
  c.im.resize(c.numel());
  if (a.is_complex()) {
    gemm(a.rows, b.cols, a.cols, a.re.data(), b.re.data(), c.re.data());
    gemm(a.rows, b.cols, a.cols, a.im.data(), b.re.data(), c.im.data());
  } else {
    gemm(a.rows, b.cols, a.cols, a.re.data(), b.re.data(), c.re.data());
    gemm(a.rows, b.cols, a.cols, a.re.data(), b.im.data(), c.im.data());
  }
  narrow(c);
  return c;
}

}  // namespace

lmat mtimes(const lmat& a, const lmat& b) {
  if (a.numel() == 1) return scalar_op(b, a, false);
  if (b.numel() == 1) return scalar_op(a, b, false);
  if (a.cols != b.rows)
    rt_error("operator *: nonconformant arguments (op1 is " + dims(a) + ", op2 is " + dims(b) + ")");
  if (a.is_complex() && b.is_complex()) return complex_product(a, b);
  if (a.is_complex() || b.is_complex()) return real_complex_product(a, b);
  lmat c(a.rows, b.cols);
  gemm(a.rows, b.cols, a.cols, a.re.data(), b.re.data(), c.re.data());
  return c;
}

}  // namespace zl
