// Hand-written recursive quicksort of 10^5 numbers on vectors, as the M
// program does it: the pivot taken off the end, the parts copied out, joined.
#include <chrono>
#include <cstdio>
#include <vector>

static std::vector<double> qsort(std::vector<double> a) {
  if (a.size() <= 1) return a;
  double p = a.back();
  a.pop_back();
  std::vector<double> lo, hi;
  for (double v : a) (v < p ? lo : hi).push_back(v);
  std::vector<double> s = qsort(lo), t = qsort(hi);
  s.reserve(s.size() + 1 + t.size());
  s.push_back(p);
  s.insert(s.end(), t.begin(), t.end());
  return s;
}

int main() {
  const long n = 100000;
  std::vector<double> a(n);
  for (long k = 0; k < n; k++) a[k] = double(((k + 1) * 7919) % 100003);
  auto start = std::chrono::steady_clock::now();
  std::vector<double> s = qsort(a);
  std::chrono::duration<double> e = std::chrono::steady_clock::now() - start;
  double sum = 0;
  bool sorted = true;
  for (long k = 0; k < n; k++) {
    sum += s[k] * double((k + 1) % 7);
    if (k > 0 && s[k] < s[k - 1]) sorted = false;
  }
  std::printf("time %.6f\n", e.count());
  std::printf("checksum %.15g\n", sum + (sorted ? 1 : 0));
  return 0;
}
