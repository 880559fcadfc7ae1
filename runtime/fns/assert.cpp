// assert: a condition, or an observed value against the expected one within a
// tolerance, with M's report of every element that differs.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/structs.h"
#include "fns/util.h"

namespace zl {

namespace {

// One line of the report: where, what was seen, what was expected, and why.
struct mismatch_t {
  std::string index, observed, expected, reason;
};
typedef std::vector<mismatch_t> report_t;

std::string printed(const char* fmt, double a, double b, double c) {
  char buf[160];
  std::snprintf(buf, sizeof buf, fmt, a, b, c);
  return buf;
}

// "(3)" or "(2,1)": the subscripts of element k, leaving out a dimension of 1.
std::string location(const Mat& x, std::size_t k) {
  // Element k of the column-major data sits at row k mod rows and column k div rows, counted from
  // 1, and a zero row count is read as 1 so the division is defined. For a 3x2 matrix, k = 4 gives
  // "(2,2)". For a 1x4 row, k = 2 gives r = 1 and c = 3, and since the single row is left out the
  // result is "(3)".
  int r = int(k % std::size_t(x.rows() ? x.rows() : 1)) + 1, c = int(k / std::size_t(x.rows() ? x.rows() : 1)) + 1;
  std::string s;
  if (x.rows() != 1) s += std::to_string(r);
  if (x.cols() != 1) s += (s.empty() ? "" : ",") + std::to_string(c);
  return "(" + s + ")";
}

// The values at the positions, each as num2str writes it in a column of them all.
std::vector<std::string> value_texts(const Mat& x, const std::vector<std::size_t>& at) {
  // The chosen elements are gathered into one column so that num2str gives them all a common
  // format. Each row of its char matrix is then trimmed of surrounding white space.
  Mat col = real_mat(int(at.size()), 1);
  if (x.isc()) col.im_w();
  for (std::size_t k = 0; k < at.size(); ++k) {
    col.re_w()[k] = x.re()[at[k]];
    if (x.isc()) col.im_w()[k] = x.im()[at[k]];
  }
  Mat text = num2str(col);
  std::vector<std::string> out;
  for (int i = 0; i < text.rows(); ++i) {
    std::string row;
    // The char matrix is column-major, so row i, column j is at j*rows+i.
    for (int j = 0; j < text.cols(); ++j) row += char(int(text.re()[std::size_t(j) * text.rows() + i]));
    std::size_t a = row.find_first_not_of(" \t\n\v\f\r"), b = row.find_last_not_of(" \t\n\v\f\r");
    out.push_back(a == std::string::npos ? "" : row.substr(a, b - a + 1));
  }
  return out;
}

void add_rows(report_t& rep, const Mat& a, const Mat& b, const std::vector<std::size_t>& at,
              const std::vector<std::string>& reasons) {
  // An empty list adds nothing and keeps num2str from being called on an empty column.
  if (at.empty()) return;
  std::vector<std::string> oa = value_texts(a, at), eb = value_texts(b, at);
  for (std::size_t k = 0; k < at.size(); ++k) rep.push_back({location(a, at[k]), oa[k], eb[k], reasons[k]});
}

std::string size_text(const char* letter, int r, int c) {
  return std::string(letter) + "(" + std::to_string(r) + "x" + std::to_string(c) + ")";
}

std::string class_of(const Mat& x) { return text_of(class_(x)); }

// The numeric comparison of equal-sized values: NaN and Inf must sit at the
// same places; elsewhere tol 0 asks for equality, tol > 0 an absolute and
// tol < 0 a relative error within |tol|.
void compare_numbers(report_t& rep, const Mat& a, const Mat& b, const Mat& tol) {
  // The passes run in order: NaN, Inf, exact, absolute, absolute-at-zero, relative. Each pass is
  // flushed on its own, so the report groups rows by reason rather than by position. seen marks
  // the positions already reported, so later passes skip them.
  std::size_t n = a.numel();
  auto re = [](const Mat& x, std::size_t k) { return double(x.re()[k]); };
  auto im = [](const Mat& x, std::size_t k) { return x.isc() ? double(x.im()[k]) : 0.0; };
  std::vector<bool> seen(n, false);
  std::vector<double> an(n), bn(n), ai(n), bi(n);
  std::vector<std::size_t> at;
  std::vector<std::string> why;
  auto flush = [&]() {
    add_rows(rep, a, b, at, why);
    at.clear();
    why.clear();
  };
  for (std::size_t k = 0; k < n; ++k)
    if (std::isnan(re(a, k)) != std::isnan(re(b, k)) || std::isnan(im(a, k)) != std::isnan(im(b, k))) {
      at.push_back(k);
      why.push_back("'NaN' mismatch");
      seen[k] = true;
    }
  flush();
  for (std::size_t k = 0; k < n; ++k) {
    // An element is an Inf mismatch when either side is infinite and the two differ. Inf against
    // Inf of the same sign is not reported, and NaN never counts as infinite here.
    bool inf = ((std::isinf(re(a, k)) || std::isinf(re(b, k))) && re(a, k) != re(b, k)) ||
               ((std::isinf(im(a, k)) || std::isinf(im(b, k))) && im(a, k) != im(b, k));
    if (inf && !seen[k]) {
      at.push_back(k);
      why.push_back("'Inf' mismatch");
    }
    seen[k] = seen[k] || inf;
  }
  flush();
  for (std::size_t k = 0; k < n; ++k) {
    // Positions already reported, or where both sides of a part are non-finite (matching NaN or
    // Inf), are compared as 0 against 0 so the tolerance passes let them through.
    bool skip_re = seen[k] || (!std::isfinite(re(a, k)) && !std::isfinite(re(b, k)));
    bool skip_im = seen[k] || (!std::isfinite(im(a, k)) && !std::isfinite(im(b, k)));
    an[k] = skip_re ? 0 : re(a, k);
    bn[k] = skip_re ? 0 : re(b, k);
    ai[k] = skip_im ? 0 : im(a, k);
    bi[k] = skip_im ? 0 : im(b, k);
  }
  // tol is either one value for all elements or is indexed by k, so a non-scalar tol needs at
  // least n elements.
  auto tol_at = [&](std::size_t k) { return double(tol.numel() == 1 ? tol.re()[0] : tol.re()[k]); };
  auto abs_err = [&](std::size_t k) { return std::hypot(an[k] - bn[k], ai[k] - bi[k]); };
  // With tol 0 any difference is reported, and the row states it as an absolute error over a
  // tolerance of 0.
  for (std::size_t k = 0; k < n; ++k)
    if (tol_at(k) == 0 && (an[k] != bn[k] || ai[k] != bi[k])) {
      at.push_back(k);
      why.push_back(printed("Abs err %.5g exceeds tol %.5g by %.1g", abs_err(k), 0, abs_err(k)));
    }
  flush();
  for (std::size_t k = 0; k < n; ++k)
    if (tol_at(k) > 0 && abs_err(k) > tol_at(k)) {
      at.push_back(k);
      why.push_back(printed("Abs err %.5g exceeds tol %.5g by %.1g", abs_err(k), tol_at(k), abs_err(k) - tol_at(k)));
    }
  flush();
  // A relative error has no meaning when the expected value is 0, so there the observed magnitude
  // is held to |tol| as an absolute bound. With tol -0.01, expected 0 and observed 0.5, the row
  // reads "Abs err 0.5 exceeds tol 0.01 by 0.5".
  for (std::size_t k = 0; k < n; ++k)
    if (tol_at(k) < 0 && bn[k] == 0 && bi[k] == 0 && std::hypot(an[k], ai[k]) > -tol_at(k)) {
      at.push_back(k);
      why.push_back(printed("Abs err %.5g exceeds tol %.5g by %.1g", abs_err(k), -tol_at(k), abs_err(k) + tol_at(k)));
    }
  flush();
  for (std::size_t k = 0; k < n; ++k) {
    if (!(tol_at(k) < 0)) continue;
    // An expected 0 divides by Inf, giving rel 0, so the element already judged by the previous
    // pass is not reported again. With observed 1.1, expected 1 and tol -0.05, rel is 0.1, which
    // is reported as exceeding by 0.05.
    double div = bn[k] != 0 || bi[k] != 0 ? std::hypot(bn[k], bi[k]) : INFINITY;
    double rel = abs_err(k) / div;
    if (rel > -tol_at(k)) {
      at.push_back(k);
      why.push_back(printed("Rel err %.5g exceeds tol %.5g by %.1g", rel, -tol_at(k), rel + tol_at(k)));
    }
  }
  flush();
}

std::string report_text(const std::string& args, const report_t& rep);
void compare_structs(report_t& rep, std::string& nested, const Mat& cond, const Mat& expected, const Mat& tol);

// The observed value against the expected one; a failing element of a cell
// adds its own report to the others, as M's nested calls do.
void compare(report_t& rep, std::string& nested, const Mat& cond, const Mat& expected, const Mat& tol,
             bool tol_given) {
  if (expected.isstr()) {
    if (!cond.isstr()) {
      bool number = !cond.islogical() && !cond.box_;  // neither a cell nor a structure
      rep.push_back({".", number ? text_of(num2str(cond)) : "O", text_of(expected),
                     number ? "Expected string, but observed number"
                            : std::string("Expected string, but observed ") + class_of(cond)});
    } else if (!istrue(strcmp(cond, expected))) {
      rep.push_back({"[]", text_of(cond), text_of(expected), "Strings don't match"});
    }
    return;
  }
  // A failing cell element does not add to rep. Its own table, titled "(cond {i},expected
  // {i},tol)", is appended to nested instead. Elements are compared with tol_given true, so class
  // and complexity are checked only for boxed elements.
  if (held_cell(expected)) {
    const Cell& e = unboxed(expected);
    if (!held_cell(cond)) {
      rep.push_back({".", "O", "E", std::string("Expected cell, but observed ") + class_of(cond)});
      return;
    }
    const Cell& c = unboxed(cond);
    if (c.rows() != e.rows() || c.cols() != e.cols()) {
      rep.push_back({".", size_text("O", c.rows(), c.cols()), size_text("E", e.rows(), e.cols()), "Dimensions don't match"});
      return;
    }
    for (std::size_t k = 0; k < e.numel(); ++k) {
      report_t inner;
      compare(inner, nested, c.re()[k], e.re()[k], tol, true);
      if (!inner.empty()) nested += (nested.empty() ? "" : "\n") + report_text("(cond {i},expected {i},tol)", inner);
    }
    return;
  }
  if (held_struct(expected)) {
    compare_structs(rep, nested, cond, expected, tol);
    return;
  }
  int r = 0, c = 0;
  by_shape(cond, [&](const auto& v) {
    r = v.rows();
    c = v.cols();
    return 0;
  });
  // Sizes are compared before class, so a size mismatch hides any class difference.
  if (r != expected.rows() || c != expected.cols()) {
    rep.push_back({".", size_text("O", r, c), size_text("E", expected.rows(), expected.cols()), "Dimensions don't match"});
    return;
  }
  // Without a tolerance, class and real/complex must agree before any values are compared. For
  // example, assert(int8(1), 1) stops at the class row, while assert(int8(1), 1, 0) goes on to the
  // numeric comparison.
  if (!tol_given || cond.box_) {
    if (class_of(cond) != class_of(expected)) {
      rep.push_back({"()", "O", "E", std::string("Class ") + class_of(cond) + " != " + class_of(expected)});
      return;
    }
    if (cond.isc() != expected.isc()) {
      rep.push_back({"()", "O", "E", cond.isc() ? "complex != real" : "real != complex"});
      return;
    }
  }
  compare_numbers(rep, cond, expected, tol);
}

// Structures agree in shape and field names, then field by field as cells
// of the elements' values (a failing element reports as in a cell).
void compare_structs(report_t& rep, std::string& nested, const Mat& cond, const Mat& expected, const Mat& tol) {
  const struct_array& e = unboxed_struct(expected);
  if (!held_struct(cond)) {
    rep.push_back({".", "O", "E", "Expected struct, but observed " + class_of(cond)});
    return;
  }
  const struct_array& c = unboxed_struct(cond);
  // The field counts are compared first. The sorted names then decide whether the fields match
  // regardless of their order, so fields b,a match a,b.
  if (c.rows != e.rows || c.cols != e.cols || c.names.size() != e.names.size()) {
    rep.push_back({".", size_text("O", c.rows, c.cols), size_text("E", e.rows, e.cols), "Structure sizes don't match"});
    return;
  }
  std::vector<std::string> cn = c.names, en = e.names;
  std::sort(cn.begin(), cn.end());
  std::sort(en.begin(), en.end());
  if (cn != en) {
    rep.push_back({".", "O", "E", "Structure fieldname mismatch"});
    return;
  }
  for (std::size_t f = 0; f < c.names.size(); ++f) {
    const Cell& ce = c.values[f];
    // The expected field is found by the observed field's name, and the elements are then compared
    // index by index. The matching names and sizes checked above make the lookup and indexing line
    // up.
    const Cell& ee = e.values[std::size_t(e.find(c.names[f]))];
    for (std::size_t k = 0; k < ce.numel(); ++k) {
      report_t inner;
      compare(inner, nested, ce.re()[k], ee.re()[k], tol, true);
      if (!inner.empty()) nested += (nested.empty() ? "" : "\n") + report_text("(cond {i},expected {i},tol)", inner);
    }
  }
}

// M's table: each column centred on its entry, padded to 12 places.
std::string report_text(const std::string& args, const report_t& rep) {
  std::string out = "ASSERT errors for:  assert " + args + "\n\n  Location  |  Observed  |  Expected  |  Reason\n";
  auto column = [](const std::string& s) {
    // The left pad is 6+half-len and the right pad is 6-half, giving 12 places. For "(2,1)"
    // (length 5, half 2) that is 3 spaces, the text, then 4 spaces. For "(3)" it is 4 spaces and 5
    // spaces. Pads are clamped at 0, so longer text widens its column.
    int half = int(s.size()) / 2;
    std::string cell = std::string(std::size_t(std::max(6 + half - int(s.size()), 0)), ' ') + s;
    return cell + std::string(std::size_t(std::max(6 - half, 0)), ' ');
  };
  for (const mismatch_t& m : rep)
    out += column(m.index) + " " + column(m.observed) + " " + column(m.expected) + "   " + m.reason + "\n";
  return out;
}

}  // namespace

}  // namespace zl

// assert(cond), assert(cond, fmt, ...) and assert(observed, expected, tol).
// The translator puts the text of the call's arguments first ("x > 5"), for
// the message that names them.
void assertM(const Cell& args) {
  // a[0] is the translator's text of the call's arguments, and the real arguments start at a[1].
  std::vector<Mat> a = zl::elements_of(args);
  if (a.size() < 2) zl::rt_error("Invalid call to assert");
  std::string text = zl::text_of(a[0]);
  const Mat& cond = a[1];
  // The condition form applies to a single argument, or to a logical condition followed by a
  // string taken as an error format.
  if (a.size() == 2 || (cond.islogical() && a[2].isstr())) {
    // The condition holds only when it is non-empty, not a string, not boxed, and every element
    // has a nonzero real or imaginary part. So [1 0] and [] both fail.
    bool holds = !cond.isstr() && !cond.box_ && !cond.isempty();
    for (std::size_t k = 0; holds && k < cond.numel(); ++k)
      holds = cond.re()[k] != 0 || (cond.isc() && cond.im()[k] != 0);
    if (holds) return;
    if (a.size() == 2) zl::rt_error("assert (" + text + ") failed");
    // The format and its values after the condition are passed on to error, which raises the
    // message.
    error(Cell(zl::cell_of(1, int(a.size()) - 2, std::vector<Mat>(a.begin() + 2, a.end()))));
    return;
  }
  if (a.size() > 4) zl::rt_error("Invalid call to assert");
  // The default tol of 0 asks for exact equality.
  Mat tol = a.size() == 4 ? a[3] : Mat(0.0);
  zl::report_t rep;
  std::string nested;
  zl::compare(rep, nested, cond, a[2], tol, a.size() == 4);
  // Tables from nested cell or structure elements come first, followed by the top-level table.
  std::string msg = nested;
  if (!rep.empty()) msg += (msg.empty() ? "" : "\n") + zl::report_text("(" + text + ")", rep);
  if (msg.empty()) return;
  msg.pop_back();  // M drops the final new line of a message
  zl::rt_error(msg);
}
