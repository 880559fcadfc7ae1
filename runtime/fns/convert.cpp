// Conversions between numbers and text: num2str, mat2str, sprintf, str2num, str2double, bases.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>
#include <string>
#include <vector>

#include "display/display.h"
#include "fns/numtext.h"
#include "fns/util.h"

namespace zl {

static std::vector<mvalue> mvalues(const std::vector<Mat>& args, std::size_t from) {
  std::vector<mvalue> v;
  for (std::size_t k = from; k < args.size(); ++k) v.push_back(to_mvalue(args[k]));
  return v;
}

// Negative integers are written in two's complement, in the fewest of 8, 16,
// 32 or 64 bits that hold every value of x (dec2hex goes through dec2bin and
// shares its rules and messages).
static double twos_complement_span(const Mat& x) {
  double lo = 0, hi = 0;
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k];
    if (x.isc() || v != std::round(v)) rt_error("dec2bin: input must be integers");
    lo = std::min(lo, v);
    hi = std::max(hi, v);
  }
  if (lo >= 0) return 0;
  for (int bits : {8, 16, 32})
    if (lo >= -std::ldexp(1.0, bits - 1) && hi < std::ldexp(1.0, bits - 1)) return std::ldexp(1.0, bits);
  return std::ldexp(1.0, 64);
}

const char* const digit_symbols = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";

// The symbols of a base argument: the first b digits and letters, or the
// characters of a text (unique, no blanks).
static std::string symbols_of(const Mat& base, const char* who) {
  if (base.isstr()) {
    std::string s = text_of(base);
    for (std::size_t k = 0; k < s.size(); ++k) {
      if (std::isspace((unsigned char)s[k])) rt_error(std::string(who) + ": whitespace characters are not valid symbols");
      if (s.find(s[k]) != k) rt_error(std::string(who) + ": symbols representing digits must be unique");
    }
    return s;
  }
  double b = scalar_of(base, who);
  if (b < 2 || b > 36 || b != std::floor(b))
    rt_error(std::string(who) + (std::string(who) == "dec2base" ? ": BASE must be an integer" : ": BASE must be") +
             " between 2 and 36, or a string of symbols");
  return std::string(digit_symbols, std::size_t(b));
}

// The rows of digits (the symbols, one per value) of the integers of x, all
// as wide as the widest and at least len.
static Mat digits_of(const Mat& x, const std::string& symbols, int len) {
  double span = twos_complement_span(x);
  double base = double(symbols.size());
  std::vector<std::string> rows;
  std::size_t w = std::size_t(len > 0 ? len : 0);
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k] < 0 ? x.re()[k] + span : x.re()[k];
    std::string s;
    do {
      s.insert(s.begin(), symbols[std::size_t(std::fmod(v, base))]);
      v = std::floor(v / base);
    } while (v > 0);
    w = std::max(w, s.size());
    rows.push_back(s);
  }
  Mat out = real_mat(int(rows.size()), int(w));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string s = std::string(w - rows[i].size(), symbols[0]) + rows[i];
    for (std::size_t j = 0; j < w; ++j) out.re_w()[j * rows.size() + i] = (unsigned char)s[j];
  }
  out.setstr(1);
  return out;
}

// Each row of s read as a number written in the symbols; blanks are skipped,
// any other character makes the row NaN. Digits and letters read in either
// case unless the symbols are the caller's own.
static Mat parse_rows(const Mat& s, const std::string& symbols, bool own_symbols, const char* who) {
  if (!s.isstr()) rt_error(std::string(who) + ": S must be a string or cellstring");
  Mat out = real_mat(s.rows(), 1);
  double base = double(symbols.size());
  for (int i = 0; i < s.rows(); ++i) {
    double v = 0;
    for (int j = 0; j < s.cols(); ++j) {
      int c = int(s.re()[std::size_t(j) * s.rows() + i]);
      if (c == ' ') continue;
      std::size_t d = symbols.find(char(own_symbols ? c : std::toupper(c)));
      if (d == std::string::npos) {
        v = NAN;
        break;
      }
      v = v * base + double(d);
    }
    out.re_w()[i] = m_type(v);
  }
  return out;
}

// A cell of texts is read as the char matrix of its texts.
static Mat parse_cell(const Cell& c, const std::string& symbols, bool own_symbols, const char* who) {
  return parse_rows(char_(c), symbols, own_symbols, who);
}

// str2double reads "1,000" as 1000: commas separate thousands and are dropped.
// A number too large for a double ("1e400") is no number; Inf is spelt out.
static bool read_text_number(std::string t, double& re, double& im) {
  t.erase(std::remove(t.begin(), t.end(), ','), t.end());
  if (!read_double(t, re, im)) return false;
  std::string lower = t;
  for (char& c : lower) c = char(std::tolower((unsigned char)c));
  return lower.find("inf") != std::string::npos || (std::isfinite(re) && std::isfinite(im));
}

static int width_arg(const Mat& len, const char* who) {
  double v = scalar_of(len, who);
  if (v < 0 || v != std::floor(v)) rt_error(std::string(who) + ": LEN must be a non-negative integer");
  return int(v);
}

}  // namespace zl

using zl::from_mvalue;
using zl::to_mvalue;

Mat num2str(const Mat& x) { return from_mvalue(zl::num2str(to_mvalue(x))); }
Mat num2str(const Mat& x, const Mat& arg) { return from_mvalue(zl::num2str(to_mvalue(x), to_mvalue(arg))); }
Mat int2str(const Mat& x) { return from_mvalue(zl::int2str(to_mvalue(x))); }
Mat mat2str(const Mat& x) { return from_mvalue(zl::mat2str(to_mvalue(x))); }
Mat mat2str(const Mat& x, const Mat& precision) {
  return from_mvalue(zl::mat2str(to_mvalue(x), int(zl::scalar_of(precision, "mat2str"))));
}

Mat sprintf(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to sprintf");
  if (!all[0].isstr()) zl::rt_error("sprintf: format TEMPLATE must be a string");
  Mat out = TM(zl::format_printf(zl::text_of(all[0]), zl::mvalues(all, 1), "sprintf"));
  if (out.isempty()) {
    out = zl::real_mat(1, 0);
    out.setstr(1);
  }
  return out;
}

Mat str2num(const Mat& s) {
  Mat x, ok;
  str2num(s, i_o, x, ok);
  return x;
}
void str2num(const Mat& s, i_o_t, Mat& x, Mat& ok) {
  if (!s.isstr()) zl::rt_error("str2num: S must be a string or string array");
  Mat out;
  bool read = zl::read_numbers(zl::text_of(s), out);
  x = read ? out : Mat(zl::nop_t());
  ok = zl::bool_scalar(read);
}

Mat str2double(const Mat& s) {
  if (zl::held_cell(s)) return str2double(zl::unboxed(s));
  if (!s.isstr() || s.isempty()) return Mat(m_type(NAN));
  Mat out = zl::real_mat(s.rows(), 1);
  std::vector<std::string> rows;
  for (int i = 0; i < s.rows(); ++i) {
    std::string t;
    for (int j = 0; j < s.cols(); ++j) t += char(int(s.re()[std::size_t(j) * s.rows() + i]));
    rows.push_back(t);
  }
  std::vector<double> re, im;
  for (const std::string& t : rows) {
    double r, m;
    if (!zl::read_text_number(t, r, m)) r = NAN, m = 0;
    re.push_back(r);
    im.push_back(m);
  }
  return zl::complex_column(re, im);
}
Mat str2double(const Cell& s) {
  Mat out = zl::real_mat(s.rows(), s.cols());
  std::vector<double> im(s.numel(), 0.0);
  for (std::size_t k = 0; k < s.numel(); ++k) {
    const Mat& e = s.re()[k];
    double r = NAN, m = 0;
    if (!e.isstr() || e.rows() != 1 || !zl::read_text_number(zl::text_of(e), r, m)) r = NAN, m = 0;
    out.re_w()[k] = m_type(r);
    im[k] = m;
  }
  return zl::with_imag(out, im);
}

Mat dec2bin(const Mat& x) { return zl::digits_of(x, "01", 0); }
Mat dec2bin(const Mat& x, const Mat& len) { return zl::digits_of(x, "01", zl::width_arg(len, "dec2bin")); }
Mat dec2hex(const Mat& x) { return zl::digits_of(x, "0123456789ABCDEF", 0); }
Mat dec2hex(const Mat& x, const Mat& len) { return zl::digits_of(x, "0123456789ABCDEF", zl::width_arg(len, "dec2hex")); }
Mat dec2base(const Mat& x, const Mat& base) { return dec2base(x, base, 0.0); }
Mat dec2base(const Mat& x, const Mat& base, const Mat& len) {
  for (std::size_t k = 0; k < x.numel(); ++k)
    if (x.isc() || x.re()[k] < 0 || x.re()[k] != std::floor(x.re()[k]))
      zl::rt_error("dec2base: input must be real non-negative integers");
  std::string symbols = zl::symbols_of(base, "dec2base");
  return zl::digits_of(x, symbols, zl::width_arg(len, "dec2base"));
}
Mat bin2dec(const Mat& s) { return zl::held_cell(s) ? bin2dec(zl::unboxed(s)) : zl::parse_rows(s, "01", false, "bin2dec"); }
Mat bin2dec(const Cell& s) { return zl::parse_cell(s, "01", false, "bin2dec"); }
Mat hex2dec(const Mat& s) { return zl::held_cell(s) ? hex2dec(zl::unboxed(s)) : zl::parse_rows(s, "0123456789ABCDEF", false, "hex2dec"); }
Mat hex2dec(const Cell& s) { return zl::parse_cell(s, "0123456789ABCDEF", false, "hex2dec"); }
Mat base2dec(const Mat& s, const Mat& base) {
  if (zl::held_cell(s)) return base2dec(zl::unboxed(s), base);
  return zl::parse_rows(s, zl::symbols_of(base, "base2dec"), base.isstr(), "base2dec");
}
Mat base2dec(const Cell& s, const Mat& base) {
  return zl::parse_cell(s, zl::symbols_of(base, "base2dec"), base.isstr(), "base2dec");
}
