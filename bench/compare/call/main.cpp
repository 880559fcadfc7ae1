// Calls of a function that the compiler may not inline: s += sq(k), k = 1..1e6.
#include <chrono>
#include <cstdio>

__attribute__((noinline)) double sq(double x) { return x * x; }

int main() {
  auto start = std::chrono::steady_clock::now();
  double s = 0;
  for (int k = 1; k <= 1000000; ++k) s += sq(k);
  double e = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
  std::printf("time %.6f\nchecksum %.15g\n", e, s);
}
