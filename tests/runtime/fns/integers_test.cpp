// The integer classes and single against Octave: conversion with rounding and
// saturation, the class rules of the operators, and the class functions.
#include <cmath>

#include "fns_test.h"

using fns_test::exact;
using fns_test::row;
using fns_test::s;
using fns_test::show;

namespace {

// Adds nothing to rt_test::runtime_test; the three tables below share it.
class IntegersTest : public rt_test::runtime_test {};

// Inputs sit where conversion rules differ: halves of both signs, values past the class range,
// NaN, Inf and -Inf, chars, logicals, complex values and narrowing from one integer class to
// another. The key keeps the M text, so 2^31 and -2^31-1 are written here as the doubles
// 2147483648 and -2147483649. The "1x" key compares single(0.1) at 17 digits, where the single's
// rounding shows. The typecast rows include a byte count that does not divide evenly: three uint8
// values into uint16.
const fns_test::row_t conversion_rows[] = {
    R("1|int8([-3.5 -2.5 2.5 200 -200 NaN])", show(int8(row(-3.5, -2.5, 2.5, 200, -200, NAN)))),
    R("1|uint8([-0.5 0.5 1.49 255.5 Inf -Inf])", show(uint8(row(-0.5, 0.5, 1.49, 255.5, INFINITY, -INFINITY)))),
    R("1|int16([40000 -40000])", show(int16(row(40000, -40000)))),
    R("1|uint16(70000)", show(uint16(70000.0))),
    R("1|int32([2^31 -2^31-1 7.5])", show(int32(row(2147483648.0, -2147483649.0, 7.5)))),
    R("1|uint32(-1)", show(uint32(-1.0))),
    R("1|int8('az')", show(int8(s("az")))),
    R("1|int32(true)", show(int32(eq(1.0, 1.0)))),
    R("1|int8(int16(-1000))", show(int8(int16(-1000.0)))),
    R("1|int8(single(2.5))", show(int8(single(2.5)))),
    R("1|int32(1+2i)", show(int32(1.0 + 2.0 * i()))),
    R("1x|single(0.1)", exact(single(0.1))),
    R("1|single(int8(5))", show(single(int8(5.0)))),
    R("1|double(int8(-7))", show(double_(int8(-7.0)))),
    R("1|cast(3.7, 'int16')", show(cast(3.7, s("int16")))),
    R("1|cast(int8(-5), 'uint8')", show(cast(int8(-5.0), s("uint8")))),
    R("1|cast(int8(-5), 'single')", show(cast(int8(-5.0), s("single")))),
    R("1|typecast(single(1), 'uint32')", show(typecast(single(1.0), s("uint32")))),
    R("1|typecast(uint8([1 2 3 4]), 'uint16')", show(typecast(uint8(row(1, 2, 3, 4)), s("uint16")))),
    R("1|typecast(int8(-1), 'uint8')", show(typecast(int8(-1.0), s("uint8")))),
    R("1|typecast(1, 'uint8')", show(typecast(1.0, s("uint8")))),
    R("1|typecast(uint8([1 2 3]), 'uint16')", show(typecast(uint8(row(1, 2, 3)), s("uint16")))),
    R("1|zeros(2, 2, 'int32')", show(zeros(2.0, 2.0, Cell(s("int32"))))),
    R("1|ones(1, 3, 'uint8')", show(ones(1.0, 3.0, Cell(s("uint8"))))),
    R("1|zeros(2, 'single')", show(zeros(2.0, s("single")))),
    R("1|eye(2, 'int8')", show(eye(2.0, s("int8")))),
};

// Runs every row of conversion_rows and reports each row whose text differs from the recorded
// line, naming its key.
TEST_F(IntegersTest, ConversionsRoundAndSaturateAsOctave) { fns_test::check_rows(conversion_rows); }

// Operands mix classes: an integer with a double, with true (written eq(1.0, 1.0)), with a char,
// with single, and with a second integer class; Mat(Cell(1.0)) is the {1} of the key. Overflowing
// results such as uint8(200) + uint8(100) and -int8(-128) probe saturation, and the divisions by
// zero include 0/0. Where Octave refused a pairing, the recorded line is its error, which
// check_rows matches from the thrown message.
const fns_test::row_t arithmetic_rows[] = {
    R("1|int32(7) / 2", show(int32(7.0) / 2.0)),
    R("1|int32([1 2; 3 4]) * 2.5", show(int32((BR(1.0), 2.0, semi, 3.0, 4.0)) * 2.5)),
    R("1|[1 2] / int32(2)", show(row(1, 2) / int32(2.0))),
    R("1|int16(100) * 400", show(int16(100.0) * 400.0)),
    R("1|uint8(3) - 5", show(uint8(3.0) - 5.0)),
    R("1|uint8(200) + uint8(100)", show(uint8(200.0) + uint8(100.0))),
    R("1|-int8(-128)", show(-int8(-128.0))),
    R("1|-uint8(5)", show(-uint8(5.0))),
    R("1|int32(10) / 0", show(int32(10.0) / 0.0)),
    R("1|-int32(10) / 0", show(-int32(10.0) / 0.0)),
    R("1|int32(0) / 0", show(int32(0.0) / 0.0)),
    R("1|int32(2) .^ 0.5", show(power(int32(2.0), 0.5))),
    R("1|int8(-5) .^ 3", show(power(int8(-5.0), 3.0))),
    R("1|2 .^ int8(3)", show(power(2.0, int8(3.0)))),
    R("1|int8(1) + true", show(int8(1.0) + eq(1.0, 1.0))),
    R("1|'a' + int8(1)", show(s("a") + int8(1.0))),
    R("1|single(1) + int8(3)", show(single(1.0) + int8(3.0))),
    R("1|int8(1) + single(2.5)", show(int8(1.0) + single(2.5))),
    R("1x|single(1) + 0.1", exact(single(1.0) + 0.1)),
    R("1x|1 / single(3)", exact(1.0 / single(3.0))),
    R("1|int32(5) == 5", show(int32(5.0) == 5.0)),
    R("1|int32(5) < int16(6)", show(int32(5.0) < int16(6.0))),
    R("1|int32(1) + int16(1)", show(int32(1.0) + int16(1.0))),
    R("1|int32([1 2]) - int16([1 2])", show(int32(row(1, 2)) - int16(row(1, 2)))),
    R("1|int32(1) + 1i", show(int32(1.0) + i())),
    R("1|int32([1 2]) * int32([1; 2])", show(int32(row(1, 2)) * transpose(int32(row(1, 2))))),
    R("1|int32([1 2; 3 4]) ^ 2", show(mpower(int32((BR(1.0), 2.0, semi, 3.0, 4.0)), 2.0))),
    R("1|single([1 2; 3 4]) ^ 2", show(mpower(single((BR(1.0), 2.0, semi, 3.0, 4.0)), 2.0))),
    R("1|single(1) + {1}", show(single(1.0) + Mat(Cell(1.0)))),
    R("1|int8(1):int8(4)", show(colon(int8(1.0), 1.0, int8(4.0)))),
    R("1|int32(1):0.5:3", show(colon(int32(1.0), 0.5, 3.0))),
    R("1|int8(1):int16(3)", show(colon(int8(1.0), 1.0, int16(3.0)))),
    R("1|[int8(1) 2.7 300]", show((BR(int8(1.0)), 2.7, 300.0))),
    R("1|[int16(1000) int8(1)]", show((BR(int16(1000.0)), int8(1.0)))),
    R("1|[single(1) 2.7]", show((BR(single(1.0)), 2.7))),
    R("1|[true int8(5)]", show((BR(eq(1.0, 1.0)), int8(5.0)))),
};

// Because show begins with the class name, a row here also fails when only the result class
// differs.
TEST_F(IntegersTest, OperatorsFollowOctavesClassRules) { fns_test::check_rows(arithmetic_rows); }

// The idivide rows divide 7 and -7 by 2, an exact half, so the modes give different answers: round
// gives 4, floor on -3.5 gives -4 and ceil gives -3. mod and rem on -7 and 3 differ in sign: mod
// follows the divisor (2) and rem the dividend (-1). bitshift(2^52, 1) is written as
// 4503599627370496. The 'native' sum rows keep the class of their input rather than double, and
// the "1x" rows show single results at 17 digits.
const fns_test::row_t function_rows[] = {
    R("1|intmax", show(intmax())),
    R("1|intmin('int8')", show(intmin(s("int8")))),
    R("1|intmax('uint16')", show(intmax(s("uint16")))),
    R("1|intmax(int8(3))", show(intmax(int8(3.0)))),
    R("1|intmax('double')", show(intmax(s("double")))),
    R("1|intmax(1.5)", show(intmax(1.5))),
    R("1|intmax('int16') + 1", show(intmax(s("int16")) + 1.0)),
    R("1|idivide(int32(7), int32(2))", show(idivide(int32(7.0), int32(2.0)))),
    R("1|idivide(int32([-7 7]), 2)", show(idivide(int32(row(-7, 7)), 2.0))),
    R("1|idivide(int32(7), int32(2), 'round')", show(idivide(int32(7.0), int32(2.0), s("round")))),
    R("1|idivide(int32(-7), int32(2), 'floor')", show(idivide(int32(-7.0), int32(2.0), s("floor")))),
    R("1|idivide(int32(-7), int32(2), 'ceil')", show(idivide(int32(-7.0), int32(2.0), s("ceil")))),
    R("1|idivide(7, 2)", show(idivide(7.0, 2.0))),
    R("1|idivide(int8(1), int16(2))", show(idivide(int8(1.0), int16(2.0)))),
    R("1|bitand(uint8(12), 10)", show(bitand_(uint8(12.0), 10.0))),
    R("1|bitor(uint8(12), uint8(3))", show(bitor_(uint8(12.0), uint8(3.0)))),
    R("1|bitxor(int32(12), 10)", show(bitxor(int32(12.0), 10.0))),
    R("1|bitand(int8(-1), int8(5))", show(bitand_(int8(-1.0), int8(5.0)))),
    R("1|bitand(1.5, 1)", show(bitand_(1.5, 1.0))),
    R("1|bitand(-1, 1)", show(bitand_(-1.0, 1.0))),
    R("1|bitand(int8(1), int16(1))", show(bitand_(int8(1.0), int16(1.0)))),
    R("1|bitshift(uint8(255), 1)", show(bitshift(uint8(255.0), 1.0))),
    R("1|bitshift(int8(100), 1)", show(bitshift(int8(100.0), 1.0))),
    R("1|bitshift(int8(-8), -1)", show(bitshift(int8(-8.0), -1.0))),
    R("1|bitshift(2^52, 1)", show(bitshift(4503599627370496.0, 1.0))),
    R("1|mod(int32(-7), 3)", show(mod(int32(-7.0), 3.0))),
    R("1|rem(int32(-7), 3)", show(rem(int32(-7.0), 3.0))),
    R("1|mod(7, int8(3))", show(mod(7.0, int8(3.0)))),
    R("1|mod(int8(5), int16(3))", show(mod(int8(5.0), int16(3.0)))),
    R("1|abs(int8([-128 -5]))", show(abs(int8(row(-128, -5))))),
    R("1|sum(int8([100 100]))", show(sum(int8(row(100, 100))))),
    R("1|sum(int8([100 100 -100]), 'native')", show(sum(int8(row(100, 100, -100)), s("native")))),
    R("1|sum([true true], 'native')", show(sum(eq(row(1, 1), 1.0), s("native")))),
    R("1|sum([1 2], 'foo')", show(sum(row(1, 2), s("foo")))),
    R("1x|cumsum(single([0.1 0.2]))", exact(cumsum(single(row(0.1, 0.2))))),
    R("1|unique(int8([3 1 3]))", show(unique(int8(row(3, 1, 3))))),
    R("1|repmat(uint8(7), 1, 2)", show(repmat(uint8(7.0), 1.0, 2.0))),
    R("1|sort(int16([3 -1 2]), 'descend')", show(sort(int16(row(3, -1, 2)), s("descend")))),
    R("1x|sum(single([0.1 0.2]))", exact(sum(single(row(0.1, 0.2))))),
    R("1|min(int8([3 1 2]))", show(min(int8(row(3, 1, 2))))),
    R("1|max(int8([3 1 2]), 2.5)", show(max(int8(row(3, 1, 2)), 2.5))),
    R("1|floor(int8(5))", show(floor(int8(5.0)))),
    R("1|sqrt(int32(16))", show(sqrt(int32(16.0)))),
    R("1x|sqrt(single(2))", exact(sqrt(single(2.0)))),
    R("1|eps('single')", show(eps(s("single")))),
    R("1|eps(single(1000))", show(eps(single(1000.0)))),
    R("1|realmax('single')", show(realmax(s("single")))),
    R("1|realmin('single')", show(realmin(s("single")))),
    R("1|flintmax('single')", show(flintmax(s("single")))),
    R("1|class(int8(1) + 2.7)", show(class_(int8(1.0) + 2.7))),
    R("1|isa(int8(1), 'integer')", show(isa(int8(1.0), s("integer")))),
    R("1|isa(int8(1), 'float')", show(isa(int8(1.0), s("float")))),
    R("1|isa(single(1), 'float')", show(isa(single(1.0), s("float")))),
    R("1|isa(single(1), 'numeric')", show(isa(single(1.0), s("numeric")))),
    R("1|isa(uint16(1), 'uint16')", show(isa(uint16(1.0), s("uint16")))),
    R("1|isinteger(int8(1))", show(isinteger(int8(1.0)))),
    R("1|isfloat(int8(1))", show(isfloat(int8(1.0)))),
    R("1|isfloat(single(1))", show(isfloat(single(1.0)))),
    R("1|isnumeric(uint64(1))", show(isnumeric(uint64(1.0)))),
    R("1|isreal(int8(1))", show(isreal(int8(1.0)))),
};

// Each row is checked with its own EXPECT_EQ, so one mismatch does not hide the others.
TEST_F(IntegersTest, ClassFunctionsMatchOctave) { fns_test::check_rows(function_rows); }

}  // namespace
