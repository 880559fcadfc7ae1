// Cells of strings and numbers: strsplit, strjoin, cellstr and num2cell.
#include <cctype>
#include <string>
#include <vector>

#include "display/display.h"
#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// Splits at any of the delimiters (the longest that matches); with collapse
// (M's default CollapseDelimiters) a run of delimiters counts as one.
static Cell split(const Mat& s, const std::vector<std::string>& delims, bool collapse = true) {
  if (!s.isstr() && !s.isempty()) rt_error("strsplit: S and DEL must be string values");
  std::string t = text_of(s);
  std::vector<Mat> parts;
  std::string cur;
  bool after_delim = false;
  for (std::size_t k = 0; k < t.size();) {
    std::size_t len = 0;
    for (const std::string& d : delims)
      if (!d.empty() && t.compare(k, d.size(), d) == 0 && d.size() > len) len = d.size();
    if (len == 0) {
      cur += t[k++];
      after_delim = false;
      continue;
    }
    if (!after_delim || !collapse) parts.push_back(TM(cur));
    cur.clear();
    after_delim = true;
    k += len;
  }
  parts.push_back(TM(cur));
  return cell_of(1, int(parts.size()), parts);
}

static std::vector<std::string> delimiters(const Cell& delims) {
  std::vector<std::string> d;
  for (const Mat& e : elements_of(delims)) d.push_back(string_escapes(text_of(e)));
  return d;
}

// The parameter after the delimiters: 'CollapseDelimiters' (in any case) and its value.
static bool collapse_arg(const Mat& name, const Mat& value) {
  std::string n = text_of(name);
  std::string lower = n;
  for (char& c : lower) c = char(std::tolower((unsigned char)c));
  if (!name.isstr() || lower != "collapsedelimiters")
    rt_error("strsplit: invalid parameter name, '" + n + "'");
  return istrue(value);
}

}  // namespace zl

// Without delimiters: at runs of white space.
Cell strsplit(const Mat& s) { return zl::split(s, {" ", "\f", "\n", "\r", "\t", "\v"}); }
Cell strsplit(const Mat& s, const Mat& delim) { return zl::split(s, {zl::string_escapes(zl::text_of(delim))}); }
Cell strsplit(const Mat& s, const Cell& delims) { return zl::split(s, zl::delimiters(delims)); }
Cell strsplit(const Mat& s, const Mat& delim, const Mat& name, const Mat& value) {
  return zl::split(s, {zl::string_escapes(zl::text_of(delim))}, zl::collapse_arg(name, value));
}
Cell strsplit(const Mat& s, const Cell& delims, const Mat& name, const Mat& value) {
  return zl::split(s, zl::delimiters(delims), zl::collapse_arg(name, value));
}

namespace zl {

// The texts joined, with delims[k-1] before the k-th (counted from 0).
static Mat joined(const Cell& c, const std::vector<std::string>& delims) {
  std::string out;
  std::vector<Mat> e = elements_of(c);
  for (std::size_t k = 0; k < e.size(); ++k) {
    if (!e[k].isstr() && !e[k].isempty()) rt_error("strjoin: CSTR must be a cell array of strings");
    out += (k ? delims[k - 1] : "") + text_of(e[k]);
  }
  return TM(out);
}

}  // namespace zl

Mat strjoin(const Cell& c) { return strjoin(c, TM(" ")); }
Mat strjoin(const Cell& c, const Mat& delim) {
  std::size_t n = c.numel() > 1 ? c.numel() - 1 : 0;
  return zl::joined(c, std::vector<std::string>(n, zl::string_escapes(zl::text_of(delim))));
}
// One delimiter for each gap: as many as the texts less one.
Mat strjoin(const Cell& c, const Cell& delims) {
  std::vector<std::string> d = zl::delimiters(delims);
  if (d.size() + 1 != c.numel() && !(c.numel() == 0 && d.empty()))
    zl::rt_error("strjoin: the number of delimiters does not match the number of strings");
  return zl::joined(c, d);
}

// cellstr: the rows of a char matrix without their trailing blanks, as a
// column; the elements of a cell become text.
Cell cellstr(const Mat& s) {
  if (zl::held_cell(s)) return cellstr(zl::unboxed(s));
  std::vector<Mat> rows;
  for (int i = 0; i < s.rows(); ++i) {
    std::string t;
    for (int j = 0; j < s.cols(); ++j) t += char(int(s.re()[std::size_t(j) * s.rows() + i]));
    while (!t.empty() && (t.back() == ' ' || t.back() == '\0')) t.pop_back();
    rows.push_back(TM(t));
  }
  if (rows.empty()) rows.push_back(TM(""));
  return zl::cell_of(int(rows.size()), 1, rows);
}
Cell cellstr(const Cell& c) {
  std::vector<Mat> e = zl::elements_of(c);
  for (Mat& x : e) x = char_(x);
  return zl::cell_of(c.rows(), c.cols(), e);
}

Cell num2cell(const Mat& x) {
  if (zl::held_sparse(x)) return num2cell(zl::dense(x));
  std::vector<Mat> e;
  for (std::size_t k = 0; k < x.numel(); ++k) {
    Mat v(x.re()[k]);
    if (x.isc()) v.i() = x.im()[k];
    v.fl_ |= x.fl_ & zl::F_ELEM;
    e.push_back(v);
  }
  return zl::cell_of(x.rows(), x.cols(), e);
}
