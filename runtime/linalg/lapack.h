// The Fortran BLAS and LAPACK routines that the linear algebra calls, and the
// helpers shared by its files. Character arguments carry their hidden lengths.
#pragma once
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

#include "linalg/linalg.h"

typedef std::complex<double> zdouble;
typedef std::size_t flen;

extern "C" {
double ddot_(const int* n, const double* x, const int* incx, const double* y, const int* incy);
void dgemv_(const char* t, const int* m, const int* n, const double* alpha, const double* a,
            const int* lda, const double* x, const int* incx, const double* beta, double* y,
            const int* incy, flen);
void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
            const double* alpha, const double* a, const int* lda, const double* b, const int* ldb,
            const double* beta, double* c, const int* ldc, flen, flen);
void dsyrk_(const char* uplo, const char* t, const int* n, const int* k, const double* alpha,
            const double* a, const int* lda, const double* beta, double* c, const int* ldc,
            flen, flen);
void zgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
            const zdouble* alpha, const zdouble* a, const int* lda, const zdouble* b, const int* ldb,
            const zdouble* beta, zdouble* c, const int* ldc, flen, flen);

double dlange_(const char* norm, const int* m, const int* n, const double* a, const int* lda,
               double* work, flen);
double zlange_(const char* norm, const int* m, const int* n, const zdouble* a, const int* lda,
               double* work, flen);
void dgetrf_(const int* m, const int* n, double* a, const int* lda, int* ipiv, int* info);
void zgetrf_(const int* m, const int* n, zdouble* a, const int* lda, int* ipiv, int* info);
void dgetrs_(const char* t, const int* n, const int* nrhs, const double* a, const int* lda,
             const int* ipiv, double* b, const int* ldb, int* info, flen);
void zgetrs_(const char* t, const int* n, const int* nrhs, const zdouble* a, const int* lda,
             const int* ipiv, zdouble* b, const int* ldb, int* info, flen);
void dgecon_(const char* norm, const int* n, const double* a, const int* lda, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, flen);
void zgecon_(const char* norm, const int* n, const zdouble* a, const int* lda, const double* anorm,
             double* rcond, zdouble* work, double* rwork, int* info, flen);
void dtrtrs_(const char* uplo, const char* t, const char* diag, const int* n, const int* nrhs,
             const double* a, const int* lda, double* b, const int* ldb, int* info, flen, flen, flen);
void ztrtrs_(const char* uplo, const char* t, const char* diag, const int* n, const int* nrhs,
             const zdouble* a, const int* lda, zdouble* b, const int* ldb, int* info, flen, flen, flen);
void dtrcon_(const char* norm, const char* uplo, const char* diag, const int* n, const double* a,
             const int* lda, double* rcond, double* work, int* iwork, int* info, flen, flen, flen);
void ztrcon_(const char* norm, const char* uplo, const char* diag, const int* n, const zdouble* a,
             const int* lda, double* rcond, zdouble* work, double* rwork, int* info, flen, flen, flen);
void dtrtri_(const char* uplo, const char* diag, const int* n, double* a, const int* lda, int* info, flen, flen);
void ztrtri_(const char* uplo, const char* diag, const int* n, zdouble* a, const int* lda, int* info, flen, flen);
void zpotrf_(const char* uplo, const int* n, zdouble* a, const int* lda, int* info, flen);
void dpotrs_(const char* uplo, const int* n, const int* nrhs, const double* a, const int* lda,
             double* b, const int* ldb, int* info, flen);
void zpotrs_(const char* uplo, const int* n, const int* nrhs, const zdouble* a, const int* lda,
             zdouble* b, const int* ldb, int* info, flen);
void dpocon_(const char* uplo, const int* n, const double* a, const int* lda, const double* anorm,
             double* rcond, double* work, int* iwork, int* info, flen);
void zpocon_(const char* uplo, const int* n, const zdouble* a, const int* lda, const double* anorm,
             double* rcond, zdouble* work, double* rwork, int* info, flen);
void dpotri_(const char* uplo, const int* n, double* a, const int* lda, int* info, flen);
void zpotri_(const char* uplo, const int* n, zdouble* a, const int* lda, int* info, flen);
void dgetri_(const int* n, double* a, const int* lda, const int* ipiv, double* work,
             const int* lwork, int* info);
void zgetri_(const int* n, zdouble* a, const int* lda, const int* ipiv, zdouble* work,
             const int* lwork, int* info);
void dgelsd_(const int* m, const int* n, const int* nrhs, double* a, const int* lda, double* b,
             const int* ldb, double* s, const double* rcond, int* rank, double* work,
             const int* lwork, int* iwork, int* info);
void zgelsd_(const int* m, const int* n, const int* nrhs, zdouble* a, const int* lda, zdouble* b,
             const int* ldb, double* s, const double* rcond, int* rank, zdouble* work,
             const int* lwork, double* rwork, int* iwork, int* info);

void dsyev_(const char* jobz, const char* uplo, const int* n, double* a, const int* lda, double* w,
            double* work, const int* lwork, int* info, flen, flen);
void dgeevx_(const char* balanc, const char* jobvl, const char* jobvr, const char* sense,
             const int* n, double* a, const int* lda, double* wr, double* wi, double* vl,
             const int* ldvl, double* vr, const int* ldvr, int* ilo, int* ihi, double* scale,
             double* abnrm, double* rconde, double* rcondv, double* work, const int* lwork,
             int* iwork, int* info, flen, flen, flen, flen);
void zheev_(const char* jobz, const char* uplo, const int* n, zdouble* a, const int* lda, double* w,
            zdouble* work, const int* lwork, double* rwork, int* info, flen, flen);
void zgeevx_(const char* balanc, const char* jobvl, const char* jobvr, const char* sense,
             const int* n, zdouble* a, const int* lda, zdouble* w, zdouble* vl, const int* ldvl,
             zdouble* vr, const int* ldvr, int* ilo, int* ihi, double* scale, double* abnrm,
             double* rconde, double* rcondv, zdouble* work, const int* lwork, double* rwork,
             int* info, flen, flen, flen, flen);
void dgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, double* a,
             const int* lda, double* s, double* u, const int* ldu, double* vt, const int* ldvt,
             double* work, const int* lwork, int* info, flen, flen);
void zgesvd_(const char* jobu, const char* jobvt, const int* m, const int* n, zdouble* a,
             const int* lda, double* s, zdouble* u, const int* ldu, zdouble* vt, const int* ldvt,
             zdouble* work, const int* lwork, double* rwork, int* info, flen, flen);
void zgeqrf_(const int* m, const int* n, zdouble* a, const int* lda, zdouble* tau, zdouble* work,
             const int* lwork, int* info);
void zungqr_(const int* m, const int* n, const int* k, zdouble* a, const int* lda, const zdouble* tau,
             zdouble* work, const int* lwork, int* info);
void dgeqrf_(const int* m, const int* n, double* a, const int* lda, double* tau, double* work,
             const int* lwork, int* info);
void dorgqr_(const int* m, const int* n, const int* k, double* a, const int* lda, const double* tau,
             double* work, const int* lwork, int* info);
void dpotrf_(const char* uplo, const int* n, double* a, const int* lda, int* info, flen);
}

namespace zl {

// Interleaved complex copies for the z routines, and back; to_lmat drops an
// imaginary part that is zero throughout, as Octave narrows its results.
std::vector<zdouble> to_complex(const lmat& a);
lmat to_lmat(int rows, int cols, const std::vector<zdouble>& z);
void narrow(lmat& a);
lmat transpose(const lmat& a);
// Every element of m times (or divided by) the 1x1 s.
lmat scalar_op(const lmat& m, const lmat& s, bool divide);
bool is_square(const lmat& a);
bool all_finite(const lmat& a);
lmat identity(int n);
// "name: A must be a square matrix" unless a is square.
void require_square(const lmat& a, const char* name);
// Runs a LAPACK routine once with lwork = -1 to learn the best work size.
int query_size(double w);
std::string dims(const lmat& a);
// A column of values (im empty when real), and the rows x cols matrix with d on its diagonal.
lmat column(const std::vector<double>& re, const std::vector<double>& im);
lmat diagonal(const lmat& d, int rows, int cols);
// The conjugate transpose A'.
lmat ctranspose(const lmat& a);

// Real and complex overloads, so that each algorithm is written once.
template <typename T>
std::vector<T> values(const lmat& a);
template <>
inline std::vector<double> values<double>(const lmat& a) { return a.re; }
template <>
inline std::vector<zdouble> values<zdouble>(const lmat& a) { return to_complex(a); }

inline lmat result(int rows, int cols, const std::vector<double>& v) {
  lmat a(rows, cols);
  a.re = v;
  return a;
}
inline lmat result(int rows, int cols, const std::vector<zdouble>& v) { return to_lmat(rows, cols, v); }

inline double conj_of(double x) { return x; }
inline zdouble conj_of(zdouble z) { return std::conj(z); }

inline void getrf(int m, int n, double* a, int* ipiv, int* info) {
  dgetrf_(&m, &n, a, &m, ipiv, info);
}
inline void getrf(int m, int n, zdouble* a, int* ipiv, int* info) {
  zgetrf_(&m, &n, a, &m, ipiv, info);
}
inline void potrf(const char* uplo, int n, double* a, int* info) { dpotrf_(uplo, &n, a, &n, info, 1); }
inline void potrf(const char* uplo, int n, zdouble* a, int* info) { zpotrf_(uplo, &n, a, &n, info, 1); }

}  // namespace zl
