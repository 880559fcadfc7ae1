// The BLAS and LAPACK routines that the linear algebra calls, declared by the
// system's headers (cblas.h, and LAPACK's Fortran interface in lapack.h) so that
// the compiler checks every call, and the helpers shared by its files. LAPACK's
// character arguments carry their hidden lengths (passed as 1).
#pragma once
#include <complex>
#include <cstddef>
#include <string>
#include <vector>

// LAPACK's complex numbers are C++'s, which share their layout.
#define lapack_complex_float std::complex<float>
#define lapack_complex_double std::complex<double>
#include <cblas.h>
#include <lapack.h>

#include "linalg/linalg.h"

typedef std::complex<double> zdouble;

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
