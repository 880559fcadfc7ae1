// Bit operations: on doubles as nonnegative integers of up to 53 bits, on the
// integer classes in their own width (signed ones as two's complement).
#include <cmath>
#include <cstdint>

#include "core/classes.h"
#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// The width in bits of an integer class; doubles keep 53 bits.
static int bits_of_class(nclass c) {
  switch (c) {
    case nclass::int8: case nclass::uint8: return 8;
    case nclass::int16: case nclass::uint16: return 16;
    case nclass::int32: case nclass::uint32: return 32;
    case nclass::int64: case nclass::uint64: return 64;
    default: return 53;
  }
}

// v (already of class c) as its bit pattern.
static std::uint64_t pattern(double v, nclass c) {
  if (is_signed_class(c)) return std::uint64_t(std::int64_t(v));
  return v >= 18446744073709551615.0 ? ~std::uint64_t(0) : std::uint64_t(v);
}

// A bit pattern cut to the class's width, back as the value it stands for.
static double from_pattern(std::uint64_t p, nclass c) {
  int n = bits_of_class(c);
  if (n < 64) p &= (std::uint64_t(1) << n) - 1;
  if (!is_signed_class(c)) return double(p);
  if (n < 64 && (p >> (n - 1)) & 1) p |= ~((std::uint64_t(1) << n) - 1);  // sign extension
  return double(std::int64_t(p));
}

// The class of a bit operation: the integer operand's (both integers must be
// of one class); doubles are taken as uint64 values, rounded and saturated
// (bitand(1.5, 1) is bitand(2, 1)).
static nclass bit_class(const char* who, const Mat& a, const Mat& b) {
  nclass ca = class_of(a), cb = class_of(b);
  if (is_int_class(ca) && is_int_class(cb) && ca != cb)
    rt_error(std::string(who) + ": must have matching operand types");
  return is_int_class(ca) ? ca : is_int_class(cb) ? cb : nclass::dbl;
}

template <class F> static Mat bitwise(const char* who, const Mat& a, const Mat& b, F f) {
  if (held_sparse(a) || held_sparse(b)) return bitwise(who, dense(a), dense(b), f);
  nclass c = bit_class(who, a, b);
  nclass taken = c == nclass::dbl ? nclass::uint64 : c;
  int rows, cols;
  broadcast(who, a, b, rows, cols);
  Mat out = real_mat(rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) {
      std::uint64_t x = pattern(class_value(at_b(a, i, j), taken), taken);
      double y = at_b(b, i, j);
      out.re_w()[std::size_t(j) * rows + i] = m_type(from_pattern(f(x, y, taken), c));
    }
  apply_class(out, c);
  return out;
}

}  // namespace zl

using zl::nclass;

Mat bitand_(const Mat& a, const Mat& b) {
  return zl::bitwise("bitand", a, b, [](std::uint64_t x, double y, nclass c) {
    return x & zl::pattern(zl::class_value(y, c), c);
  });
}

Mat bitor_(const Mat& a, const Mat& b) {
  return zl::bitwise("bitor", a, b, [](std::uint64_t x, double y, nclass c) {
    return x | zl::pattern(zl::class_value(y, c), c);
  });
}

Mat bitxor(const Mat& a, const Mat& b) {
  return zl::bitwise("bitxor", a, b, [](std::uint64_t x, double y, nclass c) {
    return x ^ zl::pattern(zl::class_value(y, c), c);
  });
}

// Shifts left for n > 0 and right for n < 0 (arithmetically for signed
// classes); bits beyond the class's width (53 for doubles) are dropped.
Mat bitshift(const Mat& a, const Mat& n) {
  return zl::bitwise("bitshift", a, zl::untagged(n), [](std::uint64_t x, double s, nclass c) {
    if (s >= 64 || s <= -64) return std::uint64_t(0);
    int k = int(s);
    if (k >= 0) return x << k;
    return zl::is_signed_class(c) ? std::uint64_t(std::int64_t(x) >> -k) : x >> -k;
  });
}
