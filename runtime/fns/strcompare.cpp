// String comparison: strcmp, strcmpi, strncmp, strncmpi on strings and cells of strings.
#include <algorithm>
#include <cctype>
#include <string>

#include "fns/util.h"

namespace zl {

struct compare_t {
  bool fold;   // case-insensitive
  long n;      // compare the first n characters; -1 compares the whole strings
};

// Two values are equal strings only when both are char and of the same size;
// with n, the first min(n, longer length) characters of both must agree.
static bool same_text(const Mat& a, const Mat& b, compare_t how) {
  if (!a.isstr() || !b.isstr()) return false;
  if (how.n < 0 && (a.rows() != b.rows() || a.cols() != b.cols())) return false;
  long la = long(a.numel()), lb = long(b.numel());
  long len = how.n < 0 ? la : std::min(std::max(la, lb), how.n);
  if (la < len || lb < len) return false;
  std::string s = text_of(a), t = text_of(b);
  for (long k = 0; k < len; ++k) {
    int x = (unsigned char)s[k], y = (unsigned char)t[k];
    if (how.fold) x = std::tolower(x), y = std::tolower(y);
    if (x != y) return false;
  }
  return true;
}

static Mat compare_cell(const Cell& a, const Mat& b, compare_t how) {
  Mat out = bool_mat(a.rows(), a.cols());
  for (std::size_t k = 0; k < a.numel(); ++k) out.re_w()[k] = same_text(a.re()[k], b, how);
  return out;
}

static Mat compare_cells(const Cell& a, const Cell& b, compare_t how, const char* who) {
  if (a.numel() == 1) return compare_cell(b, a.re()[0], how);
  if (b.numel() == 1) return compare_cell(a, b.re()[0], how);
  if (a.rows() != b.rows() || a.cols() != b.cols())
    rt_error(std::string(who) + ": nonconformant cell arrays");
  Mat out = bool_mat(a.rows(), a.cols());
  for (std::size_t k = 0; k < a.numel(); ++k) out.re_w()[k] = same_text(a.re()[k], b.re()[k], how);
  return out;
}

// Either side may be a matrix value that holds a cell.
static Mat compare_any(const Mat& a, const Mat& b, compare_t how, const char* who) {
  if (a.box_ && b.box_) return compare_cells(unboxed(a), unboxed(b), how, who);
  return a.box_ ? compare_cell(unboxed(a), b, how) : compare_cell(unboxed(b), a, how);
}

static long count_arg(const Mat& n, const char* who) {
  double v = scalar_of(n, who);
  if (!(v > 0)) rt_error(std::string(who) + ": N must be greater than 0");
  return long(v);
}

}  // namespace zl

using zl::compare_t;

// A matrix value that holds a cell compares as that cell.
Mat strcmp(const Mat& a, const Mat& b) {
  if (a.box_ || b.box_) return zl::compare_any(a, b, compare_t{false, -1}, "strcmp");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{false, -1}));
}
Mat strcmp(const Cell& a, const Mat& b) { return zl::compare_cell(a, b, compare_t{false, -1}); }
Mat strcmp(const Mat& a, const Cell& b) { return zl::compare_cell(b, a, compare_t{false, -1}); }
Mat strcmp(const Cell& a, const Cell& b) { return zl::compare_cells(a, b, compare_t{false, -1}, "strcmp"); }
Mat strcmpi(const Mat& a, const Mat& b) {
  if (a.box_ || b.box_) return zl::compare_any(a, b, compare_t{true, -1}, "strcmpi");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{true, -1}));
}
Mat strcmpi(const Cell& a, const Mat& b) { return zl::compare_cell(a, b, compare_t{true, -1}); }
Mat strcmpi(const Mat& a, const Cell& b) { return zl::compare_cell(b, a, compare_t{true, -1}); }
Mat strcmpi(const Cell& a, const Cell& b) { return zl::compare_cells(a, b, compare_t{true, -1}, "strcmpi"); }

Mat strncmp(const Mat& a, const Mat& b, const Mat& n) {
  if (a.box_ || b.box_) return zl::compare_any(a, b, compare_t{false, zl::count_arg(n, "strncmp")}, "strncmp");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{false, zl::count_arg(n, "strncmp")}));
}
Mat strncmp(const Cell& a, const Mat& b, const Mat& n) {
  return zl::compare_cell(a, b, compare_t{false, zl::count_arg(n, "strncmp")});
}
Mat strncmpi(const Mat& a, const Mat& b, const Mat& n) {
  if (a.box_ || b.box_) return zl::compare_any(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}, "strncmpi");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}));
}
Mat strncmpi(const Cell& a, const Mat& b, const Mat& n) {
  return zl::compare_cell(a, b, compare_t{true, zl::count_arg(n, "strncmpi")});
}
Mat strncmp(const Mat& a, const Cell& b, const Mat& n) { return strncmp(b, a, n); }
Mat strncmp(const Cell& a, const Cell& b, const Mat& n) {
  return zl::compare_cells(a, b, compare_t{false, zl::count_arg(n, "strncmp")}, "strncmp");
}
Mat strncmpi(const Mat& a, const Cell& b, const Mat& n) { return strncmpi(b, a, n); }
Mat strncmpi(const Cell& a, const Cell& b, const Mat& n) {
  return zl::compare_cells(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}, "strncmpi");
}
