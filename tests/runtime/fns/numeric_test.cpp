// Transforms, signals, grids, special matrices, matrix functions, histograms
// and cells of blocks against Octave.
#include <cmath>

#include "fns_test.h"

using fns_test::exact;
using fns_test::show;
using fns_test::two;
using fns_test::three;

namespace {

// Empty fixture, so every test in this file gets the setup and teardown of rt_test::runtime_test
// and adds no state of its own.
class NumericTest : public rt_test::runtime_test {};

// Gives the 2-by-2 matrix that the row strings write as [1 2; 3 4]. Many rows reuse it, so
// changing it changes every case that calls m22().
Mat m22() { return (BR(1.0), 2.0, semi, 3.0, 4.0); }
// A row or a column of the numbers (a variadic call, so that table rows can hold it).
template <class... T> Mat vec_of(int rows, int cols, T... v) {
  // Each argument is converted with double(v), so integer and floating literals can be mixed in
  // one call, as in row(1.5, 2.5, 5). An empty pack would make this a zero-length array, which C++
  // rejects, so every call passes at least one number.
  const double d[] = {double(v)...};
  Mat x;
  // The shape is set before any element is written. The loop below writes exactly sizeof...(v)
  // values, so rows times cols must equal that count. row() and col() guarantee this by passing 1
  // and the count.
  x.alloc(rows, cols);
  // Writes by linear index into the real part. For a single row or column the storage order is the
  // argument order, so row(1, 2, 3) holds 1, 2, 3 left to right and col(1, 2, 3) holds them top to
  // bottom.
  for (std::size_t k = 0; k < sizeof...(v); ++k) x.re_w()[k] = m_type(d[k]);
  return x;
}
// A 1-by-n matrix. For example, row(1, 2, 3) calls vec_of(1, 3, 1, 2, 3), matching the [1 2 3] of
// a row string.
template <class... T> Mat row(T... v) { return vec_of(1, int(sizeof...(v)), v...); }
// An n-by-1 matrix. For example, col(4, 0, 0, 0) calls vec_of(4, 1, ...), matching [4; 0; 0; 0] in
// a row string.
template <class... T> Mat col(T... v) { return vec_of(int(sizeof...(v)), 1, v...); }

// Each entry pairs an Octave expression with the same call made through the runtime. The leading
// digit matches how many outputs the call fills: 1 with show, 2 with two, 3 with three. Besides
// plain spectra, such as fft([1 1]) giving [2 0], the table covers padding (n = 5 on three values)
// and truncation. For example, fft([1 2 3], 2) keeps [1 2] and gives [3 -1]. It also covers n of
// 0, 1.5 and -1, dim 0 and 3, empty, char and logical input.
const fns_test::row_t transform_rows[] = {
    R("1|fft([1 1])", show(fft(row(1, 1)))),
    R("1|fft([1 2 3], 5)", show(fft(row(1, 2, 3), 5.0))),
    R("1|fft([1 2 3], 2)", show(fft(row(1, 2, 3), 2.0))),
    R("1|fft([1 2; 3 4], [], 2)", show(fft(m22(), nop_M, 2.0))),
    R("1|fft([1 2; 3 4])", show(fft(m22()))),
    R("1|fft([1 2; 3 4], [], 3)", show(fft(m22(), nop_M, 3.0))),
    R("1|fft([1+2i 3 4-1i])", show(fft((BR(1.0 + 2.0 * i()), 3.0, 4.0 - i())))),
    R("1|fft([])", show(fft(nop_M))),
    R("1|fft(zeros(0, 3))", show(fft(zeros(0.0, 3.0)))),
    R("1|fft([1 2], 0)", show(fft(row(1, 2), 0.0))),
    R("1|fft([1 2], 1.5)", show(fft(row(1, 2), 1.5))),
    R("1|fft([1 2], -1)", show(fft(row(1, 2), -1.0))),
    R("1|fft([1 2], [], 0)", show(fft(row(1, 2), nop_M, 0.0))),
    R("1|ifft(fft([1 2 3]))", show(ifft(fft(row(1, 2, 3))))),
    R("1|ifft([1 2 3])", show(ifft(row(1, 2, 3)))),
    R("1|ifft([4; 0; 0; 0], 2)", show(ifft(col(4, 0, 0, 0), 2.0))),
    R("1|fft2([1 2; 3 4])", show(fft2(m22()))),
    R("1|fft2([1 2; 3 4], 3, 2)", show(fft2(m22(), 3.0, 2.0))),
    R("1|fft2([1 2; 3 4], 0, 2)", show(fft2(m22(), 0.0, 2.0))),
    R("1|ifft2(fft2(magic(4)))", show(ifft2(fft2(magic(4.0))))),
    R("1|ifft2([1 2; 3 4])", show(ifft2(m22()))),
    R("1|fftshift(1:5)", show(fftshift(colon(1.0, 1.0, 5.0)))),
    R("1|ifftshift(1:5)", show(ifftshift(colon(1.0, 1.0, 5.0)))),
    R("1|fftshift((1:4)')", show(fftshift(col(1, 2, 3, 4)))),
    R("1|fftshift([1 2 3; 4 5 6])", show(fftshift((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0)))),
    R("1|ifftshift([1 2 3; 4 5 6])", show(ifftshift((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0)))),
    R("1|fftshift([1 2 3; 4 5 6], 2)", show(fftshift((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 2.0))),
    R("1|fft('ab')", show(fft(TM("ab")))),
    R("1|fft2('ab')", show(fft2(TM("ab")))),
    R("1|fft([true false true])", show(fft(eq(row(1, 0, 1), 1.0)))),
    R("1|fftshift('abcd')", show(fftshift(TM("abcd")))),
    R("1|fftshift([1 2], 0)", show(fftshift(row(1, 2), 0.0))),
};

// Hands the whole table to check_rows. A new case only needs a new entry whose string and C++ call
// describe the same expression, with the prefix digit matching the helper used.
TEST_F(NumericTest, TransformsMatchOctave) { fns_test::check_rows(transform_rows); }

// The transforms plan and fill in the spectrum as Octave does: the bits agree.
const fns_test::row_t transform_bits[] = {
    R("1x|fft([0.1 0.7 -0.3 1.9 2.3 -1.1 0.4])", exact(fft(row(0.1, 0.7, -0.3, 1.9, 2.3, -1.1, 0.4)))),
    R("1x|ifft(fft([0.1 0.7 -0.3 1.9 2.3 -1.1 0.4]))",
      exact(ifft(fft(row(0.1, 0.7, -0.3, 1.9, 2.3, -1.1, 0.4))))),
    R("1x|fft([0.1 0.7; -0.3 1.9; 2.3 -1.1])", exact(fft((BR(0.1), 0.7, semi, -0.3, 1.9, semi, 2.3, -1.1)))),
    R("1x|fft2([0.1 0.7 0.2; -0.3 1.9 0.5; 2.3 -1.1 0.9; 0.3 0.3 -0.6])",
      exact(fft2((BR(0.1), 0.7, 0.2, semi, -0.3, 1.9, 0.5, semi, 2.3, -1.1, 0.9, semi, 0.3, 0.3, -0.6)))),
    R("1x|ifft2([0.1 0.7 0.2; -0.3 1.9 0.5])", exact(ifft2((BR(0.1), 0.7, 0.2, semi, -0.3, 1.9, 0.5)))),
    R("1x|fft([0.5i 1.5 -2i 0.25])", exact(fft((BR(0.5 * i()), 1.5, -2.0 * i(), 0.25)))),
};

// These rows carry an x after the digit and are built with exact rather than show. The inputs are
// uneven decimals such as 0.1 and -0.3, and the lengths include 7 and 3. Any change in the order
// of additions or twiddle products would therefore surface as a last-bit difference.
TEST_F(NumericTest, TransformsMatchOctaveToTheLastBit) { fns_test::check_rows(transform_bits); }

const fns_test::row_t signal_rows[] = {
    R("1|conv([1 2 3], [1 1], 'same')", show(conv(row(1, 2, 3), row(1, 1), TM("same")))),
    R("1|conv([1 2 3 4]', [1 1 1], 'same')", show(conv(col(1, 2, 3, 4), row(1, 1, 1), TM("same")))),
    R("1|conv([1 2 3 4], [1 1 1], 'valid')", show(conv(row(1, 2, 3, 4), row(1, 1, 1), TM("valid")))),
    R("1|conv([1 2], [1 2 3 4], 'valid')", show(conv(row(1, 2), row(1, 2, 3, 4), TM("valid")))),
    R("1|conv([1 2], [1 2], 'middle')", show(conv(row(1, 2), row(1, 2), TM("middle")))),
    R("1|conv([1 2; 3 4], [1 1])", show(conv(m22(), row(1, 1)))),
    R("1|conv2([1 2; 3 4], [1 1; 1 1])", show(conv2(m22(), (BR(1.0), 1.0, semi, 1.0, 1.0)))),
    R("1|conv2(magic(4), [1 0; 0 -1], 'same')", show(conv2(magic(4.0), (BR(1.0), 0.0, semi, 0.0, -1.0), TM("same")))),
    R("1|conv2(magic(4), [1 2; 3 4], 'valid')", show(conv2(magic(4.0), (BR(1.0), 2.0, semi, 3.0, 4.0), TM("valid")))),
    R("1|conv2([1 2], [1 2 3], 'valid')", show(conv2(row(1, 2), row(1, 2, 3), TM("valid")))),
    R("1|conv2([1 2; 3 4], [1i 2])", show(conv2(m22(), (BR(i()), 2.0)))),
    R("1|conv2([1 2], [1; 1], magic(3))", show(conv2(row(1, 2), col(1, 1), magic(3.0)))),
    R("1|conv2([1 2 1], [1 -1], magic(4), 'same')", show(conv2(row(1, 2, 1), row(1, -1), magic(4.0), TM("same")))),
    R("1|conv2([1 2 1], [1 -1], magic(4), 'valid')", show(conv2(row(1, 2, 1), row(1, -1), magic(4.0), TM("valid")))),
    R("1|conv2([], [1 2])", show(conv2(nop_M, row(1, 2)))),
    R("1|conv2([1 2], [1], 'bad')", show(conv2(row(1, 2), 1.0, TM("bad")))),
    R("1|deconv([1 4 4], [1 2])", show(deconv(row(1, 4, 4), row(1, 2)))),
    R("2|deconv([1 5 6 2], [1 2])", two([](Mat& q, Mat& r) { deconv(row(1, 5, 6, 2), row(1, 2), i_o, q, r); })),
    R("2|deconv([2; 7; 6], [2 3])", two([](Mat& q, Mat& r) { deconv(col(2, 7, 6), row(2, 3), i_o, q, r); })),
    R("2|deconv([1 2], [1 2 3])", two([](Mat& q, Mat& r) { deconv(row(1, 2), row(1, 2, 3), i_o, q, r); })),
    R("2|deconv([1 2; 3 4], [1 2])", two([](Mat& q, Mat& r) { deconv(m22(), row(1, 2), i_o, q, r); })),
    R("1|filter(1, [1 -0.5], [1 1 1], 0.5)", show(filter(1.0, row(1, -0.5), row(1, 1, 1), 0.5))),
    R("2|filter([1 1]/2, 1, [1 2 3])", two([](Mat& y, Mat& z) { filter(row(0.5, 0.5), 1.0, row(1, 2, 3), i_o, y, z); })),
    R("2|filter([1 2 1], [1 -0.3 0.2], [1 0 0 0; 2 1 0 1]', [0.1 0.2; 0.3 0.4])", two([](Mat& y, Mat& z) {
        // The input is transposed to four rows by two columns, so each column is filtered on its
        // own. The initial state is 2-by-2: three coefficients minus one gives two delay values,
        // for each of the two columns. y and z receive the filtered output and the final state.
        filter(row(1, 2, 1), row(1, -0.3, 0.2), transpose((BR(1.0), 0.0, 0.0, 0.0, semi, 2.0, 1.0, 0.0, 1.0)),
               (BR(0.1), 0.2, semi, 0.3, 0.4), i_o, y, z);
      })),
    R("1|filter([1 1], 1, [1 2; 3 4], [], 2)", show(filter(row(1, 1), 1.0, m22(), nop_M, 2.0))),
    R("2|filter(2, 4, [1 2])", two([](Mat& y, Mat& z) { filter(2.0, 4.0, row(1, 2), i_o, y, z); })),
    R("1|filter([], 1, [1 2])", show(filter(nop_M, 1.0, row(1, 2)))),
    R("1|filter([1 1], 1, [1 2], [1 2])", show(filter(row(1, 1), 1.0, row(1, 2), row(1, 2)))),
    R("1|filter2([1 1; 1 1], magic(3))", show(filter2((BR(1.0), 1.0, semi, 1.0, 1.0), magic(3.0)))),
    R("1|filter2([1 2; 0 1], magic(4), 'valid')", show(filter2((BR(1.0), 2.0, semi, 0.0, 1.0), magic(4.0), TM("valid")))),
    R("1|filter2([1 2 3], [1 2 3 4], 'full')", show(filter2(row(1, 2, 3), row(1, 2, 3, 4), TM("full")))),
    R("1|cumtrapz([1 4 9 16])", show(cumtrapz(row(1, 4, 9, 16)))),
    R("1|cumtrapz([0 1 3], [1 4 9])", show(cumtrapz(row(0, 1, 3), row(1, 4, 9)))),
    R("1|cumtrapz([1 2; 3 4; 5 6])", show(cumtrapz((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0)))),
    R("1|cumtrapz([1 2; 3 4; 5 6], 2)", show(cumtrapz((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), 2.0))),
    R("1|cumtrapz(0.5, [1 2 3])", show(cumtrapz(0.5, row(1, 2, 3)))),
    R("1|cumtrapz([1 2 4], [1 1; 2 2; 3 3])", show(cumtrapz(row(1, 2, 4), (BR(1.0), 1.0, semi, 2.0, 2.0, semi, 3.0, 3.0)))),
    R("1|cumtrapz([1 2], [1 2 3])", show(cumtrapz(row(1, 2), row(1, 2, 3)))),
    R("1|cumtrapz([1 2; 3 4], [1 2 3; 4 5 6])", show(cumtrapz(m22(), (BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0)))),
    R("1|cumtrapz([1 2 3], [1 2 3], 2)", show(cumtrapz(row(1, 2, 3), row(1, 2, 3), 2.0))),
    R("1|trapz([1 2; 3 4; 5 6], 2)", show(trapz((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), 2.0))),
    R("1|trapz([1 2 4], [1 2; 3 4; 5 6])", show(trapz(row(1, 2, 4), (BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0)))),
    R("1|trapz([1 2], [1 2; 3 4], 2)", show(trapz(row(1, 2), m22(), 2.0))),
    R("1|trapz(2, [1 2 3])", show(trapz(2.0, row(1, 2, 3)))),
    R("1|trapz([1 2], [1 2 3])", show(trapz(row(1, 2), row(1, 2, 3)))),
    R("1|trapz(zeros(0, 3))", show(trapz(zeros(0.0, 3.0)))),
    R("1|trapz(zeros(1, 0))", show(trapz(zeros(1.0, 0.0)))),
    R("1|cumtrapz(zeros(0, 3))", show(cumtrapz(zeros(0.0, 3.0)))),
    R("1|cumtrapz([])", show(cumtrapz(nop_M))),
    R("1|trapz(zeros(3, 0))", show(trapz(zeros(3.0, 0.0)))),
    R("1|trapz([])", show(trapz(nop_M))),
    R("1|spline(1:4, [1 8 27 64], [1.5 2.5 5])", show(spline(colon(1.0, 1.0, 4.0), row(1, 8, 27, 64), row(1.5, 2.5, 5)))),
    R("1|pchip(1:4, [1 8 27 64], [1.5; 2.5; 0])", show(pchip(colon(1.0, 1.0, 4.0), row(1, 8, 27, 64), col(1.5, 2.5, 0)))),
};

// Runs every row of signal_rows through check_rows.
TEST_F(NumericTest, SignalsMatchOctave) { fns_test::check_rows(signal_rows); }

// The convolutions add scaled copies through BLAS and the filter runs in
// Octave's order: the bits agree.
const fns_test::row_t signal_bits[] = {
    R("1x|conv2([0.1 0.7; -0.3 1.9; 2.3 -1.1], [0.3 0.2 -0.7; 1.1 0.1 0.9])",
      exact(conv2((BR(0.1), 0.7, semi, -0.3, 1.9, semi, 2.3, -1.1), (BR(0.3), 0.2, -0.7, semi, 1.1, 0.1, 0.9)))),
    R("1x|conv2([0.1 0.7 0.2; -0.3 1.9 0.5; 2.3 -1.1 0.9], [0.3 0.2; 1.1 0.1], 'valid')",
      exact(conv2((BR(0.1), 0.7, 0.2, semi, -0.3, 1.9, 0.5, semi, 2.3, -1.1, 0.9), (BR(0.3), 0.2, semi, 1.1, 0.1),
                  TM("valid")))),
    R("1x|conv2([0.3 1.1], [0.7 -0.2 0.4], [0.1 0.7 0.2; -0.3 1.9 0.5; 2.3 -1.1 0.9])",
      exact(conv2(row(0.3, 1.1), row(0.7, -0.2, 0.4), (BR(0.1), 0.7, 0.2, semi, -0.3, 1.9, 0.5, semi, 2.3, -1.1, 0.9)))),
    R("1x|conv([0.1 0.2 0.3 0.4], [0.7 1.1], 'same')",
      exact(conv(row(0.1, 0.2, 0.3, 0.4), row(0.7, 1.1), TM("same")))),
    R("2x|filter([0.2 0.3], [1.1 -0.4 0.1], [0.5 1.5 -0.7 2.2 0.9], [0.3 -0.2])", fns_test::two_exact([](Mat& y, Mat& z) {
        // Here a(1) is 1.1 rather than 1, so the division of the coefficients by a(1) is part of
        // what must match bit for bit. The two-element initial state fits the three-term
        // denominator.
        filter(row(0.2, 0.3), row(1.1, -0.4, 0.1), row(0.5, 1.5, -0.7, 2.2, 0.9), row(0.3, -0.2), i_o, y, z);
      })),
    R("2x|deconv([0.3 1.1 -0.7 0.25], [1.3 0.4])",
      fns_test::two_exact([](Mat& q, Mat& r) { deconv(row(0.3, 1.1, -0.7, 0.25), row(1.3, 0.4), i_o, q, r); })),
    R("1x|cumtrapz([0.1 0.4 1.2 1.3], [0.3 1.7 -0.2 2.9])",
      exact(cumtrapz(row(0.1, 0.4, 1.2, 1.3), row(0.3, 1.7, -0.2, 2.9)))),
};

// Runs the bit-exact signal rows. two_exact, like exact, marks the "2x" rows whose outputs must
// agree to the last bit.
TEST_F(NumericTest, SignalsMatchOctaveToTheLastBit) { fns_test::check_rows(signal_bits); }

// Builds special matrices, matrix functions and decompositions. For example, toeplitz([1 2 3]) is
// symmetric, [1 2 3; 2 1 2; 3 2 1]. vander([2 3], 4) gives [8 4 2 1; 27 9 3 1], and hilb(3) has
// entries 1/(i+j-1). The table then covers expm, logm and sqrtm, including diagonal, triangular,
// rotation and negative-eigenvalue inputs, with non-square inputs such as expm([1 2 3]). It ends
// with null, orth and cond on singular and empty input, and with dot, cross and svd.
const fns_test::row_t matrix_rows[] = {
    R("1|toeplitz([1 2 3])", show(toeplitz(row(1, 2, 3)))),
    R("1|toeplitz([1 2 3], [1 5 6 7])", show(toeplitz(row(1, 2, 3), row(1, 5, 6, 7)))),
    R("1|toeplitz([1+2i 2 3])", show(toeplitz((BR(1.0 + 2.0 * i()), 2.0, 3.0)))),
    R("1|toeplitz([9; 2], [1 5])", show(toeplitz(col(9, 2), row(1, 5)))),
    R("1|toeplitz([1 2; 3 4])", show(toeplitz(m22()))),
    R("1|toeplitz([], [1 2])", show(toeplitz(nop_M, row(1, 2)))),
    R("1|hankel([1 2 3])", show(hankel(row(1, 2, 3)))),
    R("1|hankel([1 2 3], [3 4 5 6])", show(hankel(row(1, 2, 3), row(3, 4, 5, 6)))),
    R("1|hankel([1 2], [9 4 5])", show(hankel(row(1, 2), row(9, 4, 5)))),
    R("1|vander([1 2 3])", show(vander(row(1, 2, 3)))),
    R("1|vander([2 3], 4)", show(vander(row(2, 3), 4.0))),
    R("1|vander([1 2; 3 4])", show(vander(m22()))),
    R("1|hilb(3)", show(hilb(3.0))),
    R("1|hilb(0)", show(hilb(0.0))),
    R("1|pascal(4)", show(pascal(4.0))),
    R("1|pascal(4, 1)", show(pascal(4.0, 1.0))),
    R("1|pascal(4, 2)", show(pascal(4.0, 2.0))),
    R("1|pascal(3, 2)", show(pascal(3.0, 2.0))),
    R("1|pascal(3, -1)", show(pascal(3.0, -1.0))),
    R("1|pascal(3, 5)", show(pascal(3.0, 5.0))),
    R("2|ndgrid(1:3, [5 6])", two([](Mat& x, Mat& y) { ndgrid(colon(1.0, 1.0, 3.0), row(5, 6), i_o, x, y); })),
    R("2|ndgrid([1 2])", two([](Mat& x, Mat& y) { ndgrid(row(1, 2), i_o, x, y); })),
    R("1|ndgrid(1:3)", show(ndgrid(colon(1.0, 1.0, 3.0)))),
    R("1|perms([1 2 3])", show(perms(row(1, 2, 3)))),
    R("1|perms([5 1 3 2])", show(perms(row(5, 1, 3, 2)))),
    R("1|perms('ab')", show(perms(TM("ab")))),
    R("1|perms([2 2 1])", show(perms(row(2, 2, 1)))),
    R("1|perms([])", show(perms(nop_M))),
    R("1|expm([1 2; 3 4])", show(expm(m22()))),
    R("1|expm([0 1; -1 0])", show(expm((BR(0.0), 1.0, semi, -1.0, 0.0)))),
    R("1|expm([1 0; 0 2])", show(expm((BR(1.0), 0.0, semi, 0.0, 2.0)))),
    R("1|expm([5 1 0; 0 0 0; 2 0 1])", show(expm((BR(5.0), 1.0, 0.0, semi, 0.0, 0.0, 0.0, semi, 2.0, 0.0, 1.0)))),
    R("1|expm([1 2 3])", show(expm(row(1, 2, 3)))),
    R("1|logm([1 2; 0 3])", show(logm((BR(1.0), 2.0, semi, 0.0, 3.0)))),
    R("1|logm([4 1; 1 3])", show(logm((BR(4.0), 1.0, semi, 1.0, 3.0)))),
    R("1|logm([1 1 0; 0 1 1; 0 0 1])", show(logm((BR(1.0), 1.0, 0.0, semi, 0.0, 1.0, 1.0, semi, 0.0, 0.0, 1.0)))),
    R("1|logm([2 0; 0 3])", show(logm((BR(2.0), 0.0, semi, 0.0, 3.0)))),
    R("1|logm(5)", show(logm(5.0))),
    R("1|logm([1 2 3])", show(logm(row(1, 2, 3)))),
    R("1|sqrtm([4 1; 0 9])", show(sqrtm((BR(4.0), 1.0, semi, 0.0, 9.0)))),
    R("1|sqrtm([2 1; 1 2])", show(sqrtm((BR(2.0), 1.0, semi, 1.0, 2.0)))),
    R("1|sqrtm([1 2; 3 4])", show(sqrtm(m22()))),
    R("1|sqrtm([4 0; 1 -9])", show(sqrtm((BR(4.0), 0.0, semi, 1.0, -9.0)))),
    R("1|sqrtm(-4)", show(sqrtm(-4.0))),
    R("1|null([1 1; 1 1])", show(null((BR(1.0), 1.0, semi, 1.0, 1.0)))),
    R("1|null([1 2 3; 4 5 6])", show(null((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0)))),
    R("1|null([1 2; 3 4])", show(null(m22()))),
    R("1|orth([1 1; 1 1])", show(orth((BR(1.0), 1.0, semi, 1.0, 1.0)))),
    R("1|orth([1 2; 3 4])", show(orth(m22()))),
    R("1|orth([])", show(orth(nop_M))),
    R("1|cond([1 2; 3 4])", show(cond(m22()))),
    R("1|cond([1 2; 3 4], 1)", show(cond(m22(), 1.0))),
    R("1|cond([1 1; 1 1])", show(cond((BR(1.0), 1.0, semi, 1.0, 1.0)))),
    R("1|cond([1 Inf])", show(cond((BR(1.0), Inf())))),
    R("1|cond([])", show(cond(nop_M))),
    R("1|dot([1 2; 3 4], [1 2; 3 4], 2)", show(dot(m22(), m22(), 2.0))),
    R("1|cross([1 0 0; 0 1 0]', [0 1 0; 0 0 1]')",
      show(cross(transpose((BR(1.0), 0.0, 0.0, semi, 0.0, 1.0, 0.0)), transpose((BR(0.0), 1.0, 0.0, semi, 0.0, 0.0, 1.0))))),
    R("1|cross([1 0 0; 0 1 0], [0 1 0; 0 0 1], 2)",
      show(cross((BR(1.0), 0.0, 0.0, semi, 0.0, 1.0, 0.0), (BR(0.0), 1.0, 0.0, semi, 0.0, 0.0, 1.0), 2.0))),
    R("1|cross([1 2; 3 4], [1 2; 3 4])", show(cross(m22(), m22()))),
    R("3|svd([1 2 3; 4 5 6], 0)", three([](Mat& u, Mat& s, Mat& v) {
        // The second argument 0 asks for the economy-size decomposition. The three lambda
        // parameters receive U, S and V in that order.
        svd((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 0.0, i_o, u, s, v);
      })),
    R("1|numel(svd([1 2 3; 4 5 6], 'econ'))", show(numel(svd((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), TM("econ"))))),
};

// Runs every row of matrix_rows through check_rows.
TEST_F(NumericTest, MatricesMatchOctave) { fns_test::check_rows(matrix_rows); }

// The dot rows sum 101 terms, 20-element columns, and 20-element rows along dim 2. This makes the
// order of accumulation visible in the last bit. The expm, sqrtm and gammaln rows hold their
// algorithms to the same exactness.
const fns_test::row_t matrix_bits[] = {
    R("1x|dot(sin(1:101) / 3, cos((1:101) * 0.7))",
      exact(dot(rdivide(sin(colon(1.0, 1.0, 101.0)), 3.0), cos(times(colon(1.0, 1.0, 101.0), 0.7))))),
    R("1x|dot(reshape(sin(1:60), 20, 3), reshape(cos(1:60), 20, 3))",
      exact(dot(reshape(sin(colon(1.0, 1.0, 60.0)), 20.0, 3.0), reshape(cos(colon(1.0, 1.0, 60.0)), 20.0, 3.0)))),
    R("1x|dot(sin(1:30), cos(1:30), 2)", exact(dot(sin(colon(1.0, 1.0, 30.0)), cos(colon(1.0, 1.0, 30.0)), 2.0))),
    R("1x|dot(reshape(sin(1:60), 3, 20), reshape(cos(1:60), 3, 20), 2)",
      exact(dot(reshape(sin(colon(1.0, 1.0, 60.0)), 3.0, 20.0), reshape(cos(colon(1.0, 1.0, 60.0)), 3.0, 20.0), 2.0))),
    R("1x|expm([0.1 0.7 0.2; -0.3 1.9 0.5; 2.3 -1.1 0.9])",
      exact(expm((BR(0.1), 0.7, 0.2, semi, -0.3, 1.9, 0.5, semi, 2.3, -1.1, 0.9)))),
    R("1x|sqrtm([2.1 0.3; 0.7 1.9])", exact(sqrtm((BR(2.1), 0.3, semi, 0.7, 1.9)))),
    R("1x|gammaln([0.3 4.7 12.5])", exact(gammaln(row(0.3, 4.7, 12.5)))),
};

// Runs the bit-exact matrix rows.
TEST_F(NumericTest, MatricesMatchOctaveToTheLastBit) { fns_test::check_rows(matrix_bits); }

// Mixes weighted statistics, number theory, special functions, running extremes, histograms and
// accumulation. For example, gcd(12, 18, 8) is 2, lcm(4, 6, 10) is 60, and factor(360) returns
// primes [2 3 5] with counts [3 2 1]. 1099511627689 is 2^40 - 87, written out. histc([1 2 2 3 5 7
// 9], [0 2 4 6]) counts [1 3 1 0], since 7 and 9 lie past the last edge. accumarray([1; 2; 1; 4],
// [10; 20; 30; 40]) sums to [40; 20; 0; 40].
const fns_test::row_t counting_rows[] = {
    R("1|var([1 2; 3 5; 4 4], [1 2 1])", show(var((BR(1.0), 2.0, semi, 3.0, 5.0, semi, 4.0, 4.0), row(1, 2, 1)))),
    R("1|std([1 2; 3 5; 4 4], [1; 3], 2)", show(std_((BR(1.0), 2.0, semi, 3.0, 5.0, semi, 4.0, 4.0), col(1, 3), 2.0))),
    R("1|var([1 2 3], [1 2])", show(var(row(1, 2, 3), row(1, 2)))),
    R("1|var([1 2 3], [1 2 3], 1)", show(var(row(1, 2, 3), row(1, 2, 3), 1.0))),
    R("1|var([1 2 3], 1, 1)", show(var(row(1, 2, 3), 1.0, 1.0))),
    R("1|var([1 2 3], [1 -2 1])", show(var(row(1, 2, 3), row(1, -2, 1)))),
    R("2|mode([1 2 2 3 3])", two([](Mat& m, Mat& f) { mode(row(1, 2, 2, 3, 3), i_o, m, f); })),
    R("2|mode([1 2; 1 3; 2 3], 2)", two([](Mat& m, Mat& f) { mode((BR(1.0), 2.0, semi, 1.0, 3.0, semi, 2.0, 3.0), 2.0, i_o, m, f); })),
    R("1|logspace(0, pi, 3)", show(logspace(0.0, pi(), 3.0))),
    R("1|logspace(1, 2, 2.7)", show(logspace(1.0, 2.0, 2.7))),
    R("1|gcd(12, 18, 8)", show(gcd(12.0, 18.0, 8.0))),
    R("1|gcd([12 30], 18, [4 6], 9)", show(gcd(row(12, 30), 18.0, row(4, 6), 9.0))),
    R("1|lcm(4, 6, 10)", show(lcm(4.0, 6.0, 10.0))),
    R("1|factor(60)", show(factor(60.0))),
    R("2|factor(360)", two([](Mat& p, Mat& n) { factor(360.0, i_o, p, n); })),
    R("1|factor(1)", show(factor(1.0))),
    R("1|factor(0)", show(factor(0.0))),
    R("1|factor(97)", show(factor(97.0))),
    R("1|factor(2^40 - 87)", show(factor(1099511627689.0))),
    R("1|factor(-4)", show(factor(-4.0))),
    R("1|factor([4 6])", show(factor(row(4, 6)))),
    R("1|gammaln([0.5 -0.5 3 0 -2])", show(gammaln(row(0.5, -0.5, 3, 0, -2)))),
    R("1|beta(2, 3)", show(beta(2.0, 3.0))),
    R("1|beta([1 2], [3; 4])", show(beta(row(1, 2), col(3, 4)))),
    R("1|beta(-0.5, 2)", show(beta(-0.5, 2.0))),
    R("1|betaln([1 2], 3)", show(betaln(row(1, 2), 3.0))),
    R("1|erfinv([0 0.5 -0.9 1 -1 2])", show(erfinv(row(0, 0.5, -0.9, 1, -1, 2)))),
    R("1|erfinv([0.1 -0.97 0.999 1e-10])", show(erfinv(row(0.1, -0.97, 0.999, 1e-10)))),
    R("2|cummax([NaN 1 NaN 3 3 2])", two([](Mat& w, Mat& k) { cummax(row(NAN, 1, NAN, 3, 3, 2), i_o, w, k); })),
    R("2|cummin([4 2 2 5; 1 7 0 3], 2)",
      two([](Mat& w, Mat& k) { cummin((BR(4.0), 2.0, 2.0, 5.0, semi, 1.0, 7.0, 0.0, 3.0), 2.0, i_o, w, k); })),
    R("1|cummax([1 3; 2 1; 0 5])", show(cummax((BR(1.0), 3.0, semi, 2.0, 1.0, semi, 0.0, 5.0)))),
    R("1|cummin([5 3 4 1])", show(cummin(row(5, 3, 4, 1)))),
    R("2|histc([1 2 2 3 5 7 9], [0 2 4 6])",
      two([](Mat& n, Mat& k) { histc(row(1, 2, 2, 3, 5, 7, 9), row(0, 2, 4, 6), i_o, n, k); })),
    R("1|histc([1 2; 3 4; 5 1], [0 2 4])", show(histc((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 1.0), row(0, 2, 4)))),
    R("1|histc([1 2; 3 4; 5 1], [0 2 4], 2)",
      show(histc((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 1.0), row(0, 2, 4), 2.0))),
    R("1|histc([1; 2; 6; NaN], [1 2 3 4 5 6])", show(histc(col(1, 2, 6, NAN), row(1, 2, 3, 4, 5, 6)))),
    R("2|hist([1 2 2 3 5 7 9 10])", two([](Mat& n, Mat& x) { hist(row(1, 2, 2, 3, 5, 7, 9, 10), i_o, n, x); })),
    R("2|hist([1 2 2 3 5 7 9 10], 3)", two([](Mat& n, Mat& x) { hist(row(1, 2, 2, 3, 5, 7, 9, 10), 3.0, i_o, n, x); })),
    R("2|hist([1 2 2 3 5 7 9 10], [2 5 8])",
      two([](Mat& n, Mat& x) { hist(row(1, 2, 2, 3, 5, 7, 9, 10), row(2, 5, 8), i_o, n, x); })),
    R("2|hist([1 2; 3 4; 5 1; 2 2])",
      two([](Mat& n, Mat& x) { hist((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 1.0, semi, 2.0, 2.0), i_o, n, x); })),
    R("1|hist([1 2 2 3 5 7 9 10], 3, 1)", show(hist(row(1, 2, 2, 3, 5, 7, 9, 10), 3.0, 1.0))),
    R("1|hist(1:30, 15)", show(hist(colon(1.0, 1.0, 30.0), 15.0))),
    R("1|hist([1 1 1])", show(hist(row(1, 1, 1)))),
    R("1|hist([1 NaN 3 Inf], 2)", show(hist(row(1, NAN, 3, INFINITY), 2.0))),
    R("1|hist([1 2 3], [3 1 2])", show(hist(row(1, 2, 3), row(3, 1, 2)))),
    R("1|hist([1 2 3], 0)", show(hist(row(1, 2, 3), 0.0))),
    R("1|accumarray([1; 2; 1; 4], [10; 20; 30; 40])", show(accumarray(col(1, 2, 1, 4), col(10, 20, 30, 40)))),
    R("1|accumarray([1 1; 2 2; 1 1], [1 2 3])",
      show(accumarray((BR(1.0), 1.0, semi, 2.0, 2.0, semi, 1.0, 1.0), row(1, 2, 3)))),
    R("1|accumarray([1; 3], 1, [4 1], [], -1)", show(accumarray(col(1, 3), 1.0, row(4, 1), nop_M, -1.0))),
    R("1|accumarray([1 2; 2 1], 5, [3 3])", show(accumarray((BR(1.0), 2.0, semi, 2.0, 1.0), 5.0, row(3, 3)))),
    R("1|accumarray([1; 2], [1 2 3])", show(accumarray(col(1, 2), row(1, 2, 3)))),
    R("1|accumarray([1; 5], 1, [3 1])", show(accumarray(col(1, 5), 1.0, row(3, 1)))),
    R("1|accumarray([1 1; 4 2], 1, [3 3])", show(accumarray((BR(1.0), 1.0, semi, 4.0, 2.0), 1.0, row(3, 3)))),
    R("1|accumarray([1 1; 2 4], 1, [3 3])", show(accumarray((BR(1.0), 1.0, semi, 2.0, 4.0), 1.0, row(3, 3)))),
    R("1|accumarray([0; 2], 1)", show(accumarray(col(0, 2), 1.0))),
    R("1|accumarray([1; 2], 1, [2 1], 3)", show(accumarray(col(1, 2), 1.0, row(2, 1), 3.0))),
};

// Runs every row of counting_rows through check_rows.
TEST_F(NumericTest, CountingMatchOctave) { fns_test::check_rows(counting_rows); }

// mat2cell splits by block sizes that are compared against the dimensions. In the magic(4) row, [2
// 2] and [3 1] each sum to 4. In the last mat2cell row, column sizes [1 1] sum to 2 against three
// columns. cell2mat is tried on blocks, strings, an empty cell, a nested cell and a plain matrix.
// common_size fills one flag output plus each argument expanded to the shared size.
const fns_test::row_t cell_rows[] = {
    R("1|mat2cell(magic(4), [2 2], [3 1])", show(mat2cell(magic(4.0), row(2, 2), row(3, 1)))),
    R("1|mat2cell([1 2 3; 4 5 6], [1 1])", show(mat2cell((BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), row(1, 1)))),
    R("1|mat2cell('abcd', 1, [1 3])", show(mat2cell(TM("abcd"), 1.0, row(1, 3)))),
    R("1|mat2cell([1 2 3], 1, [1 1])", show(mat2cell(row(1, 2, 3), 1.0, row(1, 1)))),
    R("1|cell2mat({[1 2], [3]; [4 5], [6]})",
      show(cell2mat((CL(row(1, 2)), 3.0, semi, row(4, 5), 6.0)))),
    R("1|cell2mat({'ab', 'c'})", show(cell2mat((CL(TM("ab")), TM("c"))))),
    R("1|cell2mat({})", show(cell2mat(cell()))),
    R("1|cell2mat({1, {2}})", show(cell2mat((CL(1.0), Cell(CL(2.0)))))),
    R("1|cell2mat([1 2])", show(cell2mat(row(1, 2)))),
    R("1|num2cell([1 2; 3 4], 1)", show(num2cell(m22(), 1.0))),
    R("1|num2cell([1 2; 3 4], 2)", show(num2cell(m22(), 2.0))),
    R("1|num2cell([1 2; 3 4], [1 2])", show(num2cell(m22(), row(1, 2)))),
    R("1|squeeze([1 2; 3 4])", show(squeeze(m22()))),
    R("3|common_size([1 2; 3 4], 5)", three([](Mat& e, Mat& a, Mat& b) { common_size(m22(), 5.0, i_o, e, a, b); })),
    R("3|common_size([1 2], [1 2 3])", three([](Mat& e, Mat& a, Mat& b) { common_size(row(1, 2), row(1, 2, 3), i_o, e, a, b); })),
    R("1|common_size(1, 2, 3)", show(common_size(1.0, 2.0, 3.0))),
};

// Runs every row of cell_rows through check_rows.
TEST_F(NumericTest, CellsMatchOctave) { fns_test::check_rows(cell_rows); }

// In interp2, xi runs along columns and yi along rows. interp2([1 2; 3 4], 1.5, 1.5) is the
// bilinear average 2.5. Row vector xi with column vector yi forms a grid: [1 1.5 2] against [1; 2]
// gives [1 1.5 2; 3 3.5 4]. Other rows test nearest, pchip, cubic and spline methods, the
// extrapolation value 0 at x = 3, descending axes such as [2 1] and [4 3 2 1], and the repeated
// axis value in [1 1 2].
const fns_test::row_t grid_rows[] = {
    R("1|interp2([1 2; 3 4], 1.5, 1.5)", show(interp2(m22(), 1.5, 1.5))),
    R("1|interp2([1 2; 3 4], [1 1.5 2], [1; 2])", show(interp2(m22(), row(1, 1.5, 2), col(1, 2)))),
    R("1|interp2(1:3, [10 20], [1 2 3; 4 5 6], [1.5 2.5], [12 18])",
      show(interp2(colon(1.0, 1.0, 3.0), row(10, 20), (BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), row(1.5, 2.5),
                   row(12, 18)))),
    R("1|interp2([1 2; 3 4], [0 1.4 1.6], [1 1 1], 'nearest')",
      show(interp2(m22(), row(0, 1.4, 1.6), row(1, 1, 1), TM("nearest")))),
    R("1|interp2([1 2], [1 2], [1 2; 3 4], 3, 1, 'linear', 0)",
      show(interp2(row(1, 2), row(1, 2), m22(), 3.0, 1.0, TM("linear"), 0.0))),
    R("1|interp2([2 1], [1 2], [1 2; 3 4], 1.25, 1.5)", show(interp2(row(2, 1), row(1, 2), m22(), 1.25, 1.5))),
    R("1|interp2([1 2; 3 4], [1 2], [1 2 2])", show(interp2(m22(), row(1, 2), row(1, 2, 2)))),
    R("1|interp2([1 4 9 16; 2 5 11 17; 4 7 12 20], [1.5 2.25 3.7], [1.2; 2.6], 'pchip')",
      show(interp2((BR(1.0), 4.0, 9.0, 16.0, semi, 2.0, 5.0, 11.0, 17.0, semi, 4.0, 7.0, 12.0, 20.0), row(1.5, 2.25, 3.7),
                   col(1.2, 2.6), TM("pchip")))),
    R("1|interp2([4 3 2 1], [0 1 3], [1 4 9 16; 2 5 11 17; 4 7 12 20], [1.5 3.5], [0.5 2.5], 'cubic')",
      show(interp2(row(4, 3, 2, 1), row(0, 1, 3),
                   (BR(1.0), 4.0, 9.0, 16.0, semi, 2.0, 5.0, 11.0, 17.0, semi, 4.0, 7.0, 12.0, 20.0), row(1.5, 3.5),
                   row(0.5, 2.5), TM("cubic")))),
    R("1|interp2([1 4 9 16; 2 5 11 17; 4 7 12 20], [1.5 2.5 5], [1.2; 2.6], 'spline')",
      show(interp2((BR(1.0), 4.0, 9.0, 16.0, semi, 2.0, 5.0, 11.0, 17.0, semi, 4.0, 7.0, 12.0, 20.0), row(1.5, 2.5, 5),
                   col(1.2, 2.6), TM("spline")))),
    R("1|interp2([4 3 2 1], [0 1 3], [1 4 9 16; 2 5 11 17; 4 7 12 20], [1.5 3.5; 1.5 3.5], [0.5 0.5; 2.5 2.5], 'spline')",
      show(interp2(row(4, 3, 2, 1), row(0, 1, 3),
                   (BR(1.0), 4.0, 9.0, 16.0, semi, 2.0, 5.0, 11.0, 17.0, semi, 4.0, 7.0, 12.0, 20.0),
                   (BR(1.5), 3.5, semi, 1.5, 3.5), (BR(0.5), 0.5, semi, 2.5, 2.5), TM("spline")))),
    R("1|interp2([1 2; 3 4], [1.5 1.2], [1 2], 'spline')", show(interp2(m22(), row(1.5, 1.2), row(1, 2), TM("spline")))),
    R("1|interp2([1 2; 3 4], 0.5, 1, 'pchip')", show(interp2(m22(), 0.5, 1.0, TM("pchip")))),
    R("1|interp2([1 1 2], [1 2], [1 2 3; 4 5 6], 1, 1)",
      show(interp2(row(1, 1, 2), row(1, 2), (BR(1.0), 2.0, 3.0, semi, 4.0, 5.0, 6.0), 1.0, 1.0))),
};

// Runs every row of grid_rows through check_rows.
TEST_F(NumericTest, GridInterpolationMatchesOctave) { fns_test::check_rows(grid_rows); }

}  // namespace
