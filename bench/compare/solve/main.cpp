// Hand-written 500x500 linear solve through LAPACK dgesv.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

extern "C" void dgemm_(const char* ta, const char* tb, const int* m, const int* n, const int* k,
                       const double* alpha, const double* a, const int* lda, const double* b,
                       const int* ldb, const double* beta, double* c, const int* ldc);
extern "C" void dgesv_(const int* n, const int* nrhs, double* a, const int* lda, int* ipiv,
                       double* b, const int* ldb, int* info);

int main() {
  const int n = 500, nrhs = 1;
  std::vector<double> g(n * n), a(n * n), b(n);
  std::vector<int> ipiv(n);
  for (int j = 1; j <= n; j++)
    for (int i = 1; i <= n; i++) g[(j - 1) * n + (i - 1)] = std::sin(double(i + 2 * j));
  const double one = 1, zero = 0;
  // g'*g has eigenvalues between 0 and at most n^2 = 250000, since every entry of g lies in
  // [-1,1]; adding n to each diagonal entry keeps them in [n, n^2+n], so the condition number
  // stays at most n+1 = 501.
  dgemm_("T", "N", &n, &n, &n, &one, g.data(), &n, g.data(), &n, &zero, a.data(), &n);
  for (int i = 0; i < n; i++) {
    a[i * n + i] += n;
    b[i] = std::cos(double(i + 1));
  }
  int info = 0;
  auto start = std::chrono::steady_clock::now();
  // dgesv overwrites a with its LU factors and b with the solution; info is nonzero on a bad
  // argument or an exactly singular factor, and it becomes the exit status.
  dgesv_(&n, &nrhs, a.data(), &n, ipiv.data(), b.data(), &n, &info);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  for (double v : b) sum += v;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", sum);
  return info != 0;
}
