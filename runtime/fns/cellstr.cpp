// Cells of strings and numbers: strsplit, strjoin and num2cell.
#include <string>
#include <vector>

#include "fns/util.h"

namespace zl {

// Splits at any of the delimiters (the longest that matches); a run of
// delimiters counts as one, as M's default CollapseDelimiters asks.
static Cell split(const Mat& s, const std::vector<std::string>& delims) {
  if (!s.isstr() && !s.isempty()) rt_error("strsplit: S and SEP must be string values");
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
    if (!after_delim) parts.push_back(TM(cur));
    cur.clear();
    after_delim = true;
    k += len;
  }
  parts.push_back(TM(cur));
  return cell_of(1, int(parts.size()), parts);
}

// M's escapes in a delimiter: \t, \n and the like stand for their characters.
static std::string unescaped(const std::string& d) {
  std::string out;
  for (std::size_t k = 0; k < d.size(); ++k) {
    if (d[k] != '\\' || k + 1 == d.size()) {
      out += d[k];
      continue;
    }
    char c = d[++k];
    out += c == 'n' ? '\n' : c == 't' ? '\t' : c == 'r' ? '\r' : c == '0' ? '\0' : c == '\\' ? '\\' : c;
  }
  return out;
}

}  // namespace zl

Cell strsplit(const Mat& s) { return zl::split(s, {" "}); }
Cell strsplit(const Mat& s, const Mat& delim) { return zl::split(s, {zl::unescaped(zl::text_of(delim))}); }
Cell strsplit(const Mat& s, const Cell& delims) {
  std::vector<std::string> d;
  for (const Mat& e : zl::elements_of(delims)) d.push_back(zl::unescaped(zl::text_of(e)));
  return zl::split(s, d);
}

Mat strjoin(const Cell& c) { return strjoin(c, TM(" ")); }
Mat strjoin(const Cell& c, const Mat& delim) {
  std::string d = zl::unescaped(zl::text_of(delim)), out;
  std::vector<Mat> e = zl::elements_of(c);
  for (std::size_t k = 0; k < e.size(); ++k) {
    if (!e[k].isstr() && !e[k].isempty()) zl::rt_error("strjoin: CSTR must be a cell array of strings");
    out += (k ? d : "") + zl::text_of(e[k]);
  }
  return TM(out);
}

Cell num2cell(const Mat& x) {
  std::vector<Mat> e;
  for (std::size_t k = 0; k < x.numel(); ++k) {
    Mat v(x.re()[k]);
    if (x.isc()) v.i() = x.im()[k];
    v.setstr(x.isstr());
    v.setlogical(x.islogical());
    e.push_back(v);
  }
  return zl::cell_of(x.rows(), x.cols(), e);
}
