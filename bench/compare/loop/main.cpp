// Hand-written scalar loop: sum of squares of 1..10^7.
#include <chrono>
#include <cstdio>

int main() {
  const long n = 10000000;
  auto start = std::chrono::steady_clock::now();
  double s = 0;
  // The squares are formed in double, not long; the true sum n(n+1)(2n+1)/6 ≈ 3.33e20 passes 2^53,
  // so rounding shapes the checksum.
  for (long k = 1; k <= n; k++) s = s + double(k) * double(k);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", s);
  return 0;
}
