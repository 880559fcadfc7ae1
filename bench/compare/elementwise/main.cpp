// Hand-written element-wise arithmetic over 10^7 elements, a cumulative sum
// and a mask that zeroes the elements it leaves out.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <vector>

int main() {
  const long n = 10000000;
  std::vector<double> x(n);
  for (long k = 0; k < n; k++) x[k] = double(((k + 1) * 7919) % 10007) / 10007;
  auto start = std::chrono::steady_clock::now();
  std::vector<double> y(n), c(n);
  for (long k = 0; k < n; k++) y[k] = std::sin(x[k]) * x[k] + 2 * (x[k] * x[k]) - 1;
  double s = 0;
  for (long k = 0; k < n; k++) c[k] = s += y[k];
  for (long k = 0; k < n; k++)
    if (!(y[k] > .5 && x[k] < .9)) y[k] = 0;
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  for (double v : y) sum += v;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", sum + c[n - 1]);
  return 0;
}
