// Table tests of format_printf against the text Octave's sprintf made for the same template and data.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>

#include "cases.h"
#include "display/display.h"

using namespace dt;

namespace {

// Shared constants for non-finite data arguments.
const double inf = std::numeric_limits<double>::infinity();
const double nan = std::numeric_limits<double>::quiet_NaN();

// One call: the section name, the template, and the data arguments in the order sprintf receives
// them.
struct printf_case {
  const char* name;
  // Escape sequences such as \n stay as two characters here, so format_printf must handle them
  // itself.
  const char* fmt;  // the M template as written between single quotes
  // Each mvalue may hold many elements. Templates are reused across them, as the reuse cases
  // exercise.
  std::vector<mvalue> args;
};

// A 0x0 double, the empty data argument in the empty_* and star_empty cases.
mvalue none() { return mat(0, 0, {}); }

// Built once on first use and shared by the test below.
const std::vector<printf_case>& cases() {
  static const std::vector<printf_case> list = {
      {"d_width_frac", "%5d|", {num(2.5)}},
      {"d_pi", "%d", {num(M_PI)}},
      {"d_prec_pi", "%.2d", {num(M_PI)}},
      {"d_big_int", "%d", {num(1e10)}},
      {"d_huge", "%d", {num(1e20)}},
      {"d_huge_frac", "%d", {num(1.5e10 + 0.5)}},
      {"d_neg_frac", "%d", {num(-0.5)}},
      {"d_flags_frac", "%.0d|%05d|%-7.3d|%+d", {num(2.5), num(2.5), num(2.5), num(2.5)}},
      {"d_limits", "%d|%d|%d", {num(1e15), num(1e17), num(std::pow(2, 53))}},
      {"d_saturate", "%d|%d", {num(std::pow(2, 62)), num(std::pow(2, 63))}},
      {"d_neg_big", "%d", {num(-3e9)}},
      {"x_frac", "%x", {num(2.5)}},
      {"i_frac", "%i", {num(2.5)}},
      {"u_neg", "%u", {num(-3)}},
      {"x_neg", "%x", {num(-1)}},
      {"o_neg", "%o", {num(-8)}},
      {"x_big", "%x", {num(3e9)}},
      {"c_frac", "%c", {num(2.5)}},
      {"c_neg", "%c|", {num(-1)}},
      {"c_nul", "%c", {num(0)}},
      {"c_wide", "%c|", {num(300)}},
      {"s_frac", "%s", {num(2.5)}},
      {"s_code", "%s", {num(65)}},
      {"s_codes", "%s|", {row({72, 101})}},
      {"s_mixed_codes", "%s|", {row({65, 66.5, 67})}},
      {"s_frac_between", "%d %s %d|", {num(1), num(2.5), num(3)}},
      {"s_not_char", "%s|%s|", {num(300), num(-65)}},
      {"s_nan_inf", "%s|%5s|", {num(nan), num(-inf)}},
      {"d_of_string", "%d,", {str("abc")}},
      {"s_two_strings", "%s-%s", {str("ab"), str("cd")}},
      {"d_then_s", "%d %s", {num(1), str("abc")}},
      {"s_rest_of_string", "%d|%s", {row({1, 2}), str("xy")}},
      {"s_rest_of_numbers", "%d %s", {row({1, 2, 3})}},
      {"nan_inf_conv", "%f %d %x %g", {num(nan), num(inf), num(nan), num(-inf)}},
      {"nan_inf_width", "%5.1f|%-6d|%06d|", {num(-inf), num(nan), num(inf)}},
      {"nan_inf_flags", "%.1f|%+d|%+f|%05.1f|%-5.1e|", {num(inf), num(inf), num(nan), num(nan), num(-inf)}},
      {"flags", "%+d % d %05d %-4d|", {num(5), num(5), num(42), num(7)}},
      {"flags_combined", "%-+5d|%+-5d|% 5.1f|", {num(3), num(3), num(2)}},
      {"star", "%*d|%.*f|%-*.*f|", {num(5), num(3), num(2), num(M_PI), num(8), num(3), num(M_PI)}},
      {"star_negative", "%*d|", {num(-4), num(7)}},
      {"e_g_upper", "%e %g %G %E", {num(12345.678), num(1e-5), num(1e-10), num(1.5)}},
      {"g_values", "%g|%g|%g|%g|%g", {num(0.0001), num(100000), num(1e6), num(123456789), num(-0.0)}},
      {"octal_hex", "%o %X %#x %#o", {num(8), num(255), num(255), num(8)}},
      {"alt_forms", "%.10g|%#g|%#.3x", {num(M_PI), num(1), num(255)}},
      {"escapes", "%%|a\\tb\\\\c|\\101\\x41|\\a|", {}},
      {"escapes_nul", "\\x4A\\112\\0end", {}},
      {"escapes_edge", "\\x414|\\1011|\\x|\\8|\\\"|\\r", {}},
      {"percent_with_width", "%5.2%|", {}},
      {"reuse_stop", "%d %d\\n", {num(1), num(2), num(3)}},
      {"reuse_matrix", "%g %g\\n", {row({1, 2, 3})}},
      {"reuse_columns", "%d,", {mat(2, 2, {1, 2, 3, 4})}},
      {"empty_newline", "%d\\n", {none()}},
      {"empty_brackets", "[%d]", {none()}},
      {"empty_width_d", "[%5d]", {none()}},
      {"empty_width_s", "[%5s]", {chars({})}},
      {"empty_between", "a%5sb", {none()}},
      {"empty_second", "%s and %s", {str("x"), none()}},
      {"empty_first", "%d %d", {none(), num(1)}},
      {"empty_after_data", "%d %d", {row({1, 2}), none()}},
      {"no_args_conv", "%d", {}},
      {"no_args_text", "hello %d world", {}},
      {"no_conv_args", "abc", {num(1), num(2)}},
      {"stop_at_s", "%d %s", {num(5)}},
      {"stop_second_s", "%s %s", {str("ab")}},
      {"string_args", "%s", {str("abc"), str("de")}},
      {"c_consumes_chars", "%c%c", {str("abc")}},
      {"c_then_number", "%c", {str("ab"), num(66)}},
      {"s_width_prec", "%5s|%-5s|%.1s|", {str("ab"), str("cd"), str("xyz")}},
      {"s_prec_number", "%5.3s|%4.1s|", {str("abcdef"), num(3)}},
      {"f_of_char", "%f|%.2f|%10.3e|", {str("a"), num(2.345), num(-0.000123)}},
      {"logical_arg", "%d %s", {logic(1, 1, {1}), logic(1, 1, {1})}},
      {"char_matrix_s", "%s", {chars({"ab", "cd"})}},
      {"pairs", "%s=%d\\n", {str("a"), num(1), str("bb"), num(2)}},
      {"round_half", "%.0f %.0f %.0f", {num(0.5), num(1.5), num(2.5)}},
      {"d_neg_zero", "%d|%5.3d|%5.1d|", {num(-0.0), num(-5), num(7)}},
      {"modifiers", "%ld %hd %lu", {num(5), num(6), num(7)}},
      {"escaped_backslash", "\\\\n is newline, \\\\t tab", {}},
      {"double_quoted", "%s", {str("a\nb")}},
      {"percent_after", "%d%%\\n", {num(50)}},
      {"plus_e", "%+.2e", {num(12345)}},
      {"c_precision_zero", "%+.0c|%5.0c|%-3.1c|", {num(65), num(66), num(67)}},
      {"text_star_width", "% .*c|%*.*s|", {num(72), num(105), num(4), num(2), str("xyz")}},
      {"c_wide_width", "%12.*c|", {num(3), num(256)}},
      {"star_not_integer", "%.*d", {num(2.5), num(1)}},
      {"d_below_int64", "%d|%c", {num(-1e20), num(1e20)}},
      {"star_value_missing", "%*d|", {num(5), num(3), num(7)}},
      {"star_missing", "%*.*d|", {num(5), num(2), num(3), num(4)}},
      {"star_no_data", "%*d|", {}},
      {"star_empty", "%*d|", {none(), num(5)}},
      {"text_after_last", "a%db%sc", {num(1)}},
      {"invalid_trailing", "abc%", {}},
      {"invalid_conv", "%y|", {num(5)}},
      {"invalid_modifier", "%lf|", {num(1.5)}},
      {"cell_arg", "%d", {cell(1, 1, {num(1)})}},
  };
  // Returns the same static list on every call.
  return list;
}

// The recorded section is "[text]\n", or "[error: message]\n" for a call that failed.
std::string run(const printf_case& c) {
  // Brackets make leading or trailing spaces, newlines and empty output visible in the compared
  // text.
  try {
    return "[" + zl::format_printf(c.fmt, c.args) + "]\n";
  } catch (const rt_failure& e) {
    // Failures use the same bracketed form, with the message from the error handler.
    return std::string("[error: ") + e.what() + "]\n";
  }
}

// Each template and argument list goes through run and is compared byte for byte with its recorded
// section.
TEST(FormatPrintf, MatchesOctaveSprintf) {
  // Installed here too, so this test still throws rt_failure when run on its own.
  zv_set_error_handler(throwing_handler);
  auto expected = sections("printf_cases.out");
  // Catches a case recorded without a table entry. The lookup below catches the reverse.
  ASSERT_EQ(expected.size(), cases().size()) << "printf_cases.m and the table differ";
  for (const printf_case& c : cases()) {
    SCOPED_TRACE(c.name);
    auto it = expected.find(c.name);
    // ASSERT stops the test at the first name missing from the recording.
    ASSERT_NE(it, expected.end());
    EXPECT_EQ(run(c), it->second);
  }
}

// fprintf names itself in its errors.
TEST(FormatPrintf, ErrorsNameTheCaller) {
  // Installed again so this test does not depend on the others running first.
  zv_set_error_handler(throwing_handler);
  try {
    // "%y" is an invalid conversion. The third argument names the caller shown in the error
    // message.
    zl::format_printf("%y", {}, "fprintf");
    // Reached only when format_printf returns instead of throwing.
    FAIL() << "no error";
  } catch (const rt_failure& e) {
    // The message carries the caller's name as its prefix, not sprintf's.
    EXPECT_STREQ(e.what(), "fprintf: invalid format specified");
  }
}

}  // namespace
