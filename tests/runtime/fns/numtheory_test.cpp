// Number theory and special functions against Octave.
#include "fns_test.h"

using fns_test::show;

namespace {

// Adds nothing to rt_test::runtime_test, so the rows run with only the base fixture's setup and
// teardown.
class NumTheoryTest : public rt_test::runtime_test {};

// Each label is the count of outputs shown, a bar and the Octave expression whose recorded result
// the call beside it must reproduce through show. Besides plain values the table covers the edges:
// gamma at zero, at negative integers and at -Inf, factorial of a negative or non-integer input
// and of 171, whose true value exceeds realmax, nchoosek with k above n or below zero and with a
// vector n, primes(1) and primes(-5) where no prime exists, and isprime on a value above 2^32.
const fns_test::row_t numtheory_rows[] = {
    R("1|gamma(5)", show(gamma(Mat(5.0)))),
    R("1|gamma([0.5 0 -1 -1.5])", show(gamma((BR(0.5), 0.0, -1.0, -1.5)))),
    R("1|gamma(-Inf)", show(gamma(-Inf()))),
    R("1|factorial(6)", show(factorial(6.0))),
    R("1|factorial([0 1 5])", show(factorial((BR(0.0), 1.0, 5.0)))),
    R("1|factorial(-1)", show(factorial(-1.0))),
    R("1|factorial(2.5)", show(factorial(2.5))),
    R("1|nchoosek(5, 2)", show(nchoosek(5.0, 2.0))),
    R("1|nchoosek(30, 15)", show(nchoosek(30.0, 15.0))),
    R("1|nchoosek(4, 0)", show(nchoosek(4.0, 0.0))),
    R("1|nchoosek([1 2 3], 2)", show(nchoosek((BR(1.0), 2.0, 3.0), 2.0))),
    R("1|nchoosek(2, 3)", show(nchoosek(2.0, 3.0))),
    R("1|nchoosek(5, -1)", show(nchoosek(5.0, -1.0))),
    R("1|[pi eps realmax realmin flintmax]", show((BR(pi()), eps(), realmax(), realmin(), flintmax()))),
    R("1|[Inf -inf NaN nan]", show((BR(Inf()), -inf(), NaN(), nan()))),
    R("1|NaN(1, 2)", show(NaN(1.0, 2.0))),
    R("1|pi([2 1])", show(pi((BR(2.0), 1.0)))),
    R("1|eps(1000)", show(eps(1000.0))),
    R("1|eps(2, 1)", show(eps(2.0, 1.0))),
    R("1|[i j 2i]", show((BR(i()), j(), 2.0 * i()))),
    R("1|gcd(12, 18)", show(gcd(12.0, 18.0))),
    R("1|gcd([12 -9], 6)", show(gcd((BR(12.0), -9.0), 6.0))),
    R("1|gcd(0, 0)", show(gcd(0.0, 0.0))),
    R("1|gcd(1.5, 3)", show(gcd(1.5, 3.0))),
    R("1|lcm(4, 6)", show(lcm(4.0, 6.0))),
    R("1|lcm([4 -3], 6)", show(lcm((BR(4.0), -3.0), 6.0))),
    R("1|lcm(1.5, 3)", show(lcm(1.5, 3.0))),
    R("1|primes(30)", show(primes(30.0))),
    R("1|primes(1)", show(primes(1.0))),
    R("1|primes(-5)", show(primes(-5.0))),
    R("1|factorial(171)", show(factorial(171.0))),
    R("1|nchoosek(0, 0)", show(nchoosek(0.0, 0.0))),
    R("1|isprime(10000000019)", show(isprime(10000000019.0))),
    R("1|primes(2)", show(primes(2.0))),
    R("1|isprime([2 4 7 9 11])", show(isprime((BR(2.0), 4.0, 7.0, 9.0, 11.0)))),
    R("1|isprime([0 1 -7])", show(isprime((BR(0.0), 1.0, -7.0)))),
    R("1|isprime(2.5)", show(isprime(2.5))),
};

// The whole table runs under this single test name.
TEST_F(NumTheoryTest, MatchOctave) { fns_test::check_rows(numtheory_rows); }

}  // namespace
