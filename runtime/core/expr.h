// Arithmetic and comparison operators on matrices build a small expression
// object instead of a matrix. Where the expression lands (an assignment, a
// condition, a subscript) it is worked out as plain numbers when every operand
// is a real 1x1 value, so that s = s + k*k in a loop makes no matrix at all;
// otherwise each operation is done on matrices as M defines it.
//
// An expression refers to its matrix operands, so it must be used within the
// full expression that wrote it, as generated code always does; a matrix
// variable takes it over at once (Mat x = a + b).
#pragma once
#include <exception>
#include <type_traits>
#include <utility>

// The members of the number path are always inlined, so that s = s + k*k
// compiles to the arithmetic itself and a few checks, also where the
// compiler's size limits would leave a long expression as calls.
#define ZL_ALWAYS_INLINE [[gnu::always_inline]] inline

namespace zl {

// The operation on two matrices behind each operator (elementwise, matmul,
// mrdivide): the path taken when an operand is not a real 1x1 value. An
// operand that is itself a result (a temporary) may lend its storage to the
// result: a + b*c - 1 makes one new array, not three.
Mat binary(binop_t op, const Mat& a, const Mat& b);
Mat binary(binop_t op, Mat&& a, const Mat& b);
Mat binary(binop_t op, const Mat& a, Mat&& b);
Mat binary(binop_t op, Mat&& a, Mat&& b);

// A result of the plain-number path as a matrix; comparisons give logicals.
inline Mat scalar_value(double v, bool logical) {
  Mat x{m_type(v)};
  if (logical) x.fl_ = F_LOG;
  return x;
}

// True when x is not empty and every element is nonzero (M's if and while);
// a NaN is an error.
bool truth(const Mat& x);
// The truth of an expression: a real 1x1 number that is not NaN directly, any
// other value as truth decides.
template <class E> inline bool truth_of(const E& e) {
  if (e.scalar()) {
    double v = e.val();
    if (v == v) return v != 0;
  }
  return truth(e.value());
}

constexpr bool is_comparison(binop_t op) { return op >= op_eq && op <= op_ge; }

// The operators that build expressions, on two numbers (a comparison gives 0
// or 1). With op a constant, as in an expression, the switch folds away.
inline double apply(binop_t op, double a, double b) {
  switch (op) {
    case op_add: return a + b;
    case op_sub: return a - b;
    case op_mul: return a * b;
    case op_div: return a / b;
    case op_eq: return a == b;
    case op_ne: return a != b;
    case op_lt: return a < b;
    case op_le: return a <= b;
    case op_gt: return a > b;
    case op_ge: return a >= b;
    default: return 0;  // the other operators are not worked out on numbers here
  }
}

// Operands. Every node answers scalar() (all its operands are real 1x1
// values), val() (its value on that path), value() (its value as a matrix,
// by the number path when it can) and matrix() (its value by the matrix path).
struct leaf_mat {  // a matrix that outlives the expression: a variable, a result
  const Mat& m;
  bool scalar() const { return m.is_real_scalar(); }
  double val() const { return m.r.s; }
  const Mat& value() const { return m; }
  const Mat& matrix() const { return m; }
};
struct leaf_num {  // a number
  double v;
  bool scalar() const { return true; }
  double val() const { return v; }
  Mat value() const { return Mat(m_type(v)); }
  Mat matrix() const { return value(); }
};
struct leaf_elem {  // x(i) or x(i,j) of a variable: one existing element is read in place
  sub_ref<m_type> s;
  bool scalar() const { return s.element() != nullptr; }
  double val() const { return *s.element(); }
  Mat value() const { return Mat(s); }
  Mat matrix() const { return value(); }
};
struct leaf_val {  // anything else that converts to a matrix (c{i}, [a b], a cell)
  Mat m;
  bool scalar() const { return m.is_real_scalar(); }
  double val() const { return m.r.s; }
  const Mat& value() const { return m; }
  const Mat& matrix() const { return m; }
};

// An expression as the operand of another: a reference, since the operand
// lives to the end of the full expression as its user does; copying it would
// make long expressions quadratic.
template <class E> struct leaf_expr {
  const E& e;
  bool scalar() const { return e.scalar(); }
  double val() const { return e.val(); }
  Mat value() const { return e.value(); }
  Mat matrix() const { return e.matrix(); }
};

// A 1x1 value as its number (a variable declared scalar takes the expression),
// as a matrix converts to it.
#define ZL_NUMBER_CONVERSION                                                    \
  template <class U, std::enable_if_t<std::is_same<U, m_type>::value, int> = 0> \
  operator U() const {                                                          \
    return scalar() ? U(val()) : U(value());                                    \
  }

// An expression that nothing takes (the statement a + b;) is still worked out
// when it ends, so that M's errors (nonconformant operands) are raised.
// Taking its value, or becoming an operand of another one, ends that duty.
struct pending {
  mutable bool live = true;
  pending() = default;
  pending(const pending&) : live(false) {}
  void taken() const { live = false; }
};

// Indexing the value of an expression: (a*b)(2,3).
#define ZL_INDEXING                                                                 \
  Mat operator()(const idx_t& i) const { return value().get(i); }                   \
  Mat operator()(const idx_t& i, const idx_t& j) const { return value().get(i, j); }

template <binop_t OP, class L, class R> struct bin : expr_tag, pending {
  static constexpr bool logical = is_comparison(OP);
  L l;
  R r;
  bin(L a, R b) : l(std::move(a)), r(std::move(b)) {}
  // An error unwinding past the statement leaves it undone (a second error
  // thrown while unwinding would end the program).
  ~bin() noexcept(false) {
    if (live && !std::uncaught_exceptions()) (void)matrix();
  }
  ZL_ALWAYS_INLINE bool scalar() const {
    taken();
    return l.scalar() && r.scalar();
  }
  ZL_ALWAYS_INLINE double val() const { return apply(OP, l.val(), r.val()); }
  ZL_ALWAYS_INLINE Mat value() const {
    if (scalar()) return scalar_value(val(), logical);
    return matrix();
  }
  // The matrix path, out of line: each operation of the tree is one call, so
  // that the code of an expression grows with its length, not its square.
  [[gnu::noinline]] Mat matrix() const { return binary(OP, l.matrix(), r.matrix()); }
  operator Mat() const { return value(); }
  ZL_NUMBER_CONVERSION
  ZL_INDEXING
  explicit operator bool() const { return truth_of(*this); }
};

template <class L> struct neg : expr_tag, pending {
  static constexpr bool logical = false;
  L l;
  explicit neg(L a) : l(std::move(a)) {}
  ~neg() noexcept(false) {
    if (live && !std::uncaught_exceptions()) (void)matrix();
  }
  ZL_ALWAYS_INLINE bool scalar() const {
    taken();
    return l.scalar();
  }
  ZL_ALWAYS_INLINE double val() const { return -l.val(); }
  ZL_ALWAYS_INLINE Mat value() const { return scalar() ? Mat(m_type(val())) : matrix(); }
  [[gnu::noinline]] Mat matrix() const { return negate(l.matrix()); }
  operator Mat() const { return value(); }
  ZL_NUMBER_CONVERSION
  ZL_INDEXING
  explicit operator bool() const { return truth_of(*this); }
};

#undef ZL_NUMBER_CONVERSION
#undef ZL_INDEXING
#undef ZL_ALWAYS_INLINE

// The node that stands for an operand of type U.
template <class U, class = void> struct node_of { using type = leaf_val; };
template <> struct node_of<Mat> { using type = leaf_mat; };
template <class U> struct node_of<U, std::enable_if_t<std::is_arithmetic<U>::value>> {
  using type = leaf_num;
};
template <> struct node_of<rpart<m_type>> { using type = leaf_num; };
template <> struct node_of<sub_ref<m_type>> { using type = leaf_elem; };
template <class U> struct node_of<U, std::enable_if_t<is_expr<U>::value>> {
  using type = leaf_expr<U>;
};
template <class U> using node_t = typename node_of<std::decay_t<U>>::type;

template <class U> node_t<U> node(const U& u) {
  if constexpr (std::is_same<node_t<U>, leaf_mat>::value) return leaf_mat{u};
  else if constexpr (std::is_same<node_t<U>, leaf_num>::value) return leaf_num{double(u)};
  else if constexpr (std::is_same<node_t<U>, leaf_elem>::value) return leaf_elem{{u.m, u.a, u.b}};
  else if constexpr (std::is_same<node_t<U>, leaf_val>::value) return leaf_val{Mat(u)};
  else {
    u.taken();  // the operand's value is now the new expression's duty
    return leaf_expr<U>{u};
  }
}

// Types that stand for an M value: matrices, expressions, and what converts to
// a matrix (an indexed variable, a matrix literal, a cell).
template <class U> constexpr bool is_mvalue() {
  using D = std::decay_t<U>;
  return std::is_same<D, Mat>::value || is_expr<D>::value ||
         (std::is_class<D>::value && !std::is_same<D, rpart<m_type>>::value &&
          std::is_convertible<const D&, Mat>::value);
}
template <class U> constexpr bool is_operand() {
  using D = std::decay_t<U>;
  return is_mvalue<D>() || std::is_arithmetic<D>::value || std::is_same<D, rpart<m_type>>::value;
}
// An operator applies when one side is an M value and the other an operand.
template <class A, class B>
using if_operands = std::enable_if_t<(is_mvalue<A>() || is_mvalue<B>()) && is_operand<A>() &&
                                         is_operand<B>(),
                                     int>;

}  // namespace zl

#define ZL_BINARY(OP, CODE)                                                          \
  template <class A, class B, zl::if_operands<A, B> = 0>                             \
  inline zl::bin<zl::CODE, zl::node_t<A>, zl::node_t<B>> operator OP(const A& a,     \
                                                                     const B& b) {   \
    return {zl::node(a), zl::node(b)};                                               \
  }
ZL_BINARY(+, op_add)
ZL_BINARY(-, op_sub)
ZL_BINARY(*, op_mul)
ZL_BINARY(/, op_div)
ZL_BINARY(==, op_eq)
ZL_BINARY(!=, op_ne)
ZL_BINARY(<, op_lt)
ZL_BINARY(<=, op_le)
ZL_BINARY(>, op_gt)
ZL_BINARY(>=, op_ge)
#undef ZL_BINARY

template <class A, std::enable_if_t<zl::is_mvalue<A>(), int> = 0>
inline zl::neg<zl::node_t<A>> operator-(const A& a) {
  return zl::neg<zl::node_t<A>>(zl::node(a));
}
template <class A, std::enable_if_t<zl::is_mvalue<A>(), int> = 0>
inline Mat operator+(const A& a) {
  return Mat(a);
}
template <class A, std::enable_if_t<zl::is_mvalue<A>(), int> = 0>
inline Mat operator!(const A& a) {
  auto x = zl::node(a);
  if (x.scalar() && x.val() == x.val()) return zl::scalar_value(x.val() == 0, true);
  return not_(x.value());
}

// & and | give logicals at once; NaN has no truth value, so it goes to the
// matrix path, which raises M's error.
#define ZL_LOGIC(OP, CODE)                                                           \
  template <class A, class B, zl::if_operands<A, B> = 0>                             \
  inline Mat operator OP(const A& a, const B& b) {                                   \
    auto x = zl::node(a);                                                            \
    auto y = zl::node(b);                                                            \
    if (x.scalar() && y.scalar()) {                                                  \
      double u = x.val(), v = y.val();                                               \
      if (u == u && v == v) return zl::scalar_value((u != 0) OP (v != 0), true);     \
    }                                                                                \
    return zl::elementwise(zl::CODE, x.value(), y.value());                          \
  }
ZL_LOGIC(&, op_and)
ZL_LOGIC(|, op_or)
#undef ZL_LOGIC

template <class E, std::enable_if_t<zl::is_expr<E>::value, int> = 0>
inline bool istrue(const E& e) {
  return zl::truth_of(e);
}

// A variable takes an expression's value: as one number without building a
// matrix when it can.
template <class T>
template <class E, std::enable_if_t<zl::is_expr<E>::value, int>>
M<T>& M<T>::operator=(const E& e) {
  if constexpr (std::is_arithmetic<T>::value) {
    if (e.scalar()) {
      set_scalar(T(e.val()), E::logical ? zl::flags_t(zl::F_LOG) : 0);
      return *this;
    }
    return *this = e.value();
  } else {
    return *this = T(e.value());
  }
}

// A subscript that is an expression (x(k+1)): a real 1x1 number indexes as a
// plain number.
template <class E, std::enable_if_t<zl::is_expr<E>::value, int>>
zl::idx_t::idx_t(const E& e)
    : idx_t(e.scalar() && !E::logical ? idx_t(e.val()) : idx_t(e.value())) {}
