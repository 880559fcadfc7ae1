// The integer classes and single: constructors, intmax and intmin, idivide, cast and typecast.
#include <cctype>
#include <cmath>
#include <cstdint>
#include <cstring>

#include "core/classes.h"
#include "fns/util.h"

using zl::nclass;

#define ZL_CLASS_CONSTRUCTOR(NAME)                                   \
  Mat NAME() { return zl::to_class(Mat(m_type(0)), nclass::NAME); } \
  Mat NAME(const Mat& x) { return zl::to_class(x, nclass::NAME); }
ZL_NUMERIC_CLASSES(ZL_CLASS_CONSTRUCTOR)
#undef ZL_CLASS_CONSTRUCTOR

namespace zl {

// intmax('int16'), intmax(int8(3)): the class named, or the class of an integer value.
static nclass int_class_arg(const Mat& x, const char* who) {
  nclass c;
  if (x.isstr()) {
    std::string name = text_of(x);
    if (!class_from_text(name, c) || !is_int_class(c))
      rt_error(std::string(who) + ": not defined for '" + name + "' objects");
    return c;
  }
  c = class_of(x);
  if (!is_int_class(c)) rt_error(std::string(who) + ": argument must be a string or integer variable");
  return c;
}

static Mat class_scalar(double v, nclass c) {
  Mat x{m_type(v)};
  set_class(x, c);
  return x;
}

}  // namespace zl

Mat intmax() { return zl::class_scalar(zl::class_max(nclass::int32), nclass::int32); }
Mat intmax(const Mat& cls) {
  nclass c = zl::int_class_arg(cls, "intmax");
  return zl::class_scalar(zl::class_max(c), c);
}
Mat intmin() { return zl::class_scalar(zl::class_min(nclass::int32), nclass::int32); }
Mat intmin(const Mat& cls) {
  nclass c = zl::int_class_arg(cls, "intmin");
  return zl::class_scalar(zl::class_min(c), c);
}

// idivide(a, b, op): the quotient of integers rounded by op ("fix" by default),
// in the integer class of the operands. As Octave's own idivide, it rounds the
// quotient to the nearest integer and then steps it by one where the
// (saturated) product shows the rounding went the wrong way, so that
// idivide(uint8(255), uint8(64)) is 4 and idivide(int32(-7), int32(2)) is -4.
Mat idivide(const Mat& a, const Mat& b) { return idivide(a, b, TM("fix")); }
Mat idivide(const Mat& a, const Mat& b, const Mat& op) {
  nclass ca = zl::class_of(a), cb = zl::class_of(b);
  if (!zl::is_int_class(ca) && !zl::is_int_class(cb))
    zl::rt_error("idivide: at least one input (X or Y) must be an integer type");
  if (zl::is_int_class(ca) && zl::is_int_class(cb) && ca != cb)
    zl::rt_error(std::string("idivide: integer type of X (") + zl::class_text(ca) +
                 ") must match integer type of Y (" + zl::class_text(cb) + ")");
  nclass c = zl::is_int_class(ca) ? ca : cb;
  std::string how = zl::text_of(op);
  for (char& ch : how) ch = char(std::tolower((unsigned char)ch));
  int rows, cols;
  zl::broadcast("idivide", a, b, rows, cols);
  Mat z = zl::real_mat(rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) {
      double x = zl::at_b(a, i, j), y = zl::at_b(b, i, j);
      double q = zl::class_value(x / y, c), p = zl::class_value(q * y, c);
      int step = 0;
      if (how == "fix") step = y > 0 ? -(p > x) : (p > x);
      else if (how == "floor") step = y > 0 ? -(p > x) : -(p < x);
      else if (how == "ceil") step = y > 0 ? (p < x) : (p > x);
      else if (how != "round") zl::rt_error("idivide: unrecognized rounding type \"" + how + "\"");
      z.re_w()[std::size_t(j) * rows + i] = m_type(zl::class_value(q + step, c));
    }
  zl::set_class(z, c);
  return z;
}

namespace zl {

static std::size_t bytes_of_class(nclass c) {
  switch (c) {
    case nclass::int8: case nclass::uint8: return 1;
    case nclass::int16: case nclass::uint16: return 2;
    case nclass::int32: case nclass::uint32: case nclass::single: return 4;
    default: return 8;
  }
}

// Element v of class c in its machine form, at p.
static void put_bytes(unsigned char* p, double v, nclass c) {
  switch (c) {
    case nclass::int8: { std::int8_t e = std::int8_t(v); std::memcpy(p, &e, 1); break; }
    case nclass::uint8: { std::uint8_t e = std::uint8_t(v); std::memcpy(p, &e, 1); break; }
    case nclass::int16: { std::int16_t e = std::int16_t(v); std::memcpy(p, &e, 2); break; }
    case nclass::uint16: { std::uint16_t e = std::uint16_t(v); std::memcpy(p, &e, 2); break; }
    case nclass::int32: { std::int32_t e = std::int32_t(v); std::memcpy(p, &e, 4); break; }
    case nclass::uint32: { std::uint32_t e = std::uint32_t(v); std::memcpy(p, &e, 4); break; }
    case nclass::int64: {
      std::int64_t e = v >= 9223372036854775807.0 ? INT64_MAX : std::int64_t(v);
      std::memcpy(p, &e, 8);
      break;
    }
    case nclass::uint64: {
      std::uint64_t e = v >= 18446744073709551615.0 ? UINT64_MAX : std::uint64_t(v);
      std::memcpy(p, &e, 8);
      break;
    }
    case nclass::single: { float e = float(v); std::memcpy(p, &e, 4); break; }
    case nclass::dbl: std::memcpy(p, &v, 8); break;
  }
}

template <class E> static double read_as(const unsigned char* p) {
  E e;
  std::memcpy(&e, p, sizeof e);
  return double(e);
}

static double get_bytes(const unsigned char* p, nclass c) {
  switch (c) {
    case nclass::int8: return read_as<std::int8_t>(p);
    case nclass::uint8: return read_as<std::uint8_t>(p);
    case nclass::int16: return read_as<std::int16_t>(p);
    case nclass::uint16: return read_as<std::uint16_t>(p);
    case nclass::int32: return read_as<std::int32_t>(p);
    case nclass::uint32: return read_as<std::uint32_t>(p);
    case nclass::int64: return read_as<std::int64_t>(p);
    case nclass::uint64: return read_as<std::uint64_t>(p);
    case nclass::single: return read_as<float>(p);
    default: return read_as<double>(p);
  }
}

}  // namespace zl

// typecast(x, 'uint32'): the bytes of x's elements read as elements of
// another class; a column stays a column, anything else gives a row.
Mat typecast(const Mat& x, const Mat& cls) {
  nclass to = zl::class_argument(cls, "typecast"), from = zl::class_of(x);
  if (x.box_ || x.isc()) zl::rt_error("typecast: X must be a real, non-complex array");
  std::size_t n = x.numel(), bytes = n * zl::bytes_of_class(from);
  if (bytes % zl::bytes_of_class(to))
    zl::rt_error("typecast: incorrect number of input values to make output value");
  std::vector<unsigned char> raw(bytes);
  for (std::size_t k = 0; k < n; ++k) zl::put_bytes(&raw[k * zl::bytes_of_class(from)], x.re()[k], from);
  int count = int(bytes / zl::bytes_of_class(to));
  Mat out = x.cols() == 1 && x.rows() != 1 ? zl::real_mat(count, 1) : zl::real_mat(1, count);
  for (int k = 0; k < count; ++k) out.re_w()[k] = m_type(zl::get_bytes(&raw[k * zl::bytes_of_class(to)], to));
  zl::set_class(out, to);
  return out;
}
