// Helpers of the display tests: builders of M values and the sections of the
// texts Octave recorded (tools/record-display.sh).
#pragma once
#include <fstream>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <utility>
#include <vector>

#include "base/mvalue.h"
#include "base/rterror.h"

namespace dt {

using zl::mvalue;
using zl::vclass;

// Row-major element lists, as M source writes them.
inline mvalue mat(int r, int c, const std::vector<double>& rowwise, vclass cls = vclass::dbl) {
  // Fills re in column-major order while the caller lists values row by row. Element (i,j) goes to
  // index i + j*r. For example, mat(2, 2, {1, 2, 3, 4}) stores re as {1, 3, 2, 4}. rowwise must
  // hold at least r*c values, since it is indexed without a check.
  mvalue v;
  v.cls = cls;
  v.rows = r;
  v.cols = c;
  v.re.resize(static_cast<size_t>(r) * c);
  for (int i = 0; i < r; ++i)
    for (int j = 0; j < c; ++j) v.re[i + j * r] = rowwise[i * c + j];
  return v;
}
inline mvalue num(double x) { return mat(1, 1, {x}); }
inline mvalue row(const std::vector<double>& x) { return mat(1, static_cast<int>(x.size()), x); }
inline mvalue logic(int r, int c, const std::vector<double>& rowwise) {
  return mat(r, c, rowwise, vclass::logical);
}
inline mvalue cplx(int r, int c, const std::vector<double>& re, const std::vector<double>& im) {
  mvalue v = mat(r, c, re);
  // The imaginary parts go through mat as well, so they get the same row-to-column reordering as
  // re and line up with it element by element.
  v.im = mat(r, c, im).re;
  return v;
}
inline mvalue fill(int r, int c, double x, vclass cls = vclass::dbl) {
  return mat(r, c, std::vector<double>(static_cast<size_t>(r) * c, x), cls);
}
// first:step:last as Octave's ranges compute their elements (base + k*step).
inline mvalue range(double first, double step, double last, bool keep_flag = true) {
  std::vector<double> x;
  // The quotient is scaled up slightly before truncation so that a count landing just below an
  // integer still reaches the limit. For range(0, 0.1, 0.3), 0.3/0.1 is 2.9999999999999996;
  // scaled, it is at least 3, which truncates to 3 and gives 4 elements.
  int n = static_cast<int>((last - first) / step * (1 + 1e-15)) + 1;
  bool ints = true;
  for (int k = 0; k < n; ++k) {
    x.push_back(first + k * step);
    // An element counts as whole when it survives a round trip through long long. Any fraction
    // clears ints.
    if (x.back() != static_cast<long long>(x.back())) ints = false;
  }
  mvalue v = row(x);
  // The range flag is set only when keep_flag is true and some element is fractional. range(1, 1,
  // 5) therefore comes out as a plain row, while range(0, 0.25, 1) keeps the flag.
  v.range = keep_flag && !ints;
  return v;
}
inline mvalue str(const std::string& s) {
  mvalue v;
  v.cls = vclass::chr;
  v.rows = 1;
  v.cols = static_cast<int>(s.size());
  // Each byte is stored through unsigned char, so bytes above 127 keep positive codes.
  for (unsigned char ch : s) v.re.push_back(ch);
  return v;
}
inline mvalue chars(const std::vector<std::string>& rows, int cols = -1) {
  mvalue v;
  v.cls = vclass::chr;
  v.rows = static_cast<int>(rows.size());
  // An explicit cols wins. Otherwise the width is the first row's length, or 0 with no rows. So
  // chars({}, 5) is 0x5 and chars({"", "", ""}) is 3x0. Every row must be at least cols long.
  v.cols = cols >= 0 ? cols : (rows.empty() ? 0 : static_cast<int>(rows[0].size()));
  // Column-major: the j-th character of every row is pushed before any (j+1)-th character.
  for (int j = 0; j < v.cols; ++j)
    for (const std::string& r : rows) v.re.push_back(static_cast<unsigned char>(r[j]));
  return v;
}
inline mvalue cell(int r, int c, const std::vector<mvalue>& rowwise) {
  mvalue v;
  v.cls = vclass::cell;
  v.rows = r;
  v.cols = c;
  // Transposes the row-wise list into column-major elems, as mat does for numbers.
  for (int j = 0; j < c; ++j)
    for (int i = 0; i < r; ++i) v.elems.push_back(rowwise[i * c + j]);
  return v;
}
inline mvalue strct(const std::vector<std::pair<std::string, mvalue>>& fields) {
  mvalue v;
  v.cls = vclass::strct;
  v.rows = v.cols = 1;
  // Names and values are kept as parallel lists in the given order. Element k of elems belongs to
  // fields[k].
  for (const auto& f : fields) {
    v.fields.push_back(f.first);
    v.elems.push_back(f.second);
  }
  return v;
}
// A struct array: per element (column-major) one value per field.
inline mvalue strct_array(int r, int c, const std::vector<std::string>& names,
                          const std::vector<mvalue>& values) {
  mvalue v;
  v.cls = vclass::strct;
  v.rows = r;
  v.cols = c;
  v.fields = names;
  v.elems = values;
  return v;
}

// The recorded file split at its "@@@ name" lines.
inline std::map<std::string, std::string> sections(const std::string& file) {
  // FIXTURE_DIR is prepended as a plain string, so it must end with a path separator. Binary mode
  // keeps the recorded bytes, line endings included, exactly as written.
  std::ifstream in(std::string(FIXTURE_DIR) + file, std::ios::binary);
  if (!in) throw std::runtime_error("missing fixture " + file);
  std::stringstream ss;
  ss << in.rdbuf();
  std::string text = ss.str();
  std::map<std::string, std::string> out;
  size_t pos = 0;
  // Each pass finds a header line "@@@ name". The name is the rest of that line.
  while ((pos = text.find("@@@ ", pos)) != std::string::npos) {
    size_t eol = text.find('\n', pos);
    std::string name = text.substr(pos + 4, eol - pos - 4);
    // The body runs from after the header to the newline just before the next header, that newline
    // included. Each section therefore keeps its final "\n". The last section runs to the end of
    // the text. A repeated name overwrites the earlier section.
    size_t next = text.find("\n@@@ ", eol);
    size_t end = next == std::string::npos ? text.size() : next + 1;
    out[name] = text.substr(eol + 1, end - eol - 1);
    pos = end;
  }
  return out;
}

// Run-time errors become exceptions carrying the message.
struct rt_failure : std::runtime_error {
  using std::runtime_error::runtime_error;
};
// Tests install this through zv_set_error_handler, so a run-time error unwinds into their catch
// blocks as rt_failure instead of continuing.
inline void throwing_handler(const char* msg) { throw rt_failure(msg); }

}  // namespace dt
