// Linear algebra front-ends and polynomials against Octave.
#include "fns_test.h"

using fns_test::show;
using fns_test::two;
using fns_test::three;

namespace {

// Adds nothing to rt_test::runtime_test.
class LinalgTest : public rt_test::runtime_test {};

// [4 -2; 1 1] has det 4*1 - (-2)*1 = 6, trace 5, rank 2, and eigenvalues 2 and 3 (the roots of t^2
// - 5t + 6). Its inverse is [1 2; -1 4] / 6.
Mat a22() { return (BR(4.0), -2.0, semi, 1.0, 1.0); }
// A symmetric positive definite 3x3 whose Cholesky factor is R = [2 6 -8; 0 1 5; 0 0 3]. R'*R
// gives back 4, 37 and 98 on the diagonal, and -43 at (2, 3) as 6*(-8) + 1*5. With two outputs, p
// is 0 for this matrix.
Mat spd() { return (BR(4.0), 12.0, -16.0, semi, 12.0, 37.0, -43.0, semi, -16.0, -43.0, 98.0); }


// Rows mix valid inputs with wrong-shaped ones whose recorded line may be an error: a row vector
// passed to trace, det, inv and eig, dot with lengths 2 and 3, and cross with 2-vectors. [1 2; 2
// 4] has its second row twice the first, so its rank is 1, which is why pinv is used on it.
// chol([1 2; 2 1]) gets a matrix with eigenvalues 3 and -1, not positive definite. Rows keyed "2|"
// or "3|" pass output variables and join them through two or three.
const fns_test::row_t linalg_rows[] = {
    R("1|norm([3 4])", show(norm((BR(3.0), 4.0)))),
    R("1|norm([1 2; 3 4])", show(norm((BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("1|norm([1 2; 3 4], 1)", show(norm((BR(1.0), 2.0, semi, 3.0, 4.0), 1.0))),
    R("1|norm([1 2; 3 4], 'fro')", show(norm((BR(1.0), 2.0, semi, 3.0, 4.0), TM("fro")))),
    R("1|norm([1 -5 2], Inf)", show(norm((BR(1.0), -5.0, 2.0), Inf()))),
    R("1|norm([1 -5 2], 'inf')", show(norm((BR(1.0), -5.0, 2.0), TM("inf")))),
    R("1|dot([1 2 3], [4 5 6])", show(dot((BR(1.0), 2.0, 3.0), (BR(4.0), 5.0, 6.0)))),
    R("1|dot([1 2 3], [4; 5; 6])", show(dot((BR(1.0), 2.0, 3.0), (BR(4.0), semi, 5.0, semi, 6.0)))),
    R("1|dot([1 2; 3 4], [1 0; 0 1])", show(dot((BR(1.0), 2.0, semi, 3.0, 4.0), eye(2.0)))),
    R("1|dot([1 2], [1 2 3])", show(dot((BR(1.0), 2.0), (BR(1.0), 2.0, 3.0)))),
    R("1|cross([1 0 0], [0 1 0])", show(cross((BR(1.0), 0.0, 0.0), (BR(0.0), 1.0, 0.0)))),
    R("1|cross([1; 2; 3], [4; 5; 6])", show(cross((BR(1.0), semi, 2.0, semi, 3.0), (BR(4.0), semi, 5.0, semi, 6.0)))),
    R("1|cross([1 2], [3 4])", show(cross((BR(1.0), 2.0), (BR(3.0), 4.0)))),
    R("1|trace([4 -2; 1 1])", show(trace(a22()))),
    R("1|trace([1 2 3])", show(trace((BR(1.0), 2.0, 3.0)))),
    R("1|rank([4 -2; 1 1])", show(rank(a22()))),
    R("1|rank([1 2; 2 4])", show(rank((BR(1.0), 2.0, semi, 2.0, 4.0)))),
    R("1|det([4 -2; 1 1])", show(det(a22()))),
    R("1|det([1 2 3])", show(det((BR(1.0), 2.0, 3.0)))),
    R("1|inv([4 -2; 1 1])", show(inv(a22()))),
    R("1|inv([1 2 3])", show(inv((BR(1.0), 2.0, 3.0)))),
    R("1|pinv([1 2; 2 4])", show(pinv((BR(1.0), 2.0, semi, 2.0, 4.0)))),
    R("1|chol([4 12 -16; 12 37 -43; -16 -43 98])", show(chol(spd()))),
    R("1|chol([1 2; 2 1])", show(chol((BR(1.0), 2.0, semi, 2.0, 1.0)))),
    R("2|chol([4 12 -16; 12 37 -43; -16 -43 98])", fns_test::two([](Mat& r, Mat& p) { chol(spd(), i_o, r, p); })),
    R("2|chol([4 2 1; 2 1 3; 1 3 9])", fns_test::two([](Mat& r, Mat& p) {
        // The leading block [4 2; 2 1] has determinant 0, so this matrix is not positive definite.
        // The two-output call lets the recorded line hold R and p for that case.
        chol((BR(4.0), 2.0, 1.0, semi, 2.0, 1.0, 3.0, semi, 1.0, 3.0, 9.0), i_o, r, p);
      })),
    R("3|lu([1 2; 3 4])", three([](Mat& l, Mat& u, Mat& p) { lu((BR(1.0), 2.0, semi, 3.0, 4.0), i_o, l, u, p); })),
    R("2|lu([1 2; 3 4])", two([](Mat& l, Mat& u) { lu((BR(1.0), 2.0, semi, 3.0, 4.0), i_o, l, u); })),
    R("1|lu([1 2; 3 4])", show(lu((BR(1.0), 2.0, semi, 3.0, 4.0)))),
    R("2|qr([3 0; 4 5])", two([](Mat& q, Mat& r) { qr((BR(3.0), 0.0, semi, 4.0, 5.0), i_o, q, r); })),
    R("2|qr([1 2; 3 4; 5 6], 0)", two([](Mat& q, Mat& r) { qr((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0), 0.0, i_o, q, r); })),
    R("1|eig([2 0; 0 3])", show(eig((BR(2.0), 0.0, semi, 0.0, 3.0)))),
    R("1|eig([0 1; -1 0])", show(eig((BR(0.0), 1.0, semi, -1.0, 0.0)))),
    R("2|eig([2 1; 1 2])", two([](Mat& v, Mat& d) { eig((BR(2.0), 1.0, semi, 1.0, 2.0), i_o, v, d); })),
    R("1|eig([1 2 3])", show(eig((BR(1.0), 2.0, 3.0)))),
    R("1|svd([3 0; 0 4])", show(svd((BR(3.0), 0.0, semi, 0.0, 4.0)))),
    R("3|svd([2 0; 0 1])", three([](Mat& u, Mat& s, Mat& v) { svd((BR(2.0), 0.0, semi, 0.0, 1.0), i_o, u, s, v); })),
    R("1|polyval([1 -3 2], [0 1 2 3])", show(polyval((BR(1.0), -3.0, 2.0), (BR(0.0), 1.0, 2.0, 3.0)))),
    R("1|polyval([1 2], [1; 2])", show(polyval((BR(1.0), 2.0), (BR(1.0), semi, 2.0)))),
    R("1|polyval([], 5)", show(polyval(nop_M, 5.0))),
    R("1|roots([1 -3 2])", show(roots((BR(1.0), -3.0, 2.0)))),
    R("1|roots([1 0 1])", show(roots((BR(1.0), 0.0, 1.0)))),
    R("1|roots([0 2 -4 0])", show(roots((BR(0.0), 2.0, -4.0, 0.0)))),
    R("1|roots(5)", show(roots(5.0))),
    R("1|conv([1 1], [1 -1])", show(conv((BR(1.0), 1.0), (BR(1.0), -1.0)))),
    R("1|conv([1; 2], [1 1 1])", show(conv((BR(1.0), semi, 2.0), (BR(1.0), 1.0, 1.0)))),
    R("1|conv([1 2], [1; 1])", show(conv((BR(1.0), 2.0), (BR(1.0), semi, 1.0)))),
    R("1|polyfit([0 1 2], [1 3 5], 1)", show(polyfit((BR(0.0), 1.0, 2.0), (BR(1.0), 3.0, 5.0), 1.0))),
    R("1|polyfit([1 2 3 4], [2 3 5 4], 2)", show(polyfit((BR(1.0), 2.0, 3.0, 4.0), (BR(2.0), 3.0, 5.0, 4.0), 2.0))),
    R("1|filter(1, [1 -0.5], [1 1 1])", show(filter(1.0, (BR(1.0), -0.5), (BR(1.0), 1.0, 1.0)))),
    R("1|filter([1 1]/2, 1, [2 4 6 8])", show(filter((BR(1.0), 1.0) / 2.0, 1.0, (BR(2.0), 4.0, 6.0, 8.0)))),
    R("1|filter([2 2], [2 1], [1; 2; 3])", show(filter((BR(2.0), 2.0), (BR(2.0), 1.0), (BR(1.0), semi, 2.0, semi, 3.0)))),
    R("1|filter(1, 0, [1 2])", show(filter(1.0, 0.0, (BR(1.0), 2.0)))),
    R("1|trapz([1 2 3])", show(trapz((BR(1.0), 2.0, 3.0)))),
    R("1|trapz([0 2 4], [1 2 3])", show(trapz((BR(0.0), 2.0, 4.0), (BR(1.0), 2.0, 3.0)))),
    R("1|trapz([1 2; 3 4; 5 6])", show(trapz((BR(1.0), 2.0, semi, 3.0, 4.0, semi, 5.0, 6.0)))),
    R("1|interp1([1 2 3], [10 20 30], [1.5 2.5])", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(1.5), 2.5)))),
    R("1|interp1([1 2 3], [10 20 30], [0 3 4])", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(0.0), 3.0, 4.0)))),
    R("1|interp1([1 2 3], [10 20 30], [1.4; 2.6], 'nearest')", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(1.4), semi, 2.6), TM("nearest")))),
    R("1|interp1([1 2 3], [10 20 30], [0 1.5 2.5 4], 'previous')", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(0.0), 1.5, 2.5, 4.0), TM("previous")))),
    R("1|interp1([1 2 3], [10 20 30], [0 1 1.5 3 4], 'next', 'extrap')", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(0.0), 1.0, 1.5, 3.0, 4.0), TM("next"), TM("extrap")))),
    R("1|interp1([1 2 3], [10 20 30], [0 1.5 4], 'linear', -1)", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), (BR(0.0), 1.5, 4.0), TM("linear"), -1.0))),
    R("1|interp1([10 20 30], [1.5 2.5 4])", show(interp1((BR(10.0), 20.0, 30.0), (BR(1.5), 2.5, 4.0)))),
    R("1|interp1([1 2 2 3], [1 2 5 6], [1.5 2 2.5])", show(interp1((BR(1.0), 2.0, 2.0, 3.0), (BR(1.0), 2.0, 5.0, 6.0), (BR(1.5), 2.0, 2.5)))),
    R("1|interp1([1; 2; 3], [1 10; 2 20; 3 30], [1.5 2.5])", show(interp1((BR(1.0), semi, 2.0, semi, 3.0), (BR(1.0), 10.0, semi, 2.0, 20.0, semi, 3.0, 30.0), (BR(1.5), 2.5)))),
    R("1|interp1([1 2 3], [10 20 30], 2, 'cubic')", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), 2.0, TM("cubic")))),
    R("1|interp1([1 2 3], [10 20 30], 2, 'makima')", show(interp1((BR(1.0), 2.0, 3.0), (BR(10.0), 20.0, 30.0), 2.0, TM("makima")))),
};

// Besides the matrix functions, the interp1 rows cover points outside the data (0 and 4 against 1
// to 3) and a repeated x (2 twice). They also cover a matrix y with one column per series, the
// methods nearest, previous, next, cubic and makima, and both 'extrap' and a fill value of -1.
TEST_F(LinalgTest, MatchOctave) { fns_test::check_rows(linalg_rows); }

using fns_test::exact;

// Results that must agree with Octave's to the last bit.
const fns_test::row_t exact_rows[] = {
    R("1x|linspace(0, 1, 10)", exact(linspace(0.0, 1.0, 10.0))),
    R("1x|linspace(-3.7, 12.1, 9)", exact(linspace(-3.7, 12.1, 9.0))),
    R("1x|logspace(0, 1, 4)", exact(logspace(0.0, 1.0, 4.0))),
    R("1x|std([0.1 0.7 2.9 3.3])", exact(std_((BR(0.1), 0.7, 2.9, 3.3)))),
    R("1x|var([0.1 0.7 2.9 3.3], 1)", exact(var((BR(0.1), 0.7, 2.9, 3.3), 1.0))),
    R("1x|median([0.1 0.7 2.9 3.3])", exact(median((BR(0.1), 0.7, 2.9, 3.3)))),
    R("1x|polyval([0.3 -1.7 2.2], [0.1 1.9 -3.3])", exact(polyval((BR(0.3), -1.7, 2.2), (BR(0.1), 1.9, -3.3)))),
    R("1x|polyfit([0.1 0.5 1.3 2.2], [1.1 0.3 2.9 4.7], 2)",
      exact(polyfit((BR(0.1), 0.5, 1.3, 2.2), (BR(1.1), 0.3, 2.9, 4.7), 2.0))),
    R("1x|polyfit([0.5 2], [3 5], 2)", exact(polyfit((BR(0.5), 2.0), (BR(3.0), 5.0), 2.0))),
    R("1x|conv([0.1 0.2 0.3], [0.7 1.1 1.3 1.7])", exact(conv((BR(0.1), 0.2, 0.3), (BR(0.7), 1.1, 1.3, 1.7)))),
    R("1x|filter([0.2 0.3], [1.1 -0.4 0.1], [0.5 1.5 -0.7 2.2 0.9])",
      exact(filter((BR(0.2), 0.3), (BR(1.1), -0.4, 0.1), (BR(0.5), 1.5, -0.7, 2.2, 0.9)))),
    R("1x|trapz([0.1 0.4 1.3], [0.7 1.9 0.3])", exact(trapz((BR(0.1), 0.4, 1.3), (BR(0.7), 1.9, 0.3)))),
    R("1x|trapz([0.7 1.9 0.3 2.1])", exact(trapz((BR(0.7), 1.9, 0.3, 2.1)))),
    R("1x|interp1([0.1 0.4 1.3], [0.7 1.9 0.3], [0.2 0.4 1.1 1.3])",
      exact(interp1((BR(0.1), 0.4, 1.3), (BR(0.7), 1.9, 0.3), (BR(0.2), 0.4, 1.1, 1.3)))),
    R("1x|roots([1 -6 11 -6])", exact(roots((BR(1.0), -6.0, 11.0, -6.0)))),
    R("1x|dot([0.1 0.2 0.3], [0.7 1.1 1.3])", exact(dot((BR(0.1), 0.2, 0.3), (BR(0.7), 1.1, 1.3)))),
    R("1x|norm([0.1 0.2 0.3])", exact(norm((BR(0.1), 0.2, 0.3)))),
    R("1x|det([0.1 0.2; 0.3 0.7])", exact(det((BR(0.1), 0.2, semi, 0.3, 0.7)))),
    R("1x|inv([0.1 0.2; 0.3 0.7])", exact(inv((BR(0.1), 0.2, semi, 0.3, 0.7)))),
    R("1x|cross([0.1 0.2 0.3], [0.7 1.1 1.3])", exact(cross((BR(0.1), 0.2, 0.3), (BR(0.7), 1.1, 1.3)))),
    R("1x|kron([0.1 0.3], [0.7; 1.1])", exact(kron((BR(0.1), 0.3), (BR(0.7), semi, 1.1)))),
    R("1x|gamma([0.5 4.5 7.1])", exact(gamma((BR(0.5), 4.5, 7.1)))),
    R("1x|nthroot([-27 8 0.5], 3)", exact(nthroot((BR(-27.0), 8.0, 0.5), 3.0))),
    R("1x|nthroot([16 2 0.3], 4)", exact(nthroot((BR(16.0), 2.0, 0.3), 4.0))),
    R("1x|nthroot([-32 7], 5)", exact(nthroot((BR(-32.0), 7.0), 5.0))),
    R("1x|nthroot([4 9], -2)", exact(nthroot((BR(4.0), 9.0), -2.0))),
    R("1x|nthroot(10, 2.5)", exact(nthroot(10.0, 2.5))),
    R("1|nthroot(-16, 4)", exact(nthroot(-16.0, 4.0))),
    R("1x|erf([-0.5 0 0.3 2])", exact(erf((BR(-0.5), 0.0, 0.3, 2.0)))),
    R("1x|erfc([-0.5 0 0.3 6])", exact(erfc((BR(-0.5), 0.0, 0.3, 6.0)))),
    R("1x|expm1([1e-10 0.5 -2])", exact(expm1((BR(1e-10), 0.5, -2.0)))),
    R("1x|log1p([1e-10 0.5 -0.9])", exact(log1p((BR(1e-10), 0.5, -0.9)))),
    R("1|log1p(-2)", show(log1p(-2.0))),
    R("1|nextpow2([0 1 5 8 1000 0.3 -9 Inf])", show(nextpow2((BR(0.0), 1.0, 5.0, 8.0, 1000.0, 0.3, -9.0, Inf())))),
    R("1x|condest([4 -2 1; 3 6 -4; 2 1 8])", exact(condest((BR(4.0), -2.0, 1.0, semi, 3.0, 6.0, -4.0, semi, 2.0, 1.0, 8.0)))),
    R("1|blkdiag([1 2], 3, [4;5])", show(blkdiag(CL((BR(1.0), 2.0), 3.0, (BR(4.0), semi, 5.0))))),
    R("1|blkdiag([1 complex(2,1)], [], zeros(0,2), 7)", show(blkdiag(CL((BR(1.0), complex(2.0, 1.0)), nop_M, zeros(0.0, 2.0), 7.0)))),
    R("1x|pow2([-1 0 0.5 10])", exact(pow2((BR(-1.0), 0.0, 0.5, 10.0)))),
    R("1x|pow2([3 0.75 -1], [52 -2 1])", exact(pow2((BR(3.0), 0.75, -1.0), (BR(52.0), -2.0, 1.0)))),
    R("1x|deg2rad([180 45 -30])", exact(deg2rad((BR(180.0), 45.0, -30.0)))),
    R("1x|rad2deg([1 0.5])", exact(rad2deg((BR(1.0), 0.5)))),
    R("1|deg2rad('a')", show(deg2rad(TM("a")))),
    R("1x|nchoosek(40, 20)", exact(nchoosek(40.0, 20.0))),
    R("1x|str2double('0.1e-2')", exact(str2double(TM("0.1e-2")))),
    R("1x|str2num('0.1*3 2^0.5')", exact(str2num(TM("0.1*3 2^0.5")))),
    R("1x|eps([1 1000 0])", exact(eps((BR(1.0), 1000.0, 0.0)))),
    R("1x|interp1([0 1 2.5 4 5 7], [12 15 14 18 17 11], [-1 0.5 1.75 3 4.5 6 8], 'pchip', 'extrap')",
      exact(interp1((BR(0.0), 1.0, 2.5, 4.0, 5.0, 7.0), (BR(12.0), 15.0, 14.0, 18.0, 17.0, 11.0), (BR(-1.0), 0.5, 1.75, 3.0, 4.5, 6.0, 8.0), TM("pchip"), TM("extrap")))),
    R("1x|interp1([0 1 2.5 4 5 7], [12 15 14 18 17 11], [-1 0.5 1.75 3 4.5 6 8], 'spline', 'extrap')",
      exact(interp1((BR(0.0), 1.0, 2.5, 4.0, 5.0, 7.0), (BR(12.0), 15.0, 14.0, 18.0, 17.0, 11.0), (BR(-1.0), 0.5, 1.75, 3.0, 4.5, 6.0, 8.0), TM("spline"), TM("extrap")))),
    R("1x|interp1([0 1 3 4], [1 -2 5 0], [0.5 2 3.5], 'spline')",
      exact(interp1((BR(0.0), 1.0, 3.0, 4.0), (BR(1.0), -2.0, 5.0, 0.0), (BR(0.5), 2.0, 3.5), TM("spline")))),
    R("1x|interp1([1 2 3], [1 4 9], [0.5 2.5], 'spline', 'extrap')",
      exact(interp1((BR(1.0), 2.0, 3.0), (BR(1.0), 4.0, 9.0), (BR(0.5), 2.5), TM("spline"), TM("extrap")))),
    R("1x|interp1([1 2 4], [1 3 2], [1.5 3 3.9], 'pchip')",
      exact(interp1((BR(1.0), 2.0, 4.0), (BR(1.0), 3.0, 2.0), (BR(1.5), 3.0, 3.9), TM("pchip")))),
};

// Keys marked "1x" were recorded at 17 significant digits, enough to tell any two doubles apart,
// so these rows must match bit for bit. At that width 0.1 prints as 0.10000000000000001, and a
// result one unit off in the last place gives a different string. Worked cases: nthroot(-27, 3) is
// the real root -3, nthroot(4, -2) is 1/2, pow2(3, 52) is 3 * 2^52, and nchoosek(40, 20) is the
// exact integer 137846528820.
TEST_F(LinalgTest, MatchOctaveToTheLastBit) { fns_test::check_rows(exact_rows); }

}  // namespace
