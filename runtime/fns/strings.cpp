// String builtins: joining, stacking, case, replacing, trimming, searching, tokens, character classes.
#include <algorithm>
#include <cctype>
#include <string>
#include <vector>

#include "fns/util.h"

namespace zl {

typedef std::vector<std::string> lines_t;

// The rows of a char matrix (a numeric value as the characters of its codes).
static lines_t rows_of(const Mat& s) {
  lines_t out(s.rows());
  for (int i = 0; i < s.rows(); ++i)
    for (int j = 0; j < s.cols(); ++j) out[i] += char(int(s.re()[std::size_t(j) * s.rows() + i]));
  return out;
}

// A char matrix of the rows, padded with blanks to the longest.
static Mat char_rows(const lines_t& rows) {
  std::size_t w = 0;
  for (const std::string& r : rows) w = std::max(w, r.size());
  Mat out = real_mat(int(rows.size()), int(w));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < w; ++j)
      out.re_w()[j * rows.size() + i] = j < rows[i].size() ? (unsigned char)rows[i][j] : ' ';
  out.setstr(1);
  return out;
}

static bool is_white(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r' || c == 0; }

// Only blanks: strcat keeps trailing tabs, new lines and nulls.
static std::string without_trailing_blanks(std::string s) {
  while (!s.empty() && s.back() == ' ') s.pop_back();
  return s;
}

// Every row of every argument, for char(), strvcat(); empty ones only when
// keep_empty. A cell argument gives the rows of each of its strings.
static lines_t stacked(const Cell& args, bool keep_empty) {
  lines_t out;
  for (const Mat& a : elements_of(args)) {
    if (held_cell(a)) {
      for (const std::string& s : stacked(unboxed(a), keep_empty)) out.push_back(s);
      continue;
    }
    lines_t r = rows_of(a);
    if (r.empty() && keep_empty) r.push_back("");
    for (const std::string& s : r) out.push_back(s);
  }
  return out;
}

// Applies f to a string, or to each string of a cell.
template <class F> static Mat each_text(const Mat& s, F f) { return f(s); }
template <class F> static Cell each_text(const Cell& c, F f) {
  std::vector<Mat> e = elements_of(c);
  for (Mat& s : e) s = f(s);
  return cell_of(c.rows(), c.cols(), e);
}

static Mat mapped_case(const Mat& s, int (*f)(int)) {
  if (!s.isstr()) return s;
  Mat out = s;
  m_type* d = out.re_w();
  for (std::size_t k = 0; k < out.numel(); ++k)
    if (d[k] >= 0 && d[k] < 256) d[k] = m_type(f(int(d[k])));
  return out;
}

// Removes the blank columns at the left (when lead) and at the right of a char matrix.
static Mat trimmed(const Mat& s, const char* who, bool lead) {
  if (!s.isstr()) rt_error(std::string(who) + ": S argument must be a string or cellstring");
  int lo = 0, hi = s.cols();
  auto blank_col = [&](int j) {
    for (int i = 0; i < s.rows(); ++i)
      if (!is_white(char(int(s.re()[std::size_t(j) * s.rows() + i])))) return false;
    return true;
  };
  while (lead && lo < hi && blank_col(lo)) ++lo;
  while (hi > lo && blank_col(hi - 1)) --hi;
  if (hi - lo == s.cols()) return s;
  if (hi == lo && lead) return TM("");
  Mat out = real_mat(s.rows(), hi - lo);
  for (int j = lo; j < hi; ++j)
    for (int i = 0; i < s.rows(); ++i)
      out.re_w()[std::size_t(j - lo) * s.rows() + i] = s.re()[std::size_t(j) * s.rows() + i];
  out.setstr(1);
  return out;
}

// The positions (1-based) where pattern starts in text, overlapping matches included.
static std::vector<double> matches(const std::string& text, const std::string& pattern) {
  std::vector<double> at;
  if (pattern.empty() || pattern.size() > text.size()) return at;
  for (std::size_t k = text.find(pattern); k != std::string::npos; k = text.find(pattern, k + 1))
    at.push_back(double(k) + 1);
  return at;
}

static void token(const Mat& s, const std::string& delim, Mat& tok, Mat& rest) {
  std::string t = text_of(s);
  auto is_delim = [&](char c) { return delim.find(c) != std::string::npos; };
  std::size_t b = 0;
  while (b < t.size() && is_delim(t[b])) ++b;
  std::size_t e = b;
  while (e < t.size() && !is_delim(t[e])) ++e;
  tok = TM(t.substr(b, e - b));
  rest = TM(t.substr(e));
  if (e - b == 0 && !t.empty()) tok = real_mat(1, 0), tok.setstr(1);  // '' gives '' (0x0)
}

// Numbers are taken as character codes.
static Mat char_class(const Mat& s, int (*f)(int)) {
  Mat out = bool_mat(s.rows(), s.cols());
  for (std::size_t k = 0; k < s.numel(); ++k) {
    m_type c = s.re()[k];
    out.re_w()[k] = c >= 0 && c < 256 && f(int(c)) ? 1 : 0;
  }
  return out;
}

static bool row_text(const Mat& a) { return a.isstr() || a.isempty(); }

}  // namespace zl

using zl::lines_t;

// Char arguments lose their trailing blanks and join row by row; a row joins
// every row of a char matrix. (Cell arguments, which M joins element by element
// into a cell, are not taken: the result here is always a char matrix.)
namespace zl {

// strcat with a cell among its arguments joins element by element, keeping
// the blanks of the cells' strings (a string argument loses its trailing
// blanks as always); a string or a 1x1 cell goes with each element. The answer is
// a cell, held in the matrix value that strcat returns.
static Mat strcat_cells(const std::vector<Mat>& parts) {
  int rows = 1, cols = 1;
  for (const Mat& a : parts)
    if (held_cell(a) && unboxed(a).numel() != 1) {
      rows = unboxed(a).rows();
      cols = unboxed(a).cols();
    }
  std::vector<Mat> out(std::size_t(rows) * cols);
  std::vector<std::string> text(out.size());
  for (const Mat& a : parts) {
    const Cell* c = held_cell(a) ? &unboxed(a) : nullptr;
    if (c && c->numel() != 1 && (c->rows() != rows || c->cols() != cols))
      rt_error("strcat: nonconformant arguments");
    std::string plain = c ? "" : without_trailing_blanks(text_of(a));
    for (std::size_t k = 0; k < out.size(); ++k) text[k] += c ? text_of(c->re()[c->numel() == 1 ? 0 : k]) : plain;
  }
  for (std::size_t k = 0; k < out.size(); ++k) out[k] = TM(text[k]);
  return boxed(cell_of(rows, cols, out));
}

}  // namespace zl

Mat strcat(const Cell& args) {
  std::vector<Mat> parts = zl::elements_of(args);
  for (const Mat& a : parts)
    if (zl::held_cell(a)) return zl::strcat_cells(parts);
  lines_t out;
  for (const Mat& a : parts) {
    lines_t r = zl::rows_of(a);
    if (out.empty()) out.resize(r.size());
    if (r.size() == 1 && out.size() > 1) r.resize(out.size(), r[0]);
    if (r.size() != out.size() && !a.isempty())
      zl::rt_error("strcat: nonconformant arguments");
    for (std::size_t i = 0; i < r.size() && i < out.size(); ++i) out[i] += zl::without_trailing_blanks(r[i]);
  }
  if (out.empty()) return TM("");
  return zl::char_rows(out);
}

Mat strvcat(const Cell& args) { return zl::char_rows(zl::stacked(args, false)); }
Mat char_(const Cell& args) { return zl::char_rows(zl::stacked(args, true)); }

Mat upper(const Mat& s) { return zl::held_cell(s) ? Mat(upper(zl::unboxed(s))) : zl::mapped_case(s, ::toupper); }
Cell upper(const Cell& s) { return zl::each_text(s, [](const Mat& t) { return upper(t); }); }
Mat lower(const Mat& s) { return zl::held_cell(s) ? Mat(lower(zl::unboxed(s))) : zl::mapped_case(s, ::tolower); }
Cell lower(const Cell& s) { return zl::each_text(s, [](const Mat& t) { return lower(t); }); }

// Every match is replaced, overlapping ones too: strrep('aaa', 'aa', 'b') is 'bb'.
Mat strrep(const Mat& s, const Mat& from, const Mat& to) {
  if (zl::held_cell(s)) return strrep(zl::unboxed(s), from, to);
  if (!zl::row_text(s)) zl::rt_error("strrep: S must be a string or cell array of strings");
  if (!zl::row_text(from) || !zl::row_text(to))
    zl::rt_error("strrep: PTN and REP arguments must be strings or cell arrays of strings");
  std::string t = zl::text_of(s), f = zl::text_of(from), r = zl::text_of(to);
  std::vector<double> at = zl::matches(t, f);
  if (at.empty()) return s;
  std::string out;
  std::size_t k = 0;
  for (double p : at) {
    std::size_t start = std::size_t(p) - 1;
    if (start > k) out += t.substr(k, start - k);
    out += r;
    k = start + f.size();
  }
  if (k < t.size()) out += t.substr(k);
  return TM(out);
}
Cell strrep(const Cell& s, const Mat& from, const Mat& to) {
  return zl::each_text(s, [&](const Mat& t) { return strrep(t, from, to); });
}

Mat strtrim(const Mat& s) { return zl::held_cell(s) ? Mat(strtrim(zl::unboxed(s))) : zl::trimmed(s, "strtrim", true); }
Cell strtrim(const Cell& s) { return zl::each_text(s, [](const Mat& t) { return strtrim(t); }); }
Mat deblank(const Mat& s) {
  if (zl::held_cell(s)) return deblank(zl::unboxed(s));
  if (!s.isstr() && !s.isempty()) zl::rt_error("deblank: S argument must be a string or cellstring");
  if (s.isempty()) return s;
  Mat out = zl::trimmed(s, "deblank", false);
  return out.isempty() ? TM("") : out;
}
Cell deblank(const Cell& s) { return zl::each_text(s, [](const Mat& t) { return deblank(t); }); }

Mat blanks(const Mat& n) {
  double v = zl::scalar_of(n, "blanks");
  if (v < 0 || v != double(long(v))) zl::rt_error("blanks: N must be a non-negative integer");
  return TM(std::string(std::size_t(v), ' '));
}

// The shorter argument is searched in the longer one.
Mat findstr(const Mat& a, const Mat& b) {
  std::string s = zl::text_of(a), t = zl::text_of(b);
  if (t.size() > s.size()) std::swap(s, t);
  std::vector<double> at = zl::matches(s, t);
  return at.empty() ? Mat(zl::nop_t()) : zl::row_of(at);
}

Mat strfind(const Mat& s, const Mat& pattern) {
  if (zl::held_cell(s)) return zl::boxed(strfind(zl::unboxed(s), pattern));  // a cell held in a matrix value
  if (!zl::row_text(s)) zl::rt_error("strfind: STR must be a string or cell array of strings");
  if (!zl::row_text(pattern)) zl::rt_error("strfind: PATTERN must be a string or cell array of strings");
  std::vector<double> at = zl::matches(zl::text_of(s), zl::text_of(pattern));
  return at.empty() ? Mat(zl::nop_t()) : zl::row_of(at);
}

// strfind over a cell of strings: the positions in each, in a cell of its shape.
Cell strfind(const Cell& s, const Mat& pattern) {
  std::vector<Mat> out;
  for (const Mat& e : zl::elements_of(s)) {
    if (!zl::row_text(e)) zl::rt_error("strfind: each element of CELLSTR must be a string");
    out.push_back(strfind(e, pattern));
  }
  return zl::cell_of(s.rows(), s.cols(), out);
}

static const std::string default_delims(" \t\n\v\f\r\0", 7);
Mat strtok(const Mat& s) { return strtok(s, TM(default_delims)); }
Mat strtok(const Mat& s, const Mat& delim) {
  Mat tok, rest;
  zl::token(s, zl::text_of(delim), tok, rest);
  return tok;
}
void strtok(const Mat& s, i_o_t, Mat& tok, Mat& rest) { zl::token(s, default_delims, tok, rest); }
void strtok(const Mat& s, const Mat& delim, i_o_t, Mat& tok, Mat& rest) {
  zl::token(s, zl::text_of(delim), tok, rest);
}
void zl::cell_tokens(const Cell& s, const Mat* delim, Cell& tok, Cell& rest) {
  std::vector<Mat> t = elements_of(s), r(t.size());
  for (std::size_t k = 0; k < t.size(); ++k) token(t[k], delim ? text_of(*delim) : default_delims, t[k], r[k]);
  tok = cell_of(s.rows(), s.cols(), t);
  rest = cell_of(s.rows(), s.cols(), r);
}
Cell strtok(const Cell& s) {
  Cell tok, rest;
  zl::cell_tokens(s, nullptr, tok, rest);
  return tok;
}
Cell strtok(const Cell& s, const Mat& delim) {
  Cell tok, rest;
  zl::cell_tokens(s, &delim, tok, rest);
  return tok;
}

Mat isspace(const Mat& s) { return zl::char_class(s, ::isspace); }
Mat isspace(double c) { return isspace(Mat(c)); }
Mat isletter(const Mat& s) { return zl::char_class(s, ::isalpha); }
Mat isdigit(const Mat& s) { return zl::char_class(s, ::isdigit); }
Mat isdigit(double c) { return isdigit(Mat(c)); }
