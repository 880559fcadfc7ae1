// Reading numbers and simple arithmetic of numbers from text (str2double, str2num).
#include <cmath>
#include <complex>
#include <cstdlib>

#include "fns/numtext.h"
#include "fns/util.h"

namespace zl {

typedef std::complex<double> cplx;

namespace {

// Newline is not a blank, so in read_numbers it ends a row instead of separating elements.
bool is_blank(char c) { return c == ' ' || c == '\t'; }

// A decimal number without sign at s[p]: digits, a point, an exponent (e or d).
bool read_magnitude(const std::string& s, std::size_t& p, double& v) {
  // Inf or inf takes 3 characters, or 8 when the text goes on to Infinity or infinity; no digits
  // are read after it.
  if (s.compare(p, 3, "Inf") == 0 || s.compare(p, 3, "inf") == 0) {
    p += s.compare(p, 8, "Infinity") == 0 || s.compare(p, 8, "infinity") == 0 ? 8 : 3;
    v = INFINITY;
    return true;
  }
  if (s.compare(p, 3, "NaN") == 0 || s.compare(p, 3, "nan") == 0) {
    p += 3;
    v = NAN;
    return true;
  }
  // Digits, an optional point, then digits: "5." and ".5" are accepted, while an empty run or a
  // lone "." is not a number.
  std::size_t q = p;
  while (q < s.size() && std::isdigit((unsigned char)s[q])) ++q;
  if (q < s.size() && s[q] == '.') ++q;
  while (q < s.size() && std::isdigit((unsigned char)s[q])) ++q;
  if (q == p || (q == p + 1 && s[p] == '.')) return false;
  std::string t = s.substr(p, q - p);
  // The exponent letter d or D is rewritten as e for strtod, so "1d3" becomes "1e3", which is
  // 1000. An exponent letter with no digits after it, as in "2e", is left unread at p.
  if (q < s.size() && (s[q] == 'e' || s[q] == 'E' || s[q] == 'd' || s[q] == 'D')) {
    std::size_t r = q + 1;
    if (r < s.size() && (s[r] == '+' || s[r] == '-')) ++r;
    if (r < s.size() && std::isdigit((unsigned char)s[r])) {
      while (r < s.size() && std::isdigit((unsigned char)s[r])) ++r;
      t += "e" + s.substr(q + 1, r - q - 1);
      q = r;
    }
  }
  v = std::strtod(t.c_str(), nullptr);
  p = q;
  return true;
}

bool imag_unit(const std::string& s, std::size_t& p) {
  if (p < s.size() && (s[p] == 'i' || s[p] == 'j' || s[p] == 'I' || s[p] == 'J')) {
    ++p;
    return true;
  }
  return false;
}

void skip_blanks(const std::string& s, std::size_t& p) {
  while (p < s.size() && is_blank(s[p])) ++p;
}

// A signed term: a number, a number followed by i, or i alone.
bool read_term(const std::string& s, std::size_t& p, double& v, bool& imag) {
  double sign = 1;
  if (p < s.size() && (s[p] == '+' || s[p] == '-')) sign = s[p++] == '-' ? -1 : 1;
  skip_blanks(s, p);
  double m = 1;
  bool had = read_magnitude(s, p, m);
  std::size_t q = p + 1;
  // q tests for the unit after '*' without moving p, so p skips the '*' only when a unit follows:
  // "2*i" is imaginary 2, while "2*x" stops at '*'.
  if (had && p < s.size() && s[p] == '*' && imag_unit(s, q)) ++p;  // 2*i
  imag = imag_unit(s, p);
  if (!had && !imag) return false;
  // With no magnitude m stays 1, so "i" gives 1 and "-i" gives -1, both with imag set.
  v = sign * m;
  return true;
}

}  // namespace

bool read_double(const std::string& text, double& re, double& im) {
  std::size_t p = 0;
  skip_blanks(text, p);
  double a, b;
  bool ia, ib;
  if (!read_term(text, p, a, ia)) return false;
  re = ia ? 0 : a;
  im = ia ? a : 0;
  skip_blanks(text, p);
  // Only a real first term may be followed by a second signed term, and that term must be
  // imaginary: "3-4i" gives re 3 and im -4, while "4i+3" fails.
  if (!ia && p < text.size() && (text[p] == '+' || text[p] == '-')) {
    if (!read_term(text, p, b, ib) || !ib) return false;
    im = b;
    skip_blanks(text, p);
  }
  // Any text left after the terms makes the whole reading fail.
  return p == text.size();
}

namespace {

// A recursive reader of the arithmetic of str2num over complex scalars.
struct reader_t {
  const std::string& s;
  std::size_t p = 0;
  bool ok = true;

  char peek() const { return p < s.size() ? s[p] : '\0'; }
  void blanks() { skip_blanks(s, p); }

  cplx primary() {
    blanks();
    if (peek() == '(') {
      ++p;
      // Inside parentheses sum runs with in_row false, so "(1 -2)" is the single value -1.
      cplx v = sum(false);
      blanks();
      if (peek() != ')') ok = false;
      // p moves past the closing position even when ok has just been set false.
      ++p;
      return v;
    }
    double m;
    std::size_t start = p;
    // A name that is none of those below, including the empty name at an operator, sets ok false;
    // Inf and NaN have already been read as numbers.
    if (read_magnitude(s, p, m)) return imag_unit(s, p) ? cplx(0, m) : cplx(m, 0);
    while (std::isalpha((unsigned char)peek())) ++p;
    std::string name = s.substr(start, p - start);
    if (name == "pi") return M_PI;
    if (name == "e") return std::exp(1.0);
    if (name == "i" || name == "j" || name == "I" || name == "J") return cplx(0, 1);
    if (name == "true") return 1;
    if (name == "false") return 0;
    ok = false;
    return 0;
  }

  cplx unary() {
    blanks();
    if (peek() == '-' || peek() == '+') {
      bool neg = s[p++] == '-';
      cplx v = unary();
      return neg ? -v : v;
    }
    cplx v = primary();
    // The blanks before a possible '^' are given back when no power follows, so that sum can still
    // see them when it splits row elements.
    std::size_t save = p;
    blanks();
    if (peek() == '.' && p + 1 < s.size() && s[p + 1] == '^') ++p;
    if (peek() == '^') {
      ++p;
      // The exponent is itself a unary, so powers group from the right: 2^3^2 is 2^9, and "-2^2"
      // is -4.
      cplx e = unary();
      // A power stays real when both operands are real and the base is non-negative or the
      // exponent an integer; (-8)^(1/3) goes through complex pow.
      return e.imag() == 0 && v.imag() == 0 && (v.real() >= 0 || e.real() == std::floor(e.real()))
                 ? cplx(std::pow(v.real(), e.real()), 0)
                 : std::pow(v, e);
    }
    p = save;
    return v;
  }

  cplx product() {
    cplx v = unary();
    for (;;) {
      std::size_t save = p;
      blanks();
      if (peek() == '.' && p + 1 < s.size() && (s[p + 1] == '*' || s[p + 1] == '/')) ++p;
      char op = peek();
      if (op != '*' && op != '/') {
        p = save;
        return v;
      }
      ++p;
      cplx w = unary();
      // Real operands use real division, so 1/0 gives Inf.
      v = op == '*' ? v * w : (w.imag() == 0 && v.imag() == 0 ? cplx(v.real() / w.real(), 0) : v / w);
    }
  }

  // In a matrix row "1 -2" is two elements and "1 - 2" one: a sign after a
  // blank that is not itself followed by a blank begins the next element.
  cplx sum(bool in_row) {
    cplx v = product();
    for (;;) {
      std::size_t save = p;
      blanks();
      char op = peek();
      // In a row "1 -2" is two elements, "1 - 2" is one and "1-2" is one, because a sign after a
      // blank splits only when a non-blank follows it.
      bool spaced = p > save;
      if ((op != '+' && op != '-') ||
          (in_row && spaced && p + 1 < s.size() && !is_blank(s[p + 1]))) {
        p = save;
        return v;
      }
      ++p;
      cplx w = product();
      v = op == '+' ? v + w : v - w;
    }
  }
};

bool row_end(char c) { return c == ';' || c == '\n' || c == '\0'; }

}  // namespace

bool read_numbers(const std::string& text, Mat& out) {
  std::string t = text;
  for (char& c : t)
    if (c == '[' || c == ']' || c == '\r') c = ' ';
  reader_t r{t};
  std::vector<std::vector<cplx> > rows(1);
  while (r.ok && r.p < t.size()) {
    r.blanks();
    if (row_end(r.peek())) {
      if (r.p < t.size()) ++r.p;
      // A row is opened only when the current one has elements, so repeated separators make no
      // empty rows.
      if (!rows.back().empty()) rows.emplace_back();
      continue;
    }
    rows.back().push_back(r.sum(true));
    r.blanks();
    if (r.peek() == ',') ++r.p;
  }
  // A trailing separator leaves an empty last row, which is dropped; text with no elements gives a
  // 0x0 matrix.
  if (rows.back().empty()) rows.pop_back();
  // Rows of different lengths make the reading fail.
  for (const auto& row : rows)
    if (row.size() != rows[0].size()) return false;
  if (!r.ok) return false;
  int m = int(rows.size()), n = m ? int(rows[0].size()) : 0;
  std::vector<double> im(std::size_t(m) * n);
  Mat x = real_mat(m, n);
  for (int i = 0; i < m; ++i)
    for (int j = 0; j < n; ++j) {
      // Elements are stored in column-major order, with row i and column j at j*m+i.
      x.re_w()[std::size_t(j) * m + i] = m_type(rows[i][j].real());
      im[std::size_t(j) * m + i] = rows[i][j].imag();
    }
  out = with_imag(x, im);
  return true;
}

Mat complex_column(const std::vector<double>& re, const std::vector<double>& im) {
  return with_imag(col_of(re), im);
}

Mat with_imag(const Mat& x, const std::vector<double>& im) {
  bool any = false;
  for (double v : im) any = any || v != 0;
  // When every part is zero, x is returned unchanged and stays real.
  if (!any) return x;
  Mat out = x;
  m_type* d = out.im_w();
  for (std::size_t k = 0; k < im.size() && k < out.numel(); ++k) d[k] = m_type(im[k]);
  return out;
}

}  // namespace zl
