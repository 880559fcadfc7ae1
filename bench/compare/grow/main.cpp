// Hand-written growth one element at a time, 10^5 times each, of two vectors.
#include <chrono>
#include <cstdio>
#include <vector>

int main() {
  const int n = 100000;
  auto start = std::chrono::steady_clock::now();
  std::vector<double> y, a;
  for (int k = 1; k <= n; k++) y.push_back(k);
  for (int k = 1; k <= n; k++) a.push_back(2.0 * k);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  for (double v : y) sum += v;
  for (double v : a) sum += v;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", sum + double(y.size()) * double(a.size()));
  return 0;
}
