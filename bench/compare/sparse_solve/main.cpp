// Hand-written tridiagonal solve with 10^5 unknowns through LAPACK dgtsv.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

extern "C" void dgtsv_(const int* n, const int* nrhs, double* dl, double* d, double* du, double* b,
                       const int* ldb, int* info);

int main() {
  const int n = 100000, nrhs = 1;
  // h is the spacing of n interior points on (0,1), and b holds h^2·sin(pi·x_i), so the system is
  // the second-difference form of u'' = sin(pi x) with zero ends.
  const double h = 1.0 / (n + 1), pi = 3.14159265358979323846;
  std::vector<double> b(n);
  for (int i = 0; i < n; i++) b[i] = h * h * std::sin(pi * h * (i + 1));
  int info = 0;
  auto start = std::chrono::steady_clock::now();
  // The diagonals are built inside the timed span because dgtsv overwrites dl, d and du while it
  // eliminates, so they cannot be reused.
  std::vector<double> dl(n - 1, 1.0), d(n, -2.0), du(n - 1, 1.0);
  dgtsv_(&n, &nrhs, dl.data(), d.data(), du.data(), b.data(), &n, &info);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  for (double v : b) sum += v;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.6g\n", sum);
  return info != 0;
}
