// Conversions between numbers and text: num2str, mat2str, sprintf, str2num, str2double, bases.
#include <algorithm>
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

// The rows of base-b digits of the integers of x, all as wide as the widest
// and at least len.
static Mat digits_of(const Mat& x, int base, int len) {
  double span = twos_complement_span(x);
  std::vector<std::string> rows;
  std::size_t w = std::size_t(len > 0 ? len : 0);
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k] < 0 ? x.re()[k] + span : x.re()[k];
    std::string s;
    do {
      int d = int(std::fmod(v, base));
      s.insert(s.begin(), "0123456789ABCDEF"[d]);
      v = std::floor(v / base);
    } while (v > 0);
    w = std::max(w, s.size());
    rows.push_back(s);
  }
  Mat out = real_mat(int(rows.size()), int(w));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    std::string s = std::string(w - rows[i].size(), '0') + rows[i];
    for (std::size_t j = 0; j < w; ++j) out.re_w()[j * rows.size() + i] = (unsigned char)s[j];
  }
  out.setstr(1);
  return out;
}

// Each row of s read as a number in base b; blanks are skipped, any other
// character makes the row NaN.
static Mat parse_rows(const Mat& s, int base, const char* who) {
  if (!s.isstr()) rt_error(std::string(who) + ": S must be a string or cellstring");
  Mat out = real_mat(s.rows(), 1);
  for (int i = 0; i < s.rows(); ++i) {
    double v = 0;
    for (int j = 0; j < s.cols(); ++j) {
      int c = int(s.re()[std::size_t(j) * s.rows() + i]);
      if (c == ' ') continue;
      int d = c >= '0' && c <= '9' ? c - '0' : c >= 'a' && c <= 'f' ? c - 'a' + 10 : c >= 'A' && c <= 'F' ? c - 'A' + 10 : 99;
      if (d >= base) {
        v = NAN;
        break;
      }
      v = v * base + d;
    }
    out.re_w()[i] = m_type(v);
  }
  return out;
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
    if (!zl::read_double(t, r, m)) r = NAN, m = 0;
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
    if (!e.isstr() || e.rows() != 1 || !zl::read_double(zl::text_of(e), r, m)) r = NAN, m = 0;
    out.re_w()[k] = m_type(r);
    im[k] = m;
  }
  return zl::with_imag(out, im);
}

Mat dec2bin(const Mat& x) { return zl::digits_of(x, 2, 0); }
Mat dec2bin(const Mat& x, const Mat& len) { return zl::digits_of(x, 2, zl::width_arg(len, "dec2bin")); }
Mat dec2hex(const Mat& x) { return zl::digits_of(x, 16, 0); }
Mat dec2hex(const Mat& x, const Mat& len) { return zl::digits_of(x, 16, zl::width_arg(len, "dec2hex")); }
Mat bin2dec(const Mat& s) { return zl::parse_rows(s, 2, "bin2dec"); }
Mat hex2dec(const Mat& s) { return zl::parse_rows(s, 16, "hex2dec"); }
