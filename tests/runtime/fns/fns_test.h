// Helpers of the builtin tests: values written as the case recorder writes
// them in Octave, and the table of recorded results.
#pragma once
#include <map>
#include <string>

#include "../core/rt_test.h"

namespace fns_test {

// A text argument: s("abc").
inline Mat s(const char* t) { return TM(t); }

// A row or a column of the numbers: row(1, 2.5, NAN).
template <class... T> Mat row(T... v) {
  const double d[] = {double(v)...};
  Mat x;
  x.alloc(1, int(sizeof...(v)));
  for (std::size_t k = 0; k < sizeof...(v); ++k) x.re_w()[k] = m_type(d[k]);
  return x;
}
template <class... T> Mat col(T... v) { return transpose(row(v...)); }

// "double 2x2: 1 3 2 4", "logical 1x2: 1 0", "char 1x2: 'ab'" (rows joined by
// "|"), "complex 1x1: 1+2i", "cell 1x2: {double 1x1: 1; char 1x1: 'x'}",
// "struct 1x1: a,b {double 1x1: 1; char 1x1: 'x'}":
// the text that fixtures/record_cases.m writes for a value.
std::string show(const Mat& x);
std::string show(const Cell& x);
// The same with 17 significant digits, for the cases "nx|expression".
std::string exact(const Mat& x);

// The recorded line for a case "n|expression" of fixtures/cases.txt.
std::string recorded(const std::string& key);

// One row of a table: the case line as in cases.txt and the text our value gives.
struct row_t {
  const char* key;
  std::string (*got)();
};

// Runs each row, turning a run-time error into "error: message" (its new lines
// written \\n, as the recorder writes them), and
// compares it with the recorded result.
void check_rows(const row_t* rows, std::size_t n);
template <std::size_t N> void check_rows(const row_t (&rows)[N]) { check_rows(rows, N); }

// The outputs of a call with two or three of them, each shown, joined by " ; ".
template <class F> std::string two(F f) {
  Mat a, b;
  f(a, b);
  return show(a) + " ; " + show(b);
}
// The same for the cases "2x|expression", each output with 17 digits.
template <class F> std::string two_exact(F f) {
  Mat a, b;
  f(a, b);
  return exact(a) + " ; " + exact(b);
}
template <class F> std::string three(F f) {
  Mat a, b, c;
  f(a, b, c);
  return show(a) + " ; " + show(b) + " ; " + show(c);
}

}  // namespace fns_test

// Shorthand for a table row: R("1|magic(3)", show(magic(3.0)))
#define R(KEY, EXPR) \
  fns_test::row_t { KEY, []() -> std::string { return EXPR; } }
