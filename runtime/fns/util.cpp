// Small conversions between matrices and plain values shared by the builtins.
#include <cctype>
#include <cmath>

// The core header first: its standard headers come before zorlib.h's macros.
#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

Mat real_mat(int rows, int cols) {
  Mat x;
  x.alloc(rows, cols);
  return x;
}

Mat bool_mat(int rows, int cols) {
  Mat x = real_mat(rows, cols);
  x.setlogical(true);
  return x;
}

Mat bool_scalar(bool v) {
  Mat x(m_type(v ? 1 : 0));
  x.setlogical(true);
  return x;
}

Mat filled_with(int rows, int cols, m_type v) {
  Mat x = real_mat(rows, cols);
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < x.numel(); ++k) d[k] = v;
  return x;
}

// Each value converts from double to m_type in order; an empty vector gives a 1x0 row, and col_of
// below gives 0x1.
Mat row_of(const std::vector<double>& v) {
  Mat x = real_mat(1, int(v.size()));
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < v.size(); ++k) d[k] = m_type(v[k]);
  return x;
}

Mat col_of(const std::vector<double>& v) {
  Mat x = real_mat(int(v.size()), 1);
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < v.size(); ++k) d[k] = m_type(v[k]);
  return x;
}

// Rows are the outer loop over column-major storage, so ['ab';'cd'] reads "abcd"; each element is
// cut to int and then to char.
std::string text_of(const Mat& s) {
  std::string t;
  t.reserve(s.numel());
  const m_type* d = s.re();
  for (int i = 0; i < s.rows(); ++i)
    for (int j = 0; j < s.cols(); ++j) t += char(int(d[std::size_t(j) * s.rows() + i]));
  return t;
}

std::string lower_text(std::string s) {
  for (char& c : s) c = char(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

double scalar_of(const Mat& x, const char* who) {
  // Sparse input is densified and retried; only an empty value is rejected, so a vector passes and
  // its first element is the result, e.g. [4 5] gives 4.
  if (held_sparse(x)) return scalar_of(dense(x), who);
  if (x.numel() < 1) rt_error(std::string(who) + ": argument must be a scalar");
  return double(x.re()[0]);
}

int count_of(const Mat& x, const char* who) {
  double v = scalar_of(x, who);
  if (std::isnan(v)) rt_error(std::string(who) + ": N must not be NaN");
  // Negative counts become 0 and fractions truncate toward zero: 2.7 gives 2, -3 gives 0.
  return v < 0 ? 0 : int(v);
}

int positive_dim(const Mat& d, const char* message) {
  // A non-scalar reads as 0 and NaN fails the >= test, so both reach the error, as does 2.5
  // through the floor test.
  double v = d.numel() == 1 ? double(d.re()[0]) : 0;
  if (!(v >= 1) || v != std::floor(v)) rt_error(message);
  return int(v);
}

static std::string size_text(const Mat& x) {
  return std::to_string(x.rows()) + "x" + std::to_string(x.cols());
}

void broadcast(const char* who, const Mat& a, const Mat& b, int& rows, int& cols) {
  auto fits = [](int p, int q) { return p == q || p == 1 || q == 1; };
  if (!fits(a.rows(), b.rows()) || !fits(a.cols(), b.cols()))
    rt_error(std::string(who) + ": nonconformant arguments (op1 is " + size_text(a) + ", op2 is " +
             size_text(b) + ")");
  // A side of 1 takes the other side's size: a 3x1 with a 1x4 gives 3x4.
  rows = a.rows() == 1 ? b.rows() : a.rows();
  cols = a.cols() == 1 ? b.cols() : a.cols();
}

std::vector<double> values_of(const Mat& x) {
  if (held_sparse(x)) return values_of(dense(x));
  return std::vector<double>(x.re(), x.re() + x.numel());
}

std::vector<Mat> elements_of(const Cell& c) {
  return std::vector<Mat>(c.re(), c.re() + c.numel());
}

Cell cell_of(int rows, int cols, const std::vector<Mat>& v) {
  Cell c;
  c.alloc(rows, cols);
  Mat* d = c.re_w();
  // Copies at most numel elements; extra values are dropped and cells past the vector's end stay
  // as alloc left them.
  for (std::size_t k = 0; k < v.size() && k < c.numel(); ++k) d[k] = v[k];
  return c;
}

}  // namespace zl
