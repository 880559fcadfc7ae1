// Values made from nothing or from sizes: strings, zeros, ones, eye, ranges, kinds.
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace zl {

Mat filled(int rows, int cols, m_type v) {
  return filled_dims({rows, cols}, v);
}

Mat filled_dims(const std::vector<int>& d, m_type v) {
  Mat x;
  x.alloc_dims(d, false, true);
  std::fill_n(x.re_w(), x.numel(), v);
  return x;
}

// One extent among size arguments: a number, negative counting as 0.
static int extent(double v, const char* who) {
  if (std::isnan(v)) rt_error(std::string(who) + ": NaN is invalid as size specification");
  return v < 0 ? 0 : zl::extent(v);
}

std::vector<int> size_vector(const Mat& n, const char* who) {
  if (held_sparse(n)) return size_vector(dense(n), who);
  std::vector<int> d;
  for (std::size_t k = 0; k < n.numel(); ++k) d.push_back(extent(n.re()[k], who));
  if (d.size() == 1) d.push_back(d[0]);
  if (d.empty()) d = {0, 0};
  return d;
}

std::vector<int> size_list(const Mat& r, const Mat& c, const Cell& more, const char* who) {
  if (held_sparse(r) || held_sparse(c)) return size_list(dense(r), dense(c), more, who);
  std::vector<int> d;
  for (const Mat* x : {&r, &c})
    if (!class_name(*x, who)) d.push_back(extent(x->numel() ? double(x->re()[0]) : 0, who));
  for (std::size_t k = 0; k < more.numel(); ++k) {
    const Mat& x = more.re()[k];
    if (class_name(x, who)) continue;
    if (x.numel() != 1) rt_error(std::string(who) + ": dimensions must be scalars");
    d.push_back(extent(x.re()[0], who));
  }
  while (d.size() < 2) d.push_back(d.empty() ? 1 : d[0]);
  return d;
}

// The size arguments of zeros(n), zeros(r,c) and zeros([r c]).
static void shape_of(const Mat& n, int& r, int& c) {
  if (n.numel() == 1) {
    r = c = int(n.re()[0]);
  } else if (n.numel() >= 2) {
    r = int(n.re()[0]);
    c = int(n.re()[1]);
  } else {
    r = c = 0;
  }
}

static Mat filled(const Mat& n, m_type v) {
  if (n.numel() > 2) return filled_dims(size_vector(n, "zeros"), v);
  int r, c;
  shape_of(n, r, c);
  return filled(r, c, v);
}

// The class of a range with an integer or single end or step: an integer
// range steps by whole numbers, and its ends are of one integer class.
static nclass range_class(const Mat& start, const Mat& step, const Mat& stop) {
  nclass c = nclass::dbl;
  for (const Mat* x : {&start, &step, &stop}) {
    nclass k = class_of(*x);
    if (is_int_class(k) && is_int_class(c) && k != c) rt_error("incompatible types found in range expression");
    if (k != nclass::dbl && !is_int_class(c)) c = k;
  }
  double s = step.numel() ? double(step.re()[0]) : 1;
  if (is_int_class(c) && s != std::floor(s)) rt_error("colon operator increment invalid (not an integer)");
  return c;
}

// A class name after the sizes (zeros(2, 3, 'int8')): a numeric class.
bool class_name(const Mat& x, const char* who) {
  if (!x.isstr()) return false;
  std::string name = chars_of(x);
  nclass c;
  if (!class_from_text(name, c)) rt_error(std::string(who) + ": class '" + name + "' is not supported");
  return true;
}

// The value made by zeros, ones or eye in the class that one of the
// arguments names (double when none does).
static Mat in_class(Mat x, std::initializer_list<const Mat*> args, const Cell* more = nullptr) {
  nclass c = nclass::dbl;
  for (const Mat* a : args)
    if (a->isstr()) class_from_text(chars_of(*a), c);
  for (std::size_t k = 0; more && k < more->numel(); ++k)
    if (more->re()[k].isstr()) class_from_text(chars_of(more->re()[k]), c);
  apply_class(x, c);
  return x;
}

}  // namespace zl

Mat TM(const char* text) { return TM(std::string(text)); }

Mat TM(const std::string& text) {
  Mat x;
  x.alloc(text.empty() ? 0 : 1, int(text.size()));
  m_type* d = x.re_w();
  for (std::size_t k = 0; k < text.size(); ++k) d[k] = m_type((unsigned char)text[k]);
  x.setstr(1);
  return x;
}

Mat czeros(int isc, int rows, int cols) { return Mat(isc, rows, cols); }
bool iscomplex(const Mat& x) { return x.isc(); }

Cell cells(double n) { return cells(n, n); }
Cell cells(double rows, double cols) {
  Cell c;
  c.alloc(int(rows), int(cols));
  return c;
}

namespace zl {

// The arguments r, c, more... as one list.
static std::vector<Mat> arguments_of(const Mat& r, const Mat& c, const Cell& more) {
  std::vector<Mat> all{r, c};
  for (std::size_t k = 0; k < more.numel(); ++k) all.push_back(more.re()[k]);
  return all;
}

// zeros(..., 'like', x) and ones(..., 'like', x): the sizes before 'like',
// in x's class (a complex x gives zeros that show as real, as M's do).
static bool is_like(const Mat& a) { return a.isstr() && chars_of(a) == "like"; }
static Mat like_form(std::vector<Mat> args, m_type v, const char* who) {
  std::size_t at = 0;
  while (at < args.size() && !is_like(args[at])) ++at;
  if (at + 2 != args.size()) rt_error(std::string("Invalid call to ") + who);
  const Mat& x = args[at + 1];
  if ((x.box_ && !held_sparse(x)) || x.isstr()) rt_error("invalid data type specified");
  std::vector<int> dims;
  for (std::size_t k = 0; k < at; ++k)
    for (std::size_t e = 0; e < args[k].numel(); ++e) dims.push_back(extent(args[k].re()[e]));
  if (dims.empty()) dims = {1, 1};
  if (dims.size() == 1) dims.push_back(dims[0]);
  Mat out = filled_dims(dims, v);
  apply_class(out, class_of(x));
  out.setlogical(x.islogical());
  return held_sparse(x) ? resparse(out) : out;
}

// zeros and ones: filled(n) or filled(r, c), a class name after the sizes.
static Mat filled_form(const Mat& r, const Mat* c, m_type v, const char* who) {
  if (class_name(c ? *c : r, who)) c = nullptr;
  if (!c) return class_name(r, who) ? Mat(v) : filled(r, v);
  return filled(extent(r.re()[0]), extent(c->re()[0]), v);
}

}  // namespace zl

Mat zeros() { return Mat(m_type(0)); }
Mat zeros(const Mat& n) { return zl::in_class(zl::filled_form(n, nullptr, 0, "zeros"), {&n}); }
Mat zeros(const Mat& r, const Mat& c) {
  if (zl::is_like(r)) return zl::like_form({r, c}, 0, "zeros");
  return zl::in_class(zl::filled_form(r, &c, 0, "zeros"), {&r, &c});
}
Mat zeros(const Mat& r, const Mat& c, const Cell& more) {
  if (zl::is_like(r) || zl::is_like(c) || (more.numel() >= 2 && zl::is_like(more.re()[more.numel() - 2])))
    return zl::like_form(zl::arguments_of(r, c, more), 0, "zeros");
  return zl::in_class(zl::filled_dims(zl::size_list(r, c, more, "zeros"), 0), {&r, &c}, &more);
}
Mat ones() { return Mat(m_type(1)); }
Mat ones(const Mat& n) { return zl::in_class(zl::filled_form(n, nullptr, 1, "ones"), {&n}); }
Mat ones(const Mat& r, const Mat& c) {
  if (zl::is_like(r)) return zl::like_form({r, c}, 1, "ones");
  return zl::in_class(zl::filled_form(r, &c, 1, "ones"), {&r, &c});
}
Mat ones(const Mat& r, const Mat& c, const Cell& more) {
  if (zl::is_like(r) || zl::is_like(c) || (more.numel() >= 2 && zl::is_like(more.re()[more.numel() - 2])))
    return zl::like_form(zl::arguments_of(r, c, more), 1, "ones");
  return zl::in_class(zl::filled_dims(zl::size_list(r, c, more, "ones"), 1), {&r, &c}, &more);
}
Mat eye() { return Mat(m_type(1)); }
Mat eye(const Mat& n) {
  if (zl::class_name(n, "eye")) return zl::in_class(eye(), {&n});
  int r, c;
  zl::shape_of(n, r, c);
  return eye(Mat(m_type(r)), Mat(m_type(c)));
}
Mat eye(const Mat& r, const Mat& c, const Mat& cls) {
  zl::class_name(cls, "eye");
  return zl::in_class(eye(r, c), {&cls});
}
Mat eye(const Mat& r, const Mat& c) {
  if (zl::class_name(c, "eye")) return zl::in_class(eye(r), {&c});
  Mat x = zl::filled(int(r.re()[0]), int(c.re()[0]), 0);
  m_type* d = x.re_w();
  for (int k = 0; k < x.rows() && k < x.cols(); ++k) d[std::size_t(k) * x.rows() + k] = 1;
  x.fl_ |= zl::F_DIAG;
  return x;
}

namespace zl {
// The last element of a range of n elements: a+(n-1)*s, held at b when the
// tolerance of the count let it pass b. The others are a+k*s as they come.
static double range_last(double a, double s, double b, std::size_t n) {
  if (n == 1) return a;
  double v = a + double(n - 1) * s;
  return (s > 0 && v > b) || (s < 0 && v < b) ? b : v;
}

// The n (> 1) elements a, a+s, ... of a range, written once.
static Mat range_row(double a, double s, double b, std::size_t n) {
  Mat x;
  x.alloc_uninit(1, int(n));
  m_type* d = x.re_w();
  for (std::size_t k = 0; k + 1 < n; ++k) d[k] = m_type(a + double(k) * s);
  d[n - 1] = m_type(range_last(a, s, b, n));
  return x;
}
}  // namespace zl

// start:step:stop holds floor((stop-start)/step)+1 elements, counted with a
// small tolerance so that 0:0.1:1 ends at 1; the last one never passes stop.
// A range of non-integers remembers that it is one: M shows it differently.
namespace zl {
// The number of elements of a:s:b (0 for an empty range), with the tolerance
// that keeps 0:0.1:1 at eleven elements.
static std::size_t range_count(const Mat& start, const Mat& step, const Mat& stop) {
  if (start.isempty() || step.isempty() || stop.isempty()) return 0;
  double a = start.re()[0], s = step.re()[0], b = stop.re()[0];
  double q = (b - a) / s;
  if (s == 0 || std::isnan(q) || q < 0 || (a < b && s < 0) || (a > b && s > 0)) return 0;
  return std::size_t(std::floor(q * (1 + 3e-16) + 3e-16 * std::fabs(q) + 1e-10)) + 1;
}
}  // namespace zl

zl::loop_range forrange(const Mat& start, const Mat& step, const Mat& stop) {
  if (zl::held_sparse(start) || zl::held_sparse(step) || zl::held_sparse(stop))  // for k = 1:S(j)
    return forrange(zl::dense(start), zl::dense(step), zl::dense(stop));
  std::size_t n = zl::range_count(start, step, stop);
  if (n == 0) return {0, 0, 0, 0, 0};
  double a = start.re()[0], s = step.re()[0];
  zl::flags_t kind = start.isstr() || stop.isstr() ? zl::flags_t(zl::F_STR) : zl::flags_t(0);
  if ((start.fl_ | step.fl_ | stop.fl_) & zl::F_CLS)
    kind = zl::flags_t(zl::range_class(start, step, stop)) << zl::F_CLS_SHIFT;  // for k = int8(1):5
  return {a, s, zl::range_last(a, s, stop.re()[0], n), int(n), kind};
}

Mat colon(const Mat& start, const Mat& step, const Mat& stop) {
  // An element of a sparse matrix (1:S(k)) bounds a range as its number does.
  if (zl::held_sparse(start) || zl::held_sparse(step) || zl::held_sparse(stop))
    return colon(zl::dense(start), zl::dense(step), zl::dense(stop));
  std::size_t n = zl::range_count(start, step, stop);
  if (n == 0) return zl::filled(1, 0, 0);
  double a = start.re()[0], s = step.re()[0], b = stop.re()[0];
  Mat x = n == 1 ? Mat(m_type(a)) : zl::range_row(a, s, b, n);
  // From an integer start by an integer step only the last element, held at
  // stop, can be a non-integer.
  const m_type* d = x.re();
  bool ints = a == std::floor(a) && s == std::floor(s);
  auto whole = [](m_type v) { return v == std::floor(v); };
  if (ints ? !whole(d[n - 1]) : !std::all_of(d, d + n, whole)) x.fl_ |= zl::F_RANGE;
  if (start.isstr() || stop.isstr()) x.setstr(1);  // 'a':'e' and 1:'c' are strings
  if ((start.fl_ | step.fl_ | stop.fl_) & zl::F_CLS) zl::apply_class(x, zl::range_class(start, step, stop));
  return x;
}

Mat ramp(const Mat& start, const Mat& stop) { return colon(start, Mat(m_type(1)), stop); }

Mat double_(const Mat& x) {
  Mat y(x);
  y.fl_ &= ~(zl::F_STR | zl::F_LOG | zl::F_CLS);
  return y;
}

Mat true_() { return zl::logical_scalar(true); }
Mat true_(const Mat& n) { return logical(ones(n)); }
Mat true_(const Mat& r, const Mat& c) { return logical(ones(r, c)); }
Mat false_() { return zl::logical_scalar(false); }
Mat false_(const Mat& n) { return logical(zeros(n)); }
Mat false_(const Mat& r, const Mat& c) { return logical(zeros(r, c)); }

Mat logical(const Mat& x) {
  if (zl::held_sparse(x)) return logical(zl::dense(x));  // a full logical: logical sparse values are not held
  if (x.islogical()) return x;
  if (x.isc()) zl::rt_error("logical: X must be real");
  Mat y = zl::filled(x.rows(), x.cols(), 0);
  m_type* d = y.re_w();
  for (std::size_t k = 0, n = x.numel(); k < n; ++k) {
    if (std::isnan(x.re()[k])) zl::rt_error("logical: NaN can't be converted to logical value");
    d[k] = x.re()[k] != 0;
  }
  y.setlogical(true);
  return y;
}

Mat char_(const Mat& x) {
  Mat y(x);
  y.dropimag();
  y.setstr(1);
  return y;
}
