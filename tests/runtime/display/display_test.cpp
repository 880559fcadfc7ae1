// Golden tests of display_named and display_disp against the text Octave printed.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <limits>

#include "cases.h"
#include "display/display.h"

using namespace dt;

namespace {

// Shared constants for non-finite elements in the case tables.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// The inner struct d holds a cell, so one value exercises nesting two levels deep. It is reused by
// struct_nested, cell_with_struct and disp_struct.
mvalue sample_struct() {
  mvalue d = strct({{"e", num(2)}, {"f", cell(1, 1, {num(1)})}});
  return strct({{"a", num(1)}, {"b", str("hello")}, {"c", row({1, 2, 3})}, {"d", d}});
}

// With an integer start and step every element is whole, so range clears the flag. The result is a
// plain row 1..n, which the column-split cases use.
mvalue one_to(int n) { return range(1, 1, n); }

// Three nested structs: the innermost lists its fields by size and type only.
mvalue deep_struct() {
  // The fields cover scalars, complex and logical rows, empty shapes, a fractional range, an empty
  // char, cell and struct, a char matrix, NaN and a further struct. This shows how each kind is
  // summarised at the innermost level.
  mvalue b = strct({{"c1", num(5)},
                    {"c2", cplx(1, 1, {1}, {2})},
                    {"c3", cplx(1, 2, {1, 3}, {2, 0})},
                    {"c4", logic(1, 1, {1})},
                    {"c5", logic(1, 2, {1, 0})},
                    {"c6", mat(0, 0, {})},
                    {"c7", mat(0, 3, {})},
                    {"c9", range(0, 0.5, 1)},
                    {"d1", chars({})},
                    {"d3", cell(0, 0, {})},
                    {"d4", strct({})},
                    {"d5", strct_array(0, 0, {"q"}, {})},
                    {"d6", chars({"ab", "cd"})},
                    {"d8", num(nan)},
                    {"d9", strct({{"e", num(1)}})}});
  // Wrapping b in a, which holds b, makes b the third struct level down.
  return strct({{"a", strct({{"b", b}})}});
}

// Each case: its name in display_cases.m, the value, and whether it is shown by
// disp instead of as "x = ...".
struct display_case {
  // Must match a "@@@ name" section in the recorded output.
  const char* name;
  // Called once per run, so each check starts from a freshly built value.
  std::function<mvalue()> make;
  // False prints as display_named(v, "x"); true prints through display_disp.
  bool disp = false;
};

// A function-local static: built once on first use and shared by later calls.
const std::vector<display_case>& cases() {
  static const std::vector<display_case> list = {
      {"int_scalar", [] { return num(5); }},
      {"neg_int_scalar", [] { return num(-42); }},
      {"int_scalar_7", [] { return num(1234567); }},
      {"int_scalar_e", [] { return num(12345678); }},
      {"pi", [] { return num(M_PI); }},
      {"frac_12_5", [] { return num(12.5); }},
      {"frac_100_5", [] { return num(100.5); }},
      {"frac_1000_5", [] { return num(1000.5); }},
      {"small_0_05", [] { return num(0.05); }},
      {"small_0_01", [] { return num(0.01); }},
      {"small_e", [] { return num(0.001); }},
      {"large_e", [] { return num(10000.5); }},
      {"neg_frac", [] { return num(-2.5); }},
      {"e_big", [] { return num(1e10); }},
      {"e_tiny_neg", [] { return num(-1e-100); }},
      {"nan", [] { return num(nan); }},
      {"inf", [] { return num(inf); }},
      {"neg_inf", [] { return num(-inf); }},
      {"neg_zero", [] { return num(-0.0); }},
      {"empty", [] { return mat(0, 0, {}); }},
      {"empty_0x3", [] { return mat(0, 3, {}); }},
      {"logical_scalar", [] { return logic(1, 1, {1}); }},
      {"int_row", [] { return row({1, 2, 3}); }},
      {"int_neg", [] { return mat(2, 2, {-1, -2, 3, 400}); }},
      {"int_6digits", [] { return row({123456, -1}); }},
      {"int_e", [] { return row({1234567, 1}); }},
      {"zeros_row", [] { return row({0, 0, 0}); }},
      {"int_nan_inf", [] { return row({1, nan, inf, -inf}); }},
      {"all_nan", [] { return row({nan, nan}); }},
      {"frac_matrix", [] { return mat(2, 2, {1.5, -2.25, 3, 4}); }},
      {"frac_mixed_ld", [] { return mat(2, 1, {0.5, 100.25}); }},
      {"frac_small", [] { return row({0.01, 1}); }},
      {"frac_nan", [] { return mat(2, 2, {0.1, nan, inf, 2}); }},
      {"frac_e_switch", [] { return row({1000.5, 0.5}); }},
      {"e_matrix", [] { return row({1e-5, 1e5}); }},
      {"e_matrix_zero", [] { return row({0, 1e6, 0.5}); }},
      {"e_matrix_neg", [] { return row({-1e6, 2.5}); }},
      {"e_3digit", [] { return row({1e100, 1}); }},
      {"e_nan", [] { return row({nan, 1e10}); }},
      {"neg_zero_matrix", [] { return row({-0.0, 1.5}); }},
      {"column", [] { return mat(3, 1, {1, 2, 3}); }},
      {"split_20", [] { return one_to(20); }},
      {"split_17", [] { return one_to(17); }},
      {"split_18", [] { return one_to(18); }},
      {"split_zeros", [] { return fill(1, 30, 0); }},
      {"split_frac", [] { return range(1.5, 1, 12.5, false); }},
      {"split_e",
       [] {
         // The values 100000.5 through 1000000.5 are both fractional and wide, which forces the
         // exponent layout across split columns.
         mvalue v = one_to(10);
         for (double& x : v.re) x = x * 1e5 + 0.5;
         return v;
       }},
      {"split_2rows",
       [] {
         // Only the shape changes. The column-major data 1..40 is read as 2x20, so column j holds
         // 2j+1 over 2j+2, giving a first row of 1, 3, 5, ... and a second row of 2, 4, 6, ...
         mvalue v = one_to(40);
         v.rows = 2;
         v.cols = 20;
         return v;
       }},
      {"cplx_int", [] { return cplx(1, 1, {3}, {4}); }},
      {"cplx_neg", [] { return cplx(1, 1, {-3}, {-4}); }},
      {"cplx_frac", [] { return cplx(1, 1, {0.5}, {2}); }},
      {"cplx_big", [] { return cplx(1, 1, {1e5}, {1}); }},
      {"cplx_zero_im", [] { return cplx(1, 1, {1}, {0}); }},
      {"cplx_pure", [] { return cplx(1, 1, {0}, {1.5}); }},
      {"cplx_negzero_im", [] { return cplx(1, 1, {1}, {-0.0}); }},
      {"cplx_small", [] { return cplx(1, 1, {0.01}, {1}); }},
      {"cplx_e_scalar", [] { return cplx(1, 1, {1000.5}, {1}); }},
      {"cplx_matrix", [] { return cplx(1, 2, {1, 3}, {2, -4}); }},
      {"cplx_zero_parts", [] { return cplx(1, 2, {0, 2}, {0.5, 0}); }},
      {"cplx_nan", [] { return cplx(2, 2, {1, 3.25, nan, 0}, {2.5, -4, 0, 1}); }},
      {"cplx_e", [] { return cplx(1, 2, {1e6, 2}, {1, 0}); }},
      {"cplx_inf", [] { return cplx(1, 2, {inf, 2}, {1, 0}); }},
      {"cplx_mins", [] { return cplx(1, 2, {0.01, 2}, {1, 0}); }},
      {"cplx_split",
       [] {
         mvalue v = one_to(20);
         // im gets one entry per element of re, making every element complex with imaginary part
         // 1.
         v.im.assign(20, 1);
         return v;
       }},
      {"logical_row", [] { return logic(1, 3, {1, 0, 1}); }},
      {"logical_matrix", [] { return logic(2, 2, {1, 0, 0, 1}); }},
      {"logical_zeros_30", [] { return fill(1, 30, 0, vclass::logical); }},
      {"logical_split", [] { return fill(1, 30, 1, vclass::logical); }},
      {"logical_empty", [] { return logic(0, 3, {}); }},
      {"str", [] { return str("hello"); }},
      {"str_matrix", [] { return chars({"ab", "cd"}); }},
      {"str_empty", [] { return chars({}); }},
      {"str_0x5", [] { return chars({}, 5); }},
      {"str_3x0", [] { return chars({"", "", ""}); }},
      {"range_quarter", [] { return range(0, 0.25, 1); }},
      {"range_neg", [] { return range(-1, 0.5, 1); }},
      {"range_down", [] { return range(0, -0.25, -1); }},
      {"range_int", [] { return range(1, 1, 5); }},
      {"range_neg_int", [] { return range(-5, 1, -1); }},
      {"range_tenths", [] { return range(0, 0.1, 0.3); }},
      {"range_10", [] { return range(10, 0.5, 11); }},
      {"range_transposed",
       [] {
         // keep_flag is false, so no range flag is set. Swapping the dimensions turns the 1x5 row
         // 0, 0.25, ..., 1 into a 5x1 column.
         mvalue v = range(0, 0.25, 1, false);
         std::swap(v.rows, v.cols);
         return v;
       }},
      {"cell_mixed", [] { return cell(2, 2, {num(1), str("abc"), row({1, 2, 3}), cell(0, 0, {})}); }},
      {"cell_empty", [] { return cell(0, 0, {}); }},
      {"cell_2x0", [] { return cell(2, 0, {}); }},
      {"cell_nested",
       [] { return cell(1, 2, {cell(1, 2, {num(1), str("x")}), mat(2, 2, {1.5, 2.5, 3, 4})}); }},
      {"cell_misc",
       [] { return cell(1, 4, {cplx(1, 1, {1}, {2}), logic(1, 1, {1}), logic(1, 2, {1, 0}), chars({})}); }},
      {"cell_split", [] { return cell(1, 1, {one_to(20)}); }},
      {"cell_charmat_range", [] { return cell(1, 2, {chars({"ab", "cd"}), range(0, 0.25, 1)}); }},
      {"cell_empty_matrix", [] { return cell(1, 1, {mat(0, 0, {})}); }},
      {"struct_nested", sample_struct},
      {"struct_array", [] { return strct_array(1, 2, {"a"}, {num(1), num(2)}); }},
      {"struct_empty_array", [] { return strct_array(0, 0, {"a"}, {}); }},
      {"struct_nofields", [] { return strct({}); }},
      {"struct_fields_empty",
       [] {
         return strct({{"a", strct_array(1, 2, {"b"}, {num(1), num(2)})},
                       {"e", cell(0, 0, {})},
                       {"f", mat(0, 3, {})},
                       {"g", chars({})}});
       }},
      {"cell_with_struct", [] { return cell(1, 1, {sample_struct()}); }},
      {"struct_split",
       [] { return strct({{"m", mat(2, 2, {1, 2, 3, 4})}, {"z", mat(0, 0, {})}, {"w", one_to(20)}}); }},
      {"int_nan_wide", [] { return row({1e5, nan}); }},
      {"int_neg_inf_wide", [] { return row({-1e5, inf}); }},
      {"frac_neg", [] { return row({-0.5, -100.25}); }},
      {"frac_three", [] { return row({0.1, 0.22, 0.333}); }},
      {"int_5digits", [] { return row({99999, 1}); }},
      {"frac_5digits_e", [] { return row({99999.5, 1}); }},
      {"int_scalar_5", [] { return num(99999); }},
      {"e_tiny_exponent", [] { return row({1e-100, 1.5}); }},
      {"e_small_column", [] { return mat(2, 1, {1e-5, -1e-5}); }},
      {"e_small_neg", [] { return row({-1e-3, 2.5e-3}); }},
      {"int_matrix_6", [] { return mat(2, 2, {1e5, 2e5, 3e5, 4e5}); }},
      {"split_neg",
       [] {
         // Negates 1..20 so that the split layout must make room for a sign in every column.
         mvalue v = one_to(20);
         for (double& x : v.re) x = -x;
         return v;
       }},
      {"split_rows_frac",
       [] {
         // 1..60 times 1.5 gives 1.5 to 90. Read as 3x20, column j holds 1.5*(3j+1) through
         // 1.5*(3j+3).
         mvalue v = one_to(60);
         for (double& x : v.re) x *= 1.5;
         v.rows = 3;
         v.cols = 20;
         return v;
       }},
      {"cplx_e_3digit", [] { return cplx(1, 2, {1e100, 2}, {1, 0}); }},
      {"cplx_signed_zeros", [] { return cplx(1, 2, {1, 2}, {0, -0.0}); }},
      {"cplx_nan_im", [] { return cplx(1, 1, {1}, {nan}); }},
      {"cplx_nan_nan", [] { return cplx(1, 1, {nan}, {nan}); }},
      {"cplx_nan_negative", [] { return cplx(1, 1, {-nan}, {-nan}); }},  // sign shown
      {"cplx_inf_int", [] { return cplx(1, 1, {inf}, {1}); }},
      {"cplx_nan_matrix", [] { return cplx(1, 2, {1, nan}, {nan, 2.5}); }},
      {"cplx_frac_scalar", [] { return cplx(1, 1, {0.1}, {0.2}); }},
      {"range_e", [] { return range(0, 1e-3, 3e-3); }},
      {"range_split", [] { return range(0, 0.25, 5); }},
      {"range_e_big", [] { return range(1e5, 0.5, 1e5 + 1); }},
      {"range_to_zero", [] { return range(-0.5, 0.25, 0); }},
      {"cell_complex_struct",
       [] {
         return cell(1, 3, {cplx(1, 2, {1, 2}, {3, 4}), strct_array(1, 2, {"a"}, {num(1), num(2)}),
                            cell(1, 1, {cell(0, 0, {})})});
       }},
      {"struct_logical_char",
       [] { return strct({{"l", logic(1, 2, {1, 0})}, {"c", chars({"ab", "cd"})}, {"n", cell(0, 0, {})}}); }},
      {"struct_deep", deep_struct},
      {"struct_deep_in_cell",
       [] { return cell(1, 1, {strct({{"p", strct({{"q", strct({{"r", num(1)}})}})}})}); }},
      {"cplx_nan_int", [] { return cplx(1, 1, {nan}, {13}); }},
      {"cplx_nan_small", [] { return cplx(1, 1, {nan}, {0.00193}); }},
      {"cplx_inf_frac", [] { return cplx(1, 1, {-inf}, {4833.54}); }},
      {"cplx_inf_wide_int", [] { return cplx(1, 1, {inf}, {-1942}); }},
      {"single_int_matrix", [] { return row({1.00000001, 2}); }},
      {"tiny_int_matrix", [] { return row({1e-46, 1}); }},
      {"tiny_neg_matrix", [] { return row({-1e-46, 1e5}); }},
      {"near_int_matrix", [] { return row({2.9999999999, 1}); }},
      {"near_int_5digits", [] { return row({99999.999, 1}); }},
      {"tiny_nan", [] { return row({1e-46, nan}); }},
      {"scalar_exact", [] { return num(1.00000001); }},
      {"cplx_single_int", [] { return cplx(1, 2, {1 + 1e-10, 2}, {1, 1}); }},
      {"cplx_scalar_exact", [] { return cplx(1, 1, {1 + 1e-10}, {1}); }},
      {"range_near_zero", [] { return range(-0.3, 0.1, 0.3); }},
      {"range_hundredths", [] { return range(0.01, 0.01, 0.05); }},
      {"range_e_symmetric", [] { return range(-0.001, 0.0005, 0.001); }},
      {"range_descending", [] { return range(1.5, -0.5, -1.5); }},
      {"range_short_of_limit", [] { return range(0, 0.3, 1); }},
      {"cplx_split_narrow",
       [] {
         // Nine complex elements, a row short enough to need fewer split columns than cplx_split.
         mvalue v = one_to(9);
         v.im.assign(9, 1);
         return v;
       }},
      {"range_exact_int_test", [] { return range(-17787, -0.0001, -17787.0004); }},
      {"disp_pi", [] { return num(M_PI); }, true},
      {"disp_row", [] { return row({1, 2, 3}); }, true},
      {"disp_empty", [] { return mat(0, 0, {}); }, true},
      {"disp_0x3", [] { return mat(0, 3, {}); }, true},
      {"disp_str", [] { return str("hello"); }, true},
      {"disp_strmat", [] { return chars({"ab", "cd"}); }, true},
      {"disp_str_empty", [] { return chars({}); }, true},
      {"disp_true", [] { return logic(1, 1, {1}); }, true},
      {"disp_cplx", [] { return cplx(1, 1, {1}, {2}); }, true},
      {"disp_nan_row", [] { return row({1.5, nan}); }, true},
      {"disp_split", [] { return one_to(20); }, true},
      {"disp_cell", [] { return cell(1, 1, {num(1)}); }, true},
      {"disp_cell_empty", [] { return cell(0, 0, {}); }, true},
      {"disp_struct", sample_struct, true},
      {"disp_struct_array", [] { return strct_array(1, 2, {"a"}, {num(1), num(2)}); }, true},
      {"disp_range", [] { return range(0, 0.25, 1); }, true},
      {"disp_e", [] { return row({1e-5, 1}); }, true},
      {"disp_cplx_matrix", [] { return cplx(1, 2, {1, 3}, {2, -4}); }, true},
      {"disp_struct_deep", deep_struct, true},
  };
  // Returns the same static list on every call.
  return list;
}

// Each case is looked up by name in the recorded sections. It is printed the way its disp flag
// selects and compared byte for byte, trailing newlines included.
TEST(Display, MatchesOctaveText) {
  auto expected = sections("display_cases.out");
  // Equal counts catch a section recorded without a table entry. The lookup below catches a table
  // entry with no section.
  ASSERT_EQ(expected.size(), cases().size()) << "display_cases.m and the table differ";
  for (const display_case& c : cases()) {
    // Adds the case name to every failure message in this iteration.
    SCOPED_TRACE(c.name);
    auto it = expected.find(c.name);
    // ASSERT stops the whole test at the first case whose name is missing from the recording.
    ASSERT_NE(it, expected.end());
    mvalue v = c.make();
    EXPECT_EQ(c.disp ? zl::display_disp(v) : zl::display_named(v, "x"), it->second);
  }
}

// format long: the same rules with sixteen significant digits.
TEST(Display, FormatLongMatchesOctaveText) {
  // A local table, not the shared cases(), because these sections come from a separate recording
  // made in format long.
  const std::vector<display_case> list = {
      {"pi", [] { return num(M_PI); }},
      {"neg_pi", [] { return num(-M_PI); }},
      {"frac_3digits", [] { return num(123.456); }},
      {"frac_8digits", [] { return num(12345678.9); }},
      {"small_fixed", [] { return num(0.1234); }},
      {"small_e", [] { return num(0.01234); }},
      {"int_scalar", [] { return num(123456); }},
      {"int_16digits", [] { return num(1.5e15); }},
      {"int_e", [] { return num(1e16); }},
      {"frac_row", [] { return row({M_PI, 1}); }},
      {"frac_column", [] { return mat(2, 1, {M_PI, -2.5}); }},
      {"int_row", [] { return row({1, 2, 3}); }},
      {"int_15digits", [] { return row({1, 1e14}); }},
      {"int_matrix_e", [] { return row({1, 1e15}); }},
      {"e_matrix", [] { return row({0.001, 1000}); }},
      {"frac_matrix_e", [] { return row({15, 1.5}); }},
      {"frac_nan", [] { return row({1.5, nan}); }},
      {"range_split", [] { return range(0, 0.25, 1); }},
      {"disp_pi", [] { return num(M_PI); }, true},
      {"disp_row", [] { return row({0.5, 2}); }, true},
  };
  auto expected = sections("format_long_cases.out");
  ASSERT_EQ(expected.size(), list.size()) << "format_long_cases.m and the table differ";
  // format long is global display state. It is switched on before any case is printed and must be
  // switched back afterwards, or later displays would keep sixteen digits.
  zl::set_format_long(true);
  for (const display_case& c : list) {
    SCOPED_TRACE(c.name);
    auto it = expected.find(c.name);
    ASSERT_NE(it, expected.end());
    mvalue v = c.make();
    EXPECT_EQ(c.disp ? zl::display_disp(v) : zl::display_named(v, "x"), it->second);
  }
  // Switches back to the short format, which the next check relies on.
  zl::set_format_long(false);
  // Confirms that switching off restores the short format: pi prints as 3.1416 again.
  EXPECT_EQ(zl::display_named(num(M_PI), "x"), "x = 3.1416\n");
}

}  // namespace
