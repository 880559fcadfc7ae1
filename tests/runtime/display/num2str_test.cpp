// Table tests of num2str, int2str and mat2str against the char rows Octave returned.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cases.h"
#include "display/display.h"

using namespace dt;

namespace {

// Shared constants for non-finite inputs to the conversions.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// call performs the conversion itself, so it can throw rt_failure when the function reports an
// error.
struct conversion_case {
  const char* name;
  std::function<mvalue()> call;
};

// Built once on first use, as in the display tests.
const std::vector<conversion_case>& cases() {
  static const std::vector<conversion_case> list = {
      {"n_pi", [] { return zl::num2str(num(M_PI)); }},
      {"n_int", [] { return zl::num2str(num(42)); }},
      {"n_neg_int", [] { return zl::num2str(num(-7)); }},
      {"n_int_matrix", [] { return zl::num2str(mat(2, 2, {1, 2, 3, 4})); }},
      {"n_neg_matrix", [] { return zl::num2str(mat(2, 2, {-1, 20, 300, -4000})); }},
      {"n_frac_row", [] { return zl::num2str(row({1.5, -2.25, 3})); }},
      {"n_frac_matrix", [] { return zl::num2str(mat(2, 2, {M_PI, 1, -std::exp(1.0), 100.5})); }},
      {"n_big", [] { return zl::num2str(num(123456789)); }},
      {"n_huge", [] { return zl::num2str(num(1e20)); }},
      {"n_small", [] { return zl::num2str(num(0.000123456)); }},
      {"n_nan_inf", [] { return zl::num2str(row({1, nan, -inf})); }},
      {"n_nan_frac", [] { return zl::num2str(row({1.5, nan})); }},
      {"n_zero", [] { return zl::num2str(num(0)); }},
      {"n_logical", [] { return zl::num2str(logic(1, 3, {1, 0, 1})); }},
      {"n_char", [] { return zl::num2str(str("abc")); }},
      {"n_empty", [] { return zl::num2str(mat(0, 0, {})); }},
      {"n_prec", [] { return zl::num2str(num(M_PI), num(8)); }},
      {"n_prec_matrix", [] { return zl::num2str(mat(2, 1, {M_PI, std::exp(1.0)}), num(3)); }},
      {"n_format", [] { return zl::num2str(num(M_PI), str("%10.5f")); }},
      {"n_format_matrix", [] { return zl::num2str(mat(2, 2, {1, 2, 3, 4}), str("%d")); }},
      {"n_format_two", [] { return zl::num2str(row({1, 2, 3, 4}), str("%d,%d;")); }},
      {"n_complex", [] { return zl::num2str(cplx(1, 1, {3}, {4})); }},
      {"n_complex_frac", [] { return zl::num2str(cplx(1, 1, {1.5}, {-2.25})); }},
      {"n_complex_matrix", [] { return zl::num2str(cplx(2, 2, {1, 3, -0.0, 6}, {2, -4, -5, 0})); }},
      {"n_complex_prec", [] { return zl::num2str(cplx(1, 1, {M_PI}, {1}), num(4)); }},
      {"n_bad_prec", [] { return zl::num2str(num(M_PI), num(-1)); }},
      {"i_frac", [] { return zl::int2str(num(2.5)); }},
      {"i_neg_half", [] { return zl::int2str(num(-2.5)); }},
      {"i_matrix", [] { return zl::int2str(mat(2, 2, {1.2, -30.7, 100, 4})); }},
      {"i_nan", [] { return zl::int2str(row({1, nan, inf})); }},
      {"i_empty", [] { return zl::int2str(mat(0, 0, {})); }},
      {"i_complex", [] { return zl::int2str(cplx(1, 1, {2.7}, {3})); }},
      {"m_scalar", [] { return zl::mat2str(num(M_PI)); }},
      {"m_matrix", [] { return zl::mat2str(mat(2, 2, {1.5, 2.25, -3.125, 4})); }},
      {"m_logical", [] { return zl::mat2str(logic(1, 2, {1, 0})); }},
      {"m_logical_scalar", [] { return zl::mat2str(logic(1, 1, {1})); }},
      {"m_empty", [] { return zl::mat2str(mat(0, 0, {})); }},
      {"m_column", [] { return zl::mat2str(mat(3, 1, {1, 2, 3})); }},
      {"m_prec", [] { return zl::mat2str(num(M_PI), 4); }},
      {"m_complex", [] { return zl::mat2str(cplx(1, 2, {1, -3.5}, {2, -4})); }},
      {"m_nan_inf", [] { return zl::mat2str(row({nan, -inf, inf})); }},
      {"m_complex_zero_im", [] { return zl::mat2str(cplx(1, 2, {1, 2}, {-0.0, -0.0})); }},
      {"m_complex_scalar_neg_zero", [] { return zl::mat2str(cplx(1, 1, {1}, {-0.0})); }},
      {"neg_zero_num2str", [] { return zl::num2str(row({-0.0, 1})); }},
      {"neg_zero_int2str", [] { return zl::int2str(num(-0.0)); }},
      {"neg_zero_mat2str", [] { return zl::mat2str(num(-0.0)); }},
      {"n_complex_format", [] { return zl::num2str(cplx(1, 1, {1}, {2}), str("%5.2f")); }},
      {"n_complex_row_prec", [] { return zl::num2str(cplx(1, 2, {1, 2}, {0.5, 0.5}), num(3)); }},
      {"n_logical_prec", [] { return zl::num2str(logic(1, 2, {1, 0}), num(4)); }},
      {"i_logical", [] { return zl::int2str(logic(1, 2, {1, 0})); }},
  };
  return list;
}

// The recorded section: "RxC", then each row in brackets; or the error message.
std::string run(const conversion_case& c) {
  // Default-constructed, then replaced by the conversion's result when the call succeeds.
  mvalue r;
  try {
    r = c.call();
  } catch (const rt_failure& e) {
    // A failed call is written in the same bracketed form as the recorded error sections, so
    // expected errors compare like normal results.
    return std::string("[error: ") + e.what() + "]\n";
  }
  // EXPECT rather than ASSERT: a result of the wrong class is reported, but its text is still
  // built and compared.
  EXPECT_EQ(r.cls, zl::vclass::chr);
  // Header with the dimensions, for example "2x3".
  std::string out = std::to_string(r.rows) + "x" + std::to_string(r.cols) + "\n";
  for (int i = 0; i < r.rows; ++i) {
    out += "[";
    // Walks row i across the columns of the column-major re. For a 2x3 result, row 0 reads re[0],
    // re[2], re[4]. Each stored code is narrowed back to a char.
    for (int j = 0; j < r.cols; ++j) out += static_cast<char>(static_cast<int>(r.re[i + j * r.rows]));
    out += "]\n";
  }
  return out;
}

TEST(NumberText, MatchesOctave) {
  // Installed before any conversion, so run-time errors reach run as rt_failure.
  zv_set_error_handler(throwing_handler);
  auto expected = sections("num2str_cases.out");
  ASSERT_EQ(expected.size(), cases().size()) << "num2str_cases.m and the table differ";
  for (const conversion_case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto it = expected.find(c.name);
    ASSERT_NE(it, expected.end());
    // run already turns failures into text, so successes and errors are compared against the
    // recording the same way.
    EXPECT_EQ(run(c), it->second);
  }
}

}  // namespace
