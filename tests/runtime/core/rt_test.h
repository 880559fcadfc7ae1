// Helpers of the core runtime tests: errors caught as exceptions, compact
// value texts for tables of cases.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <stdexcept>
#include <string>

#include "zorlib.h"

namespace rt_test {

struct rt_failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};

inline void throwing_handler(const char* msg) { throw rt_failure(msg); }

// Installs the throwing handler for every test of a suite.
class runtime_test : public ::testing::Test {
 protected:
  void SetUp() override { zv_set_error_handler(throwing_handler); }
  void TearDown() override { zv_set_error_handler(nullptr); }
};

// The message of the run-time error that f raises, or "" if it raises none.
template <class F> std::string error_of(F f) {
  try {
    f();
  } catch (const rt_failure& e) {
    return e.what();
  }
  return "";
}

// "2x3 s: 1 2 3 ..." : shape, kind (s string, l logical, c complex) and values
// (complex values as re+imi).
inline std::string show(const Mat& x) {
  std::string t = std::to_string(x.rows()) + "x" + std::to_string(x.cols());
  if (x.isstr()) t += " s";
  if (x.islogical()) t += " l";
  if (x.isc()) t += " c";
  t += ":";
  for (std::size_t k = 0; k < x.numel(); ++k) {
    char b[64];
    if (x.re()[k] != x.re()[k]) std::snprintf(b, sizeof b, " nan");
    else if (x.isc()) std::snprintf(b, sizeof b, " %g%+gi", x.re()[k], x.im()[k]);
    else std::snprintf(b, sizeof b, " %g", x.re()[k]);
    t += b;
  }
  return t;
}

// A named variable holding the given row, as generated code declares them.
inline Mat var(const char* name, const Mat& value) {
  Mat x(name, 0, 0);
  x = value;
  return x;
}

}  // namespace rt_test
