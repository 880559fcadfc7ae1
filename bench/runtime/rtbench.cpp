// Prints the runtime's speed on generated-code shapes and the -O2 compile time of a 100-line unit.
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <string>
#include <vector>

#include "zorlib.h"

// posix_spawnp takes the environment explicitly, and passing environ gives g++ this process's
// variables.
extern char** environ;

namespace {

double seconds_since(std::chrono::steady_clock::time_point t0) {
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

// The shortest wall time of the runs is kept; 1e30 lies above any real measurement, so runs = 0
// returns 1e30.
template <class F> double best_of(int runs, F f) {
  double best = 1e30;
  for (int r = 0; r < runs; ++r) {
    auto t0 = std::chrono::steady_clock::now();
    f();
    double s = seconds_since(t0);
    if (s < best) best = s;
  }
  return best;
}

// M: s = 0; for k = 1:n, s = s + x(k); end  (k a matrix variable, as by default)
double loop_sum(M<double> x, double n) {
  M<double> s("s", 0, 0);
  M<double> k("k", 0, 0);
  s = 0.0;
  for (k = 1.0; k.r <= n; k.r += 1.0) {
    s = s + x(k);
  }
  return double(s);
}

// M: for k = 1:n, y(k) = 2*x(k) + 1; end
void loop_write(M<double>& y, M<double> x, double n) {
  M<double> k("k", 0, 0);
  for (k = 1.0; k.r <= n; k.r += 1.0) {
    y(k) = 2.0 * x(k) + 1.0;
  }
}

// M: for j = 1:n, for i = 1:n, t = t + a(i,j); end, end
double loop_2d(M<double> a, double n) {
  M<double> t("t", 0, 0), i("i", 0, 0), j("j", 0, 0);
  t = 0.0;
  for (j = 1.0; j.r <= n; j.r += 1.0) {
    for (i = 1.0; i.r <= n; i.r += 1.0) {
      t = t + a(i, j);
    }
  }
  return double(t);
}

double by_value(M<double> x) { return x.size(); }

// The header directory is taken as the directory of this executable, read through /proc/self/exe;
// readlink does not terminate buf, so its returned length is used, and a failed readlink leaves
// exe empty.
double compile_seconds() {
  char buf[4096];
  ssize_t len = readlink("/proc/self/exe", buf, sizeof buf - 1);
  std::string exe(buf, len > 0 ? std::size_t(len) : 0);
  // With no '/' found, rfind gives npos and npos+1 wraps to 0, so root is empty and the include
  // option is just "-I".
  std::string root = exe.substr(0, exe.rfind('/') + 1);
  std::vector<std::string> args = {"g++", "-std=c++17", "-O2", "-I" + root,
                                   "-c", UNIT100, "-o", "/tmp/zl_bench_unit100.o"};
  std::vector<char*> argv;
  // posix_spawnp wants mutable char pointers; each one points into a string of args, which lives
  // until the lambda below has run its three spawns.
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return best_of(3, [&] {
    pid_t pid;
    if (posix_spawnp(&pid, "g++", nullptr, nullptr, argv.data(), environ) != 0) return;
    int status;
    waitpid(pid, &status, 0);
  });
}

}  // namespace

int main() {
  const double n = 1e6;
  M<double> x("x", 0, 0), y("y", 0, 0), z("z", 0, 0);
  x = colon(1.0, 1.0, n);
  y = zeros(1.0, n);
  double raw = 0, t;
  // raw is reset on every run and feeds the exit status at the end, which keeps the sum of this
  // loop in use.
  t = best_of(3, [&] { raw = 0; for (int i = 0; i < int(n); ++i) raw += x.re()[i]; });
  // Dividing by n = 1e6 and scaling by 1e9 turns seconds into nanoseconds per element; for
  // example, 0.002 s prints 2.00.
  std::printf("raw C++ sum loop          %8.2f ns/element\n", t / n * 1e9);
  t = best_of(3, [&] { loop_sum(x, n); });
  std::printf("s = s + x(k) loop         %8.2f ns/iteration\n", t / n * 1e9);
  t = best_of(3, [&] { loop_write(y, x, n); });
  std::printf("y(k) = 2*x(k) + 1 loop    %8.2f ns/iteration\n", t / n * 1e9);
  M<double> sq = ones(1000.0, 1000.0);
  t = best_of(3, [&] { loop_2d(sq, 1000.0); });
  // The 1000x1000 double loop runs 1e6 iterations, the same count n that scales the time.
  std::printf("t = t + a(i,j) loop       %8.2f ns/iteration\n", t / n * 1e9);
  t = best_of(3, [&] { z = times(x, x) + x * 2.0 - 1.0; });
  std::printf("z = x.*x + x*2 - 1        %8.2f ns/element\n", t / n * 1e9);
  t = best_of(3, [&] { z = sum(sqrt(x)); });
  std::printf("sum(sqrt(x))              %8.2f ns/element\n", t / n * 1e9);
  t = best_of(3, [&] { for (int i = 0; i < 1000000; ++i) by_value(x); });
  std::printf("pass 1e6 elements by value %7.2f ns/call\n", t / 1e6 * 1e9);
  t = best_of(3, [&] {
    M<double> g("g", 0, 0);
    for (double k = 1; k <= 100000; ++k) g(g.size() + 1.0) = k;
  });
  // This time covers all 1e5 growths at once, so it is printed in milliseconds rather than per
  // step.
  std::printf("g(end+1) = k, 1e5 times   %8.2f ms\n", t * 1e3);
  M<double> a = ones(300.0, 300.0);
  t = best_of(3, [&] { z = a * a; });
  std::printf("300x300 product           %8.2f ms\n", t * 1e3);
  std::printf("g++ -O2, 100-line unit    %8.2f s\n", compile_seconds());
  // The exit status is 1 only when the raw sum is not positive.
  return raw > 0 ? 0 : 1;
}
