// Numeric classes other than double (int8 ... uint64, single): the class tag
// among a value's kind flags, conversion to a class with M's rounding and
// saturation, and the class rules of the arithmetic operators. The elements
// stay doubles; every operation that yields such a class rounds its result.
#pragma once
#include <string>

#include "base/numclass.h"
#include "zorlib.h"

namespace zl {

inline nclass class_of(const Mat& x) { return nclass((x.fl_ & F_CLS) >> F_CLS_SHIFT); }
inline bool has_class(const Mat& x) { return (x.fl_ & F_CLS) != 0; }
// Sets the tag alone (the elements must already be of the class).
inline void set_class(Mat& x, nclass c) { x.fl_ = (x.fl_ & ~F_CLS) | (flags_t(c) << F_CLS_SHIFT); }

// v as an element of class c: integers round half away from zero and saturate
// (NaN is 0), singles round to the nearest float.
double class_value(double v, nclass c);
// x converted to class c: strings and logicals become numbers; a complex value
// cannot become an integer ("invalid conversion from complex scalar to int32").
Mat to_class(const Mat& x, nclass c);
// Rounds the elements of a computed x to class c and tags it (an integer
// result keeps the real part).
void apply_class(Mat& x, nclass c);
// x without its class tag: the same elements as a double value.
Mat untagged(const Mat& x);

// The class of a result of a and b in an arithmetic operation: an integer
// class wins over everything, single over double; two integer classes, or an
// integer with a complex value, are M's error for the operator `op`.
nclass arith_class(const char* op, const Mat& a, const Mat& b);
// The operators of core/ops.cpp where an operand has a class other than double:
// the matrix operators (* and / of two arrays are the matrix product and
// division) or, with elementwise, the elementwise ones (.* and ./).
Mat class_binary(binop_t op, const Mat& a, const Mat& b, bool elementwise = false);
Mat class_negate(const Mat& a);

// The class a name gives (a class name argument: zeros(2, 'int8')); `who`
// names the function in the error for any other text.
nclass class_argument(const Mat& name, const char* who);

}  // namespace zl
