// String comparison: strcmp, strcmpi, strncmp, strncmpi on strings and cells of strings.
#include <algorithm>
#include <cctype>
#include <string>

#include "fns/util.h"

namespace zl {

// The settings one comparison runs with; each builtin below builds one, with fold and n fixed by
// its name.
struct compare_t {
  bool fold;   // case-insensitive
  long n;      // compare the first n characters; -1 compares the whole strings
};

// Two values are equal strings only when both are char and of the same size;
// with n, the first min(n, longer length) characters of both must agree.
static bool same_text(const Mat& a, const Mat& b, compare_t how) {
  // A non-char operand, a number or a cell included, is never equal, so strcmp(65, 'A') is false.
  if (!a.isstr() || !b.isstr()) return false;
  // Whole-string comparison needs equal shapes, so a 2x1 and a 1x2 char with the same letters
  // differ.
  if (how.n < 0 && (a.rows() != b.rows() || a.cols() != b.cols())) return false;
  long la = long(a.numel()), lb = long(b.numel());
  // With n, the compared length is capped by the longer text: for 'abc' and 'abcd', n = 3 gives
  // len 3 and a match, while n = 5 gives len 4, which fails at the next line because 'abc' is
  // shorter.
  long len = how.n < 0 ? la : std::min(std::max(la, lb), how.n);
  if (la < len || lb < len) return false;
  std::string s = text_of(a), t = text_of(b);
  for (long k = 0; k < len; ++k) {
    // Bytes go through unsigned char so tolower never gets a negative value.
    int x = (unsigned char)s[k], y = (unsigned char)t[k];
    if (how.fold) x = std::tolower(x), y = std::tolower(y);
    if (x != y) return false;
  }
  return true;
}

// The result has the cell's shape; each element is compared with b alone, and the order of the two
// operands does not matter because same_text treats them alike.
static Mat compare_cell(const Cell& a, const Mat& b, compare_t how) {
  Mat out = bool_mat(a.rows(), a.cols());
  for (std::size_t k = 0; k < a.numel(); ++k) out.re_w()[k] = same_text(a.re()[k], b, how);
  return out;
}

// who names the builtin in the shape error.
static Mat compare_cells(const Cell& a, const Cell& b, compare_t how, const char* who) {
  // A 1x1 cell on either side is compared against every element of the other cell.
  if (a.numel() == 1) return compare_cell(b, a.re()[0], how);
  if (b.numel() == 1) return compare_cell(a, b.re()[0], how);
  // Otherwise both cells must have the same rows and columns, and elements pair up by linear
  // index.
  if (a.rows() != b.rows() || a.cols() != b.cols())
    rt_error(std::string(who) + ": nonconformant cell arrays");
  Mat out = bool_mat(a.rows(), a.cols());
  for (std::size_t k = 0; k < a.numel(); ++k) out.re_w()[k] = same_text(a.re()[k], b.re()[k], how);
  return out;
}

// Either side may be a matrix value that holds a cell.
static Mat compare_any(const Mat& a, const Mat& b, compare_t how, const char* who) {
  // When both sides hold cells they compare as cells; with only one, the other side stays a plain
  // value and is matched against each element of the unboxed cell.
  if (zl::held_cell(a) && zl::held_cell(b)) return compare_cells(unboxed(a), unboxed(b), how, who);
  return zl::held_cell(a) ? compare_cell(unboxed(a), b, how) : compare_cell(unboxed(b), a, how);
}

static long count_arg(const Mat& n, const char* who) {
  // !(v > 0) also rejects NaN, and a fraction is truncated, so N = 2.7 compares 2 characters.
  double v = scalar_of(n, who);
  if (!(v > 0)) rt_error(std::string(who) + ": N must be greater than 0");
  return long(v);
}

}  // namespace zl

using zl::compare_t;

// A matrix value that holds a cell compares as that cell.
Mat strcmp(const Mat& a, const Mat& b) {
  // Without a held cell the answer is one logical scalar.
  if (zl::held_cell(a) || zl::held_cell(b)) return zl::compare_any(a, b, compare_t{false, -1}, "strcmp");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{false, -1}));
}
// Cell against string: a logical array of the cell's shape.
Mat strcmp(const Cell& a, const Mat& b) { return zl::compare_cell(a, b, compare_t{false, -1}); }
Mat strcmp(const Mat& a, const Cell& b) { return zl::compare_cell(b, a, compare_t{false, -1}); }
Mat strcmp(const Cell& a, const Cell& b) { return zl::compare_cells(a, b, compare_t{false, -1}, "strcmp"); }
Mat strcmpi(const Mat& a, const Mat& b) {
  if (zl::held_cell(a) || zl::held_cell(b)) return zl::compare_any(a, b, compare_t{true, -1}, "strcmpi");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{true, -1}));
}
Mat strcmpi(const Cell& a, const Mat& b) { return zl::compare_cell(a, b, compare_t{true, -1}); }
Mat strcmpi(const Mat& a, const Cell& b) { return zl::compare_cell(b, a, compare_t{true, -1}); }
Mat strcmpi(const Cell& a, const Cell& b) { return zl::compare_cells(a, b, compare_t{true, -1}, "strcmpi"); }

// count_arg runs before any comparison, so a bad N is an error whatever the operands.
Mat strncmp(const Mat& a, const Mat& b, const Mat& n) {
  if (zl::held_cell(a) || zl::held_cell(b)) return zl::compare_any(a, b, compare_t{false, zl::count_arg(n, "strncmp")}, "strncmp");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{false, zl::count_arg(n, "strncmp")}));
}
Mat strncmp(const Cell& a, const Mat& b, const Mat& n) {
  return zl::compare_cell(a, b, compare_t{false, zl::count_arg(n, "strncmp")});
}
Mat strncmpi(const Mat& a, const Mat& b, const Mat& n) {
  if (zl::held_cell(a) || zl::held_cell(b)) return zl::compare_any(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}, "strncmpi");
  return zl::bool_scalar(zl::same_text(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}));
}
Mat strncmpi(const Cell& a, const Mat& b, const Mat& n) {
  return zl::compare_cell(a, b, compare_t{true, zl::count_arg(n, "strncmpi")});
}
// The arguments are swapped; the comparison does not depend on their order.
Mat strncmp(const Mat& a, const Cell& b, const Mat& n) { return strncmp(b, a, n); }
Mat strncmp(const Cell& a, const Cell& b, const Mat& n) {
  return zl::compare_cells(a, b, compare_t{false, zl::count_arg(n, "strncmp")}, "strncmp");
}
Mat strncmpi(const Mat& a, const Cell& b, const Mat& n) { return strncmpi(b, a, n); }
Mat strncmpi(const Cell& a, const Cell& b, const Mat& n) {
  return zl::compare_cells(a, b, compare_t{true, zl::count_arg(n, "strncmpi")}, "strncmpi");
}

namespace zl {

// Only the end of the text is touched, and nulls count as blanks.
static std::string trailing_blanks_dropped(std::string s) {
  while (!s.empty() && (s.back() == ' ' || s.back() == '\0')) s.pop_back();
  return s;
}

// strmatch(s, A, 'exact'): the indices (a column) of the rows of a char
// matrix or the texts of a cell that begin with s, or equal it but for
// trailing blanks and nulls with 'exact'; [] when none does.
static Mat match_indices(const Mat& s, const std::vector<std::string>& rows, bool exact) {
  // The obsolescence warning is given once per process, on the first call, even when that call
  // then fails.
  static bool warned = false;
  if (!warned) {
    warned = true;
    warning(Cell(CL(TM("strmatch is obsolete; use strncmp or strcmp instead"))));
  }
  // S must be char; an empty value that is not a held cell, such as [], is also taken.
  if (!s.isstr() && !(s.isempty() && !zl::held_cell(s))) rt_error("strmatch: S must be a string");
  // A non-empty S must be a single row.
  if (!s.isempty() && s.rows() != 1) rt_error("strmatch: S must be a string");
  std::string key = text_of(s);
  // A key made only of blanks and nulls keeps them; any other key loses its trailing ones, so 'ab
  // ' searches as 'ab'.
  if (key.find_first_not_of(std::string(" \0", 2)) != std::string::npos) key = trailing_blanks_dropped(key);
  std::vector<double> idx;
  for (std::size_t k = 0; k < rows.size(); ++k) {
    const std::string& r = rows[k];
    // Prefix test: the first key.size() characters of the row equal the key, and the size check
    // rules out rows shorter than the key.
    bool hit = r.compare(0, key.size(), key) == 0 && r.size() >= key.size();
    // An empty key matches only empty rows, not every row.
    if (key.empty()) hit = r.empty();
    // With exact, what follows the prefix may be only blanks and nulls: key 'ab' hits 'ab  ' but
    // not 'abc'.
    if (hit && exact) hit = trailing_blanks_dropped(r.substr(key.size())).empty();
    // Indices are 1-based, in row order.
    if (hit) idx.push_back(double(k + 1));
  }
  return idx.empty() ? Mat() : col_of(idx);
}

// Only the lowercase text 'exact' turns on exact matching; Mat() or any other value means prefix
// matching.
static bool exact_arg(const Mat& e) { return e.isstr() && text_of(e) == "exact"; }

}  // namespace zl

// Mat() as the third argument selects prefix matching.
Mat strmatch(const Mat& s, const Mat& a) { return strmatch(s, a, Mat()); }
Mat strmatch(const Mat& s, const Mat& a, const Mat& exact) {
  // A cell held in a matrix value goes to the Cell overload.
  if (zl::held_cell(a)) return strmatch(s, zl::unboxed(a), exact);
  if (!a.isstr() && !a.isempty()) zl::rt_error("strmatch: A must be a string or cell array of strings");
  std::vector<std::string> rows;
  // Row i is read across its columns from the column-major data, so padded rows carry their
  // trailing blanks, which exact matching then ignores.
  for (int i = 0; i < a.rows(); ++i) {
    std::string r;
    for (int j = 0; j < a.cols(); ++j) r += char(int(a.re()[std::size_t(j) * a.rows() + i]));
    rows.push_back(r);
  }
  // A char matrix: every row is as long as the matrix is wide.
  return zl::match_indices(s, rows, zl::exact_arg(exact));
}
Mat strmatch(const Mat& s, const Cell& a) { return strmatch(s, a, Mat()); }
Mat strmatch(const Mat& s, const Cell& a, const Mat& exact) {
  // Every element of the cell must be a string.
  if (!istrue(iscellstr(a))) zl::rt_error("strmatch: A must be a string or cell array of strings");
  std::vector<std::string> rows;
  for (const Mat& e : zl::elements_of(a)) rows.push_back(zl::text_of(e));
  return zl::match_indices(s, rows, zl::exact_arg(exact));
}
