// Hand-written naive recursive Fibonacci number fib(27).
#include <chrono>
#include <cstdio>

// With n < 2 returning n itself, fib(0) is 0 and fib(1) is 1; fib(27) = 196418 takes 2*fib(28)-1 =
// 635621 calls.
static double fib(double n) { return n < 2 ? n : fib(n - 1) + fib(n - 2); }

int main() {
  auto start = std::chrono::steady_clock::now();
  double f = fib(27);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", f);
  return 0;
}
