// Arithmetic, comparison and logical operators with M's broadcasting; transposes.
#include "core/classes.h"
#include "core/internal.h"
#include "core/sparse.h"
#include "core/structs.h"

#include <cmath>
#include <complex>

typedef std::complex<double> cplx;

namespace zl {

void nonconformant(const char* op, const Mat& a, const Mat& b) {
  rt_error_id("Octave:nonconformant-args", std::string(op) + ": nonconformant arguments (op1 is " +
                                               dims(a) + ", op2 is " + dims(b) + ")");
}

static const char* op_name(binop_t op) {
  static const char* const names[] = {"operator +", "operator -", "product",   "quotient",
                                      "quotient",   "operator .^", "mx_el_eq", "mx_el_ne",
                                      "mx_el_lt",   "mx_el_le",   "mx_el_gt",  "mx_el_ge",
                                      "mx_el_and",  "mx_el_or"};
  return names[op];
}

// The operator as M writes it, for the errors of elementwise operations.
static const char* op_symbol(binop_t op) {
  static const char* const symbols[] = {"+", "-", ".*", "./", ".\\", ".^", "==",
                                        "!=", "<", "<=", ">", ">=", "&", "|"};
  return symbols[op];
}

void no_cells(const char* op, const Mat& a, const Mat& b) {
  if (a.box_ || b.box_)
    rt_error(std::string("binary operator '") + op + "' not implemented for '" + type_name(a) +
             "' by '" + type_name(b) + "' operations");
}

void no_cell(const char* op, const Mat& a) {
  if (a.box_)
    rt_error(std::string("unary operator '") + op + "' not implemented for '" + type_name(a) +
             "' operands");
}

static bool is_logical_op(binop_t op) { return op >= op_eq; }

// One result element from two real operands; pow with a negative base and a
// fractional exponent leaves the reals and is handled by the complex path.
static inline double real_op(binop_t op, double x, double y) {
  switch (op) {
    case op_ldiv: return y / x;
    case op_pow: return std::pow(x, y);
    case op_and: return x != 0 && y != 0;
    case op_or: return x != 0 || y != 0;
    default: return apply(op, x, y);
  }
}

// A complex number to an integer power by repeated multiplication, exact
// where M's is ((1i)^-1 is 0 - 1i, not 6.1e-17 - 1i as exp(-log(1i)) gives).
static cplx integer_power(cplx x, double p) {
  cplx out(1, 0);
  for (unsigned long long e = (unsigned long long)std::fabs(p); e; e >>= 1) {
    if (e & 1) out *= x;
    if (e > 1) x *= x;
  }
  return p < 0 ? cplx(1, 0) / out : out;
}

static inline cplx cplx_op(binop_t op, cplx x, cplx y) {
  switch (op) {
    case op_add: return x + y;
    case op_sub: return x - y;
    case op_mul: return x * y;
    case op_div: return x / y;
    case op_ldiv: return y / x;
    case op_pow:
      if (y.imag() == 0 && x.imag() == 0 && (x.real() >= 0 || y.real() == std::floor(y.real())))
        return std::pow(x.real(), y.real());
      if (y.imag() == 0 && y.real() == std::floor(y.real()) && std::fabs(y.real()) <= 1024)
        return integer_power(x, y.real());
      if (y.imag() == 0) return std::pow(x, y.real());  // by magnitude and angle: (-Inf)^0.5 is Inf+Infi
      return std::pow(x, y);
    case op_eq: return x == y;
    case op_ne: return x != y;
    case op_and: return (x != 0.0) && (y != 0.0);
    case op_or: return (x != 0.0) || (y != 0.0);
    default: return 0;  // orderings: complex_order
  }
}

// A complex and a real operand: the real one acts on each part alone, as
// std::complex's mixed operators do (so 0 added to -0i keeps -0i, and Inf
// times a real part does not make a NaN of the other part).
static cplx mixed_op(binop_t op, cplx x, bool x_complex, cplx y, bool y_complex) {
  if (!y_complex) {
    switch (op) {
      case op_add: return cplx(x.real() + y.real(), x.imag());
      case op_sub: return cplx(x.real() - y.real(), x.imag());
      case op_mul: return cplx(x.real() * y.real(), x.imag() * y.real());
      case op_div: return cplx(x.real() / y.real(), x.imag() / y.real());
      default: break;
    }
  } else if (!x_complex) {
    switch (op) {
      case op_add: return cplx(x.real() + y.real(), y.imag());
      case op_sub: return cplx(x.real() - y.real(), -y.imag());
      case op_mul: return cplx(x.real() * y.real(), x.real() * y.imag());
      case op_ldiv: return cplx(y.real() / x.real(), y.imag() / x.real());
      default: break;
    }
  }
  return cplx_op(op, x, y);
}

// M orders complex numbers by magnitude, then by phase angle; an element of a
// real operand counts as angle 0 whatever its sign (so -1 < 1i, but with
// -1 stored in a complex array its angle is pi and -1 > 1i).
static bool complex_order(binop_t op, cplx x, bool x_complex, cplx y, bool y_complex) {
  double u = std::abs(x), v = std::abs(y);
  if (u == v) {
    u = x_complex ? std::arg(x) : 0;
    v = y_complex ? std::arg(y) : 0;
  }
  return real_op(op, u, v) != 0;
}

// The loop of one real operation over whole arrays (or a scalar and an array),
// instantiated per operation so that the operation is inlined.
template <binop_t OP>
static void flat_loop(const m_type* a, bool sa, const m_type* b, bool sb, m_type* d, std::size_t n) {
  if (sa) {
    double x = a[0];
    for (std::size_t k = 0; k < n; ++k) d[k] = m_type(real_op(OP, x, b[k]));
  } else if (sb) {
    double y = b[0];
    for (std::size_t k = 0; k < n; ++k) d[k] = m_type(real_op(OP, a[k], y));
  } else {
    for (std::size_t k = 0; k < n; ++k) d[k] = m_type(real_op(OP, a[k], b[k]));
  }
}

static void (*const flat_kernels[])(const m_type*, bool, const m_type*, bool, m_type*,
                                    std::size_t) = {
    flat_loop<op_add>, flat_loop<op_sub>, flat_loop<op_mul>, flat_loop<op_div>,
    flat_loop<op_ldiv>, flat_loop<op_pow>, flat_loop<op_eq>, flat_loop<op_ne>,
    flat_loop<op_lt>, flat_loop<op_le>, flat_loop<op_gt>, flat_loop<op_ge>,
    flat_loop<op_and>, flat_loop<op_or>};

void no_nan(const Mat& x) {
  for (std::size_t k = 0, n = x.numel(); k < n; ++k)
    if (std::isnan(x.re()[k]) || (x.isc() && std::isnan(x.im()[k])))
      rt_error("invalid conversion from NaN to logical");
}

static bool needs_complex(binop_t op, const Mat& a, const Mat& b) {
  if (a.isc() || b.isc()) return true;
  if (op != op_pow) return false;
  bool neg = false, frac = false;
  for (std::size_t k = 0; k < a.numel() && !neg; ++k) neg = a.re()[k] < 0;
  for (std::size_t k = 0; k < b.numel() && !frac; ++k) frac = b.re()[k] != std::floor(b.re()[k]);
  return neg && frac;
}

// Octave raises a real array to the power 2 or 3 by multiplying (x.*x,
// x.*x.*x), which can differ from pow in the last bit; a scalar base goes to pow.
static bool multiplied_power(const Mat& a, const Mat& b, m_type* d) {
  if (a.numel() == 1 || b.numel() != 1 || (b.re()[0] != 2 && b.re()[0] != 3)) return false;
  const m_type* x = a.re();
  bool cube = b.re()[0] == 3;
  for (std::size_t k = 0, n = a.numel(); k < n; ++k) d[k] = cube ? x[k] * x[k] * x[k] : x[k] * x[k];
  return true;
}

static int bdim(int x, int y, bool& ok) {
  if (x == y || y == 1) return x;
  if (x == 1) return y;
  ok = false;
  return 0;
}

void broadcast_shape(const char* who, const Mat& a, const Mat& b, int& rows, int& cols) {
  bool ok = true;
  rows = bdim(a.rows(), b.rows(), ok);
  cols = bdim(a.cols(), b.cols(), ok);
  if (!ok) nonconformant(who, a, b);
}

// The extents of a broadcast of arrays of any number of dimensions.
static std::vector<int> broadcast_dims(const char* who, const Mat& a, const Mat& b) {
  std::vector<int> da = a.dims(), db = b.dims();
  std::size_t n = std::max(da.size(), db.size());
  da.resize(n, 1);
  db.resize(n, 1);
  std::vector<int> d(n);
  bool ok = true;
  for (std::size_t k = 0; k < n; ++k) d[k] = bdim(da[k], db[k], ok);
  if (!ok) nonconformant(who, a, b);
  return d;
}

// An elementwise operation where an operand has more than two dimensions:
// each result element reads its place in both operands, an extent of 1
// repeating along that dimension.
static Mat elementwise_dims(binop_t op, const Mat& a, const Mat& b) {
  std::vector<int> d = broadcast_dims(op_name(op), a, b);
  std::vector<int> da = a.dims(), db = b.dims();
  da.resize(d.size(), 1);
  db.resize(d.size(), 1);
  // Both operands spread to the result's extents, then one flat operation.
  auto spread = [&](const Mat& v, const std::vector<int>& dv) {
    if (dv == d) return v;
    std::vector<std::size_t> stride(d.size());
    std::size_t step = 1;
    for (std::size_t k = 0; k < d.size(); ++k) {
      stride[k] = dv[k] == 1 ? 0 : step;
      step *= std::size_t(dv[k]);
    }
    return gather(v, d, stride);
  };
  bool sa = a.numel() == 1, sb = b.numel() == 1;
  Mat fa = sa ? a : spread(a, da), fb = sb ? b : spread(b, db);
  // Flat operands of equal extents, as matrices of one column.
  fa.set_dims({int(fa.numel()), 1});
  fb.set_dims({int(fb.numel()), 1});
  Mat out = elementwise(op, fa, fb);
  out.set_dims(d);
  return out;
}

Mat elementwise(binop_t op, const Mat& a, const Mat& b) {
  if ((a.fl_ | b.fl_) & F_CLS) return class_binary(op, a, b, true);
  if ((a.box_ || b.box_) && (held_sparse(a) || held_sparse(b))) return sparse_binary(op, a, b);
  no_cells(op_symbol(op), a, b);
  if (a.nd_ || b.nd_) return elementwise_dims(op, a, b);
  int r, c;
  broadcast_shape(op_name(op), a, b, r, c);
  if (op == op_and || op == op_or) {
    no_nan(a);
    no_nan(b);
  }
  bool cpx = needs_complex(op, a, b);
  Mat out;
  out.alloc_uninit(r, c, cpx && !is_logical_op(op));
  m_type* d = out.re_w();
  bool sa = a.numel() == 1, sb = b.numel() == 1;
  bool flat = (a.rows() == r && a.cols() == c) || sa;
  flat = flat && ((b.rows() == r && b.cols() == c) || sb);
  if (!cpx && flat) {
    if (op != op_pow || !multiplied_power(a, b, d))
      flat_kernels[op](a.re(), sa, b.re(), sb, d, out.numel());
  } else {
    m_type* di = out.isc() ? out.im_w() : nullptr;
    for (int j = 0; j < c; ++j)
      for (int i = 0; i < r; ++i) {
        std::size_t ka = bpos(a, i, j), kb = bpos(b, i, j);
        std::size_t k = std::size_t(j) * r + i;
        if (!cpx) {
          d[k] = m_type(real_op(op, a.re()[ka], b.re()[kb]));
          continue;
        }
        cplx x(a.re()[ka], a.isc() ? a.im()[ka] : 0), y(b.re()[kb], b.isc() ? b.im()[kb] : 0);
        cplx z = op >= op_lt && op <= op_ge ? cplx(complex_order(op, x, a.isc(), y, b.isc()))
                                             : mixed_op(op, x, a.isc(), y, b.isc());
        d[k] = m_type(z.real());
        if (di) di[k] = m_type(z.imag());
      }
  }
  if (is_logical_op(op)) out.setlogical(true);
  out.narrow();
  return out;
}

Mat binary(binop_t op, const Mat& a, const Mat& b) {
  if ((a.fl_ | b.fl_) & F_CLS) return class_binary(op, a, b);
  // An array of more than two dimensions times or over a number is elementwise.
  bool by_number = (op == op_mul && (a.numel() == 1 || b.numel() == 1)) || (op == op_div && b.numel() == 1);
  if ((a.nd_ || b.nd_) && by_number) return elementwise(op, a, b);
  switch (op) {
    case op_mul: return matmul(a, b);
    case op_div: return ::mrdivide(a, b);
    default: return elementwise(op, a, b);
  }
}

// The elementwise operation written over `into`, an operand whose storage
// nothing else holds (the result of another operation): plain real doubles,
// operands of one shape or a number with an array, and a real result, where
// the result has into's shape and each element reads only its own place.
// False, with nothing written, where that does not apply.
static bool in_place(binop_t op, const Mat& a, const Mat& b, Mat& into) {
  if ((a.fl_ | b.fl_) != 0 || a.box_ || b.box_ || a.nd_ || b.nd_ || !into.p_ || into.p_->refs != 1)
    return false;
  bool sa = a.numel() == 1, sb = b.numel() == 1;
  if (!sa && !sb && (a.rows() != b.rows() || a.cols() != b.cols())) return false;
  // A product of two arrays is the matrix product, a quotient by one is mrdivide.
  if ((op == op_mul && !sa && !sb) || (op == op_div && !sb)) return false;
  if (op == op_and || op == op_or || needs_complex(op, a, b)) return false;
  m_type* d = into.re_w();
  if (op != op_pow || !multiplied_power(a, b, d)) flat_kernels[op](a.re(), sa, b.re(), sb, d, into.numel());
  if (is_logical_op(op)) into.setlogical(true);
  return true;
}

Mat binary(binop_t op, Mat&& a, const Mat& b) {
  if (in_place(op, a, b, a)) return std::move(a);
  return binary(op, static_cast<const Mat&>(a), b);
}

Mat binary(binop_t op, const Mat& a, Mat&& b) {
  if (in_place(op, a, b, b)) return std::move(b);
  return binary(op, a, static_cast<const Mat&>(b));
}

Mat binary(binop_t op, Mat&& a, Mat&& b) {
  if (in_place(op, a, b, a)) return std::move(a);
  return binary(op, a, std::move(b));
}

Mat negate(const Mat& a) {
  if (held_sparse(a)) return sparse_negate(a);
  no_cell("-", a);
  if (a.fl_ & F_CLS) return class_negate(a);
  Mat out;
  out.alloc_uninit(a.rows(), a.cols(), a.isc());
  m_type* d = out.re_w();
  for (std::size_t k = 0, n = a.numel(); k < n; ++k) d[k] = -a.re()[k];
  if (a.isc()) {
    m_type* di = out.im_w();
    for (std::size_t k = 0, n = a.numel(); k < n; ++k) di[k] = -a.im()[k];
  }
  out.fl_ |= a.fl_ & F_DIAG;  // -eye(n) stays diagonal
  out.same_shape(a);
  return out;
}

template <class T> static M<T> transposed(const M<T>& a, bool conj) {
  if (a.nd_) rt_error("transpose not defined for N-D objects");
  M<T> out;
  out.alloc_uninit(a.cols(), a.rows(), a.isc());
  T* d = out.re_w();
  for (int j = 0; j < a.cols(); ++j)
    for (int i = 0; i < a.rows(); ++i) d[std::size_t(i) * a.cols() + j] = a.re()[std::size_t(j) * a.rows() + i];
  if (a.isc()) {
    T* di = out.im_w();
    for (int j = 0; j < a.cols(); ++j)
      for (int i = 0; i < a.rows(); ++i) {
        T v = a.im()[std::size_t(j) * a.rows() + i];
        if constexpr (std::is_arithmetic<T>::value) v = conj ? -v : v;
        di[std::size_t(i) * a.cols() + j] = v;
      }
  }
  out.fl_ |= a.fl_ & (F_ELEM | F_DIAG | F_PERM);
  return out;
}

}  // namespace zl

Mat not_(const Mat& a) {
  if (zl::held_sparse(a)) return not_(zl::dense(a));
  zl::no_cell("!", a);
  zl::no_nan(a);
  return zl::elementwise(zl::op_eq, a, Mat(m_type(0)));
}
Mat plus(const Mat& a, const Mat& b) { return a + b; }
Mat minus(const Mat& a, const Mat& b) { return a - b; }
Mat times(const Mat& a, const Mat& b) { return zl::elementwise(zl::op_mul, a, b); }
Mat rdivide(const Mat& a, const Mat& b) { return zl::elementwise(zl::op_div, a, b); }
Mat ldivide(const Mat& a, const Mat& b) { return zl::elementwise(zl::op_ldiv, a, b); }
Mat power(const Mat& a, const Mat& b) { return zl::elementwise(zl::op_pow, a, b); }
Mat mtimes(const Mat& a, const Mat& b) { return zl::matmul(a, b); }
Mat ctranspose(const Mat& a) { return zl::held_sparse(a) ? zl::sparse_transpose(a) : zl::transposed(a, true); }
Mat transpose(const Mat& a) { return zl::held_sparse(a) ? zl::sparse_transpose(a) : zl::transposed(a, false); }
Cell ctranspose(const Cell& a) { return zl::transposed(a, false); }
Cell transpose(const Cell& a) { return zl::transposed(a, false); }
Mat and_(const Mat& a, const Mat& b) { return a & b; }
Mat or_(const Mat& a, const Mat& b) { return a | b; }
Mat xor_(const Mat& a, const Mat& b) { return zl::elementwise(zl::op_ne, !a, !b); }
Mat eq(const Mat& a, const Mat& b) { return a == b; }
Mat ne(const Mat& a, const Mat& b) { return a != b; }
Mat lt(const Mat& a, const Mat& b) { return a < b; }
Mat le(const Mat& a, const Mat& b) { return a <= b; }
Mat gt(const Mat& a, const Mat& b) { return a > b; }
Mat ge(const Mat& a, const Mat& b) { return a >= b; }
Mat uminus(const Mat& a) { return -a; }

// x^y: an integer power of a square matrix by repeated squaring (an inverse for
// negative powers); other powers through the eigenvalues; the rest are M's errors.
Mat mpower(const Mat& a, const Mat& b) {
  if (zl::held_sparse(a) || zl::held_sparse(b)) return mpower(zl::dense(a), zl::dense(b));
  zl::no_cells("^", a, b);
  if (a.numel() == 1 && b.numel() == 1) return power(a, b);
  if ((a.fl_ | b.fl_) & zl::F_CLS) {
    // Integer matrices have no matrix power; a single one is computed as double.
    zl::nclass c = zl::arith_class("^", a, b);
    if (zl::is_int_class(c))
      zl::rt_error("binary operator '^' not implemented for '" + zl::type_name(a) + "' by '" + zl::type_name(b) +
                   "' operations");
    Mat out = mpower(zl::untagged(a), zl::untagged(b));
    zl::apply_class(out, c);
    return out;
  }
  if (a.numel() != 1 && b.numel() != 1) zl::rt_error("can't do A ^ B for A and B both matrices");
  const Mat& sq = a.numel() == 1 ? b : a;
  if (sq.rows() != sq.cols())
    zl::rt_error("for x^y, only square matrix arguments are permitted and one argument must be "
                 "scalar.  Use .^ for elementwise power.");
  if (a.numel() == 1) return zl::eig_power(a, b, true);
  double p = b.re()[0];
  if (b.isc() || p != std::floor(p)) return zl::eig_power(a, b, false);
  Mat base = p < 0 ? mldivide(a, eye(Mat(m_type(a.rows())))) : a;
  unsigned long long e = (unsigned long long)std::fabs(p);
  Mat out = eye(Mat(m_type(a.rows())));
  while (e) {
    if (e & 1) out = zl::matmul(out, base);
    e >>= 1;
    if (e) base = zl::matmul(base, base);
  }
  return out;
}
