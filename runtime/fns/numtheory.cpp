// Number theory and special functions: gamma, factorial, nchoosek, gcd, lcm, primes, isprime, nthroot.
#include <cmath>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

static bool is_int(double v) { return std::isfinite(v) && v == std::floor(v); }

// Applies f to each pair of the broadcast of a and b.
template <class F> static Mat pairwise(const char* who, const Mat& a, const Mat& b, F f) {
  if (held_sparse(a) || held_sparse(b)) return pairwise(who, dense(a), dense(b), f);
  int rows, cols;
  broadcast(who, a, b, rows, cols);
  Mat out = real_mat(rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) out.re_w()[std::size_t(j) * rows + i] = f(at_b(a, i, j), at_b(b, i, j));
  return out;
}

static double gcd2(double a, double b) {
  a = std::fabs(a);
  b = std::fabs(b);
  while (b != 0) {
    double t = std::fmod(a, b);
    a = b;
    b = t;
  }
  return a;
}

static double binomial(double n, double k) {
  if (k > n - k) k = n - k;
  double r = 1;
  for (double t = 1; t <= k; ++t) r = std::round(r * (n - k + t) / t);
  return r;
}

// The k-element combinations of v, one per row, in lexicographic order of positions.
static Mat combinations(const Mat& v, int k) {
  int n = int(v.numel());
  std::vector<int> pick(k);
  for (int t = 0; t < k; ++t) pick[t] = t;
  std::vector<std::vector<double> > rows;
  while (k > 0 && k <= n) {
    std::vector<double> r;
    for (int t : pick) r.push_back(v.re()[t]);
    rows.push_back(r);
    int t = k - 1;
    while (t >= 0 && pick[t] == n - k + t) --t;
    if (t < 0) break;
    ++pick[t];
    for (int u = t + 1; u < k; ++u) pick[u] = pick[u - 1] + 1;
  }
  Mat out = real_mat(int(rows.size()), k);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (int j = 0; j < k; ++j) out.re_w()[std::size_t(j) * rows.size() + i] = rows[i][j];
  return out;
}

static bool prime(double v) {
  if (v < 2) return false;
  for (double d = 2; d * d <= v; ++d)
    if (std::fmod(v, d) == 0) return false;
  return true;
}

// M's x.^e: on a matrix an integer power 2 or 3 is repeated multiplication
// and -1 a reciprocal; a scalar and every other power go through pow.
static double elem_pow(double x, double e, bool array) {
  if (array && e == 2) return x * x;
  if (array && e == 3) return x * x * x;
  if (array && e == -1) return 1 / x;
  return std::pow(x, e);
}

}  // namespace zl

using zl::real_mat;

Mat gamma(const Mat& x) {
  if (zl::held_sparse(x)) return zl::resparse(gamma(zl::dense(x)));
  Mat out = real_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k];
    // M gives Inf at zero and the negative integers, where the C library gives NaN or -Inf.
    out.re_w()[k] = (v == 0 || v == -INFINITY || (v < 0 && zl::is_int(v))) ? INFINITY : std::tgamma(v);
  }
  return out;
}

Mat factorial(const Mat& n) {
  for (std::size_t k = 0; k < n.numel(); ++k)
    if (n.isc() || n.re()[k] < 0 || !zl::is_int(n.re()[k]))
      zl::rt_error("factorial: all N must be real non-negative integers");
  return round(gamma(n + 1.0));
}

Mat nchoosek(const Mat& n, const Mat& k) {
  double kk = zl::scalar_of(k, "nchoosek");
  if (!zl::is_int(kk) || kk < 0)
    zl::rt_error("nchoosek: K must be an integer >= 0");
  if (n.numel() != 1) return zl::combinations(n, int(kk));
  double nn = n.re()[0];
  if (!zl::is_int(nn) || nn < 0) zl::rt_error("nchoosek: N must be a non-negative integer");
  if (kk > nn) zl::rt_error("nchoosek: N must be a non-negative integer >= K");
  return Mat(zl::binomial(nn, kk));
}

Mat gcd(const Mat& a, const Mat& b) {
  return zl::pairwise("gcd", a, b, [](double x, double y) {
    if (!zl::is_int(x) || !zl::is_int(y)) zl::rt_error("gcd: all values must be integers");
    return zl::gcd2(x, y);
  });
}

Mat lcm(const Mat& a, const Mat& b) {
  return zl::pairwise("lcm", a, b, [](double x, double y) {
    // lcm goes through gcd, whose message it shows; the sign is that of x*y.
    if (!zl::is_int(x) || !zl::is_int(y)) zl::rt_error("gcd: all values must be integers");
    double g = zl::gcd2(x, y);
    return g == 0 ? 0 : x * y / g;
  });
}

// The sieve of Eratosthenes up to n.
Mat primes(const Mat& n) {
  double lim = zl::scalar_of(n, "primes");
  int m = lim < 2 ? 0 : int(std::floor(lim));
  std::vector<char> composite(std::size_t(m) + 1, 0);
  std::vector<double> out;
  for (int p = 2; p <= m; ++p) {
    if (composite[p]) continue;
    out.push_back(p);
    for (long q = long(p) * p; q <= m; q += p) composite[q] = 1;
  }
  return zl::row_of(out);
}


// The real n-th root, refined by one Newton step for integer n as M does it.
Mat nthroot(const Mat& x, const Mat& n) {
  if (zl::held_sparse(x)) return nthroot(zl::dense(x), n);
  if (x.isc()) zl::rt_error("nthroot: X must not contain complex values");
  if (n.isc() || n.numel() != 1 || n.re()[0] == 0) zl::rt_error("nthroot: N must be a real nonzero scalar");
  double k = n.re()[0];
  if (k < 0 && k != -3) return rdivide(Mat(1.0), nthroot(x, Mat(-k)));
  bool integer_n = k == std::floor(k), odd = integer_n && std::fmod(k, 2) != 0;
  for (std::size_t t = 0; t < x.numel() && !odd && std::fabs(k) != 3; ++t)
    if (x.re()[t] < 0) zl::rt_error("nthroot: N must be an odd integer if X contains negative values");
  Mat out = real_mat(x.rows(), x.cols());
  for (std::size_t t = 0; t < x.numel(); ++t) {
    double v = x.re()[t], y;
    if (std::fabs(k) == 3) {
      out.re_w()[t] = k == 3 ? std::cbrt(v) : 1 / std::cbrt(v);
      continue;
    }
    bool array = x.numel() != 1;
    y = odd ? zl::elem_pow(std::fabs(v), 1 / k, array) * (v > 0 ? 1 : v < 0 ? -1 : 0) : zl::elem_pow(v, 1 / k, array);
    if (integer_n && std::isfinite(k) && !(x.numel() == 1 && y == 0)) {
      y = ((k - 1) * y + v / zl::elem_pow(y, k - 1, array)) / k;
      if (!std::isfinite(y)) y = v;
    }
    out.re_w()[t] = y;
  }
  return out;
}

Mat isprime(const Mat& x) {
  if (zl::held_sparse(x)) return isprime(zl::dense(x));
  Mat out = zl::bool_mat(x.rows(), x.cols());
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k];
    if (!zl::is_int(v)) zl::rt_error("isprime: X contains non-integer entries");
    out.re_w()[k] = zl::prime(std::fabs(v));
  }
  return out;
}

// The prime factors of q in ascending order; with counts, each prime once.
static std::vector<double> prime_factors(const Mat& q) {
  double v = q.numel() == 1 && !q.isc() ? double(q.re()[0]) : -1;
  if (!(v >= 0) || v != std::floor(v)) zl::rt_error("factor: Q must be a real non-negative integer");
  if (v > 9007199254740992.0) zl::rt_error("factor: Q too large to factor (> flintmax)");
  if (v < 4) return {v};
  std::vector<double> pf;
  for (double p = 2; p * p <= v; p += p == 2 ? 1 : 2)
    while (std::fmod(v, p) == 0) pf.push_back(p), v /= p;
  if (v > 1) pf.push_back(v);
  return pf;
}

Mat factor(const Mat& q) { return zl::row_of(prime_factors(q)); }
void factor(const Mat& q, i_o_t, Mat& pf, Mat& n) {
  std::vector<double> all = prime_factors(q), primes, counts;
  for (double p : all) {
    if (primes.empty() || primes.back() != p) primes.push_back(p), counts.push_back(0);
    ++counts.back();
  }
  pf = zl::row_of(primes);
  n = zl::row_of(counts);
}

// log(gamma(x)); where gamma is negative the logarithm is complex, with
// imaginary part pi, as in M.
Mat gammaln(const Mat& x) {
  if (zl::held_sparse(x)) return gammaln(zl::dense(x));  // full, as M gives it
  if (x.isc()) zl::rt_error("lgamma: wrong type argument 'complex matrix'");
  Mat out;
  out.alloc(x.rows(), x.cols(), true);
  for (std::size_t k = 0; k < x.numel(); ++k) {
    double v = x.re()[k];
    bool negative = v < 0 && !zl::is_int(v) && std::isfinite(v) && std::tgamma(v) < 0;
    out.re_w()[k] = m_type((v <= 0 && zl::is_int(v)) || std::isinf(v) ? INFINITY : std::lgamma(v));
    out.im_w()[k] = m_type(negative ? M_PI : 0);
  }
  out.narrow();
  return out;
}

// betaln(a, b) = gammaln(a) + gammaln(b) - gammaln(a+b), and beta its
// exponential (the real part where the logarithms are complex).
static Mat log_beta(const char* who, const Mat& a, const Mat& b) {
  if (a.isc() || b.isc()) zl::rt_error(std::string(who) + ": A and B must be real");
  if ((a.rows() != b.rows() || a.cols() != b.cols()) && a.numel() != 1 && b.numel() != 1)
    zl::rt_error(std::string(who) + ": A and B must have consistent sizes");
  return gammaln(a) + gammaln(b) - gammaln(a + b);
}
Mat betaln(const Mat& a, const Mat& b) { return log_beta("betaln", a, b); }
Mat beta(const Mat& a, const Mat& b) { return real(exp(log_beta("beta", a, b))); }
