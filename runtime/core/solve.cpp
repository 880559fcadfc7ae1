// Left and right matrix division: A\B and A/B through LAPACK (LU for square
// systems, least squares otherwise).
#include "core/internal.h"

#include <iostream>

extern "C" {
void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv, double* b,
            const int* ldb, int* info);
void dgels_(const char* trans, const int* m, const int* n, const int* nrhs, double* a,
            const int* lda, double* b, const int* ldb, double* work, const int* lwork, int* info);
}

namespace zl {

static std::vector<double> doubles(const Mat& x) { return std::vector<double>(x.re(), x.re() + x.numel()); }

static Mat from_doubles(const double* d, int rows, int cols, int ld) {
  Mat out;
  out.alloc(rows, cols);
  m_type* q = out.re_w();
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) q[std::size_t(j) * rows + i] = m_type(d[std::size_t(j) * ld + i]);
  return out;
}

static Mat solve_square(const Mat& a, const Mat& b) {
  int n = a.rows(), nrhs = b.cols(), info = 0;
  std::vector<double> la = doubles(a), lb = doubles(b);
  std::vector<int> piv(n);
  dgesv_(&n, &nrhs, la.data(), &n, piv.data(), lb.data(), &n, &info);
  if (info > 0) {
    std::cerr << "warning: matrix singular to machine precision\n";
    Mat inf = filled(n, nrhs, m_type(1) / m_type(0));
    return inf;
  }
  return from_doubles(lb.data(), n, nrhs, n);
}

static Mat least_squares(const Mat& a, const Mat& b) {
  int m = a.rows(), n = a.cols(), nrhs = b.cols(), ldb = std::max(m, n), info = 0;
  std::vector<double> la = doubles(a), lb(std::size_t(ldb) * nrhs, 0.0);
  for (int j = 0; j < nrhs; ++j)
    for (int i = 0; i < m; ++i) lb[std::size_t(j) * ldb + i] = b.re()[std::size_t(j) * m + i];
  int lwork = -1;
  double wq = 0;
  dgels_("N", &m, &n, &nrhs, la.data(), &m, lb.data(), &ldb, &wq, &lwork, &info);
  lwork = int(wq);
  std::vector<double> work(std::max(1, lwork));
  dgels_("N", &m, &n, &nrhs, la.data(), &m, lb.data(), &ldb, work.data(), &lwork, &info);
  return from_doubles(lb.data(), n, nrhs, ldb);
}

}  // namespace zl

Mat mldivide(const Mat& a, const Mat& b) {
  if (a.numel() == 1) return ldivide(a, b);
  if (a.rows() != b.rows()) zl::nonconformant("operator \\", a, b);
  if (a.isc() || b.isc()) zl::rt_error("mldivide: complex systems are not supported");
  if (a.isempty() || b.isempty()) return zl::filled(a.cols(), b.cols(), 0);
  return a.rows() == a.cols() ? zl::solve_square(a, b) : zl::least_squares(a, b);
}

Mat mrdivide(const Mat& a, const Mat& b) {
  if (b.numel() == 1) return rdivide(a, b);
  if (a.cols() != b.cols()) zl::nonconformant("operator /", a, b);
  return transpose(mldivide(transpose(b), transpose(a)));
}
