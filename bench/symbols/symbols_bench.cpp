// Symbol table benchmark: time per insertion and per lookup for a million names.
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "symbols/SYMBOL.h"

using bench_clock = std::chrono::steady_clock;

static double ns_per_op(bench_clock::time_point start, std::size_t ops) {
  std::chrono::duration<double, std::nano> d = bench_clock::now() - start;
  return d.count() / ops;
}

static std::vector<std::string> make_names(std::size_t n) {
  std::vector<std::string> names(n);
  char buf[16];
  for (std::size_t i = 0; i < n; i++) {
    std::snprintf(buf, sizeof buf, "v%07zu", i);
    names[i] = buf;
  }
  return names;
}

// Inserts the names in the given order, then looks each up in a shuffled order.
static void run(const char* label, std::vector<std::string> names, bool shuffle_inserts) {
  std::mt19937 rng(7);
  if (shuffle_inserts) std::shuffle(names.begin(), names.end(), rng);
  symbol_type table;
  symbol_info info;
  auto start = bench_clock::now();
  for (const std::string& n : names) table.add(n.c_str(), SYM_LOCAL, info);
  double insert = ns_per_op(start, names.size());
  std::shuffle(names.begin(), names.end(), rng);
  long found = 0;
  start = bench_clock::now();
  for (const std::string& n : names) found += table.lookup(n.c_str(), SYM_ANY_VARIABLE) >= 0;
  double lookup = ns_per_op(start, names.size());
  std::printf("%-34s %8zu names: insert %9.1f ns/op, lookup %7.1f ns/op (%ld found)\n", label,
              names.size(), insert, lookup, found);
}

int main() {
  run("names inserted in name order", make_names(1000000), false);
  // Each insertion shifts the sorted index behind its position, so random order is quadratic.
  run("names inserted in random order", make_names(100000), true);
  run("names inserted in random order", make_names(300000), true);
  return 0;
}
