// Hand-written 500x500 matrix product through BLAS dgemm.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

// The Fortran BLAS entry point takes every argument by pointer, scalars included, and reads
// matrices column by column.
extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* b,
                       const int* ldb, const double* beta, double* c, const int* ldc);

int main() {
  const int n = 500;
  std::vector<double> a(n * n), b(n * n), c(n * n);
  for (int j = 1; j <= n; j++)
    for (int i = 1; i <= n; i++) {
      // Element (i,j), counted from 1, sits at (j-1)*n+(i-1), the column-major layout that dgemm
      // reads with leading dimension n; for example, (2,1) is index 1.
      a[(j - 1) * n + (i - 1)] = std::sin(double(i + 2 * j));
      b[(j - 1) * n + (i - 1)] = std::cos(double(3 * i - j));
    }
  const double one = 1, zero = 0;
  auto start = std::chrono::steady_clock::now();
  // With alpha 1 and beta 0, c becomes a*b and its prior contents are not used; only this call is
  // timed.
  dgemm_("N", "N", &n, &n, &n, &one, a.data(), &n, b.data(), &n, &zero, c.data(), &n);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  for (double v : c) sum += v;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", sum);
  return 0;
}
