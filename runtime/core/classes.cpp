// Numeric classes other than double: rounding and saturation, conversion, and
// the class rules of the arithmetic operators.
#include "core/classes.h"

#include "core/internal.h"
#include "core/structs.h"

namespace zl {

// Singles round through float and doubles pass through unchanged. Integer classes round half away
// from zero and then clamp to class_min/class_max, so 2.5 becomes 3 and 300 saturates at
// class_max(int8).
double class_value(double v, nclass c) {
  if (c == nclass::single) return double(float(v));
  if (c == nclass::dbl) return v;
  // v != v holds only for NaN, which an integer class turns into 0.
  if (v != v) return 0;
  double r = std::round(v);  // half away from zero
  double lo = class_min(c), hi = class_max(c);
  return (r < lo ? lo : r > hi ? hi : r) + 0.0;  // -0.4 rounds to 0, not -0
}

// Dropping the imaginary part first makes isc() false, so an integer result rounds its real part
// only.
void apply_class(Mat& x, nclass c) {
  if (c == nclass::dbl) return;
  if (x.isc() && is_int_class(c)) x.dropimag();
  m_type* d = x.re_w();
  for (std::size_t k = 0, n = x.numel(); k < n; ++k) d[k] = m_type(class_value(d[k], c));
  if (x.isc()) {
    m_type* di = x.im_w();
    for (std::size_t k = 0, n = x.numel(); k < n; ++k) di[k] = m_type(class_value(di[k], c));
  }
  // The result of class c is a plain numeric value, so char, logical, range, diagonal and
  // permutation marks are cleared before the tag is set.
  x.fl_ &= ~(F_STR | F_LOG | F_RANGE | F_DIAG | F_PERM);
  set_class(x, c);
}

// Only the class tag is cleared; the other flags stay. The generic operators then compute on the
// elements as doubles.
Mat untagged(const Mat& x) {
  Mat y(x);
  set_class(y, nclass::dbl);
  return y;
}

Mat to_class(const Mat& x, nclass c) {
  if (x.box_)
    rt_error(std::string("invalid conversion from ") + (held_struct(x) ? "struct" : type_name(x)) + " to " +
             class_text(c));
  if (x.isc() && is_int_class(c))
    rt_error("invalid conversion from " + type_name(x) + " to " + class_text(c));
  // A value already of class c comes back as it is, with all its flags.
  if (class_of(x) == c) return x;
  Mat y(x);
  // To double only flags change: the stored doubles already are the values.
  if (c == nclass::dbl) {
    y.fl_ &= ~(F_STR | F_LOG | F_CLS);
    return y;
  }
  apply_class(y, c);
  return y;
}

// "binary operator '+' not implemented for 'int32 scalar' by 'int16 scalar' operations"
[[noreturn]] static void not_implemented(const char* op, const Mat& a, const Mat& b) {
  rt_error(std::string("binary operator '") + op + "' not implemented for '" + type_name(a) + "' by '" +
           type_name(b) + "' operations");
}

// This returns single whenever neither operand has an integer class, so it assumes one operand is
// tagged. int8 with double gives int8, int8 with int8 gives int8, and int8 with int16 is an error.
nclass arith_class(const char* op, const Mat& a, const Mat& b) {
  nclass ca = class_of(a), cb = class_of(b);
  if (is_int_class(ca) || is_int_class(cb)) {
    if ((is_int_class(ca) && is_int_class(cb) && ca != cb) || a.isc() || b.isc()) not_implemented(op, a, b);
    return is_int_class(ca) ? ca : cb;
  }
  return nclass::single;
}

static const char* op_text(binop_t op) {
  static const char* const symbols[] = {"+", "-", "*", "/", "\\", ".^", "==",
                                        "!=", "<", "<=", ">", ">=", "&", "|"};
  // symbols is indexed by op, so its order must follow binop_t's.
  return symbols[op];
}

Mat class_binary(binop_t op, const Mat& a, const Mat& b, bool each) {
  const char* text = each && op == op_mul ? ".*" : each && op == op_div ? "./" : op_text(op);
  no_cells(text, a, b);
  // This relies on every comparison and logical operator coming at or after op_eq in binop_t.
  if (op >= op_eq) return elementwise(op, untagged(a), untagged(b));  // comparisons and & |: logicals
  nclass c = arith_class(text, a, b);
  bool whole = a.numel() == 1 || b.numel() == 1;
  // M has no matrix product or division of integer matrices.
  if (!each && is_int_class(c) && ((op == op_mul && !whole) || (op == op_div && b.numel() != 1)))
    not_implemented(text, a, b);
  // A double operand of a single operation is made single first.
  Mat x = c == nclass::single ? to_class(a, c) : a, y = c == nclass::single ? to_class(b, c) : b;
  // The result is computed in double and rounded once by apply_class. For example, int8(100)*2
  // gives 200, which then saturates at class_max(int8).
  Mat out = each ? elementwise(op, untagged(x), untagged(y)) : binary(op, untagged(x), untagged(y));
  apply_class(out, c);
  return out;
}

// Negation runs on the doubles and is then rounded back to the operand's own class.
Mat class_negate(const Mat& a) {
  Mat out = negate(untagged(a));
  apply_class(out, class_of(a));
  return out;
}

nclass class_argument(const Mat& name, const char* who) {
  nclass c;
  // Both a non-string and an unknown class name raise the same error, prefixed by who.
  if (!name.isstr() || !class_from_text(chars_of(name), c))
    rt_error(std::string(who) + ": invalid class name");
  return c;
}

}  // namespace zl
