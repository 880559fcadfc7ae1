// Discrete Fourier transforms on FFTW3, planned and filled in as Octave does
// (the same plans, and the missing half of a real input's spectrum copied
// from the half FFTW computes), so that results agree to the last bits:
// fft, ifft, fft2, ifft2, fftshift and ifftshift.
#include <cmath>
#include <complex>
#include <string>
#include <vector>

#include <fftw3.h>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

typedef std::complex<double> cplx;

// FFTW wants its dimensions as ints, last one varying fastest: the rows of a
// column-major matrix are its last dimension.
struct plan_t {
  fftw_plan p;
  explicit plan_t(fftw_plan plan) : p(plan) {}
  ~plan_t() { fftw_destroy_plan(p); }
  plan_t(const plan_t&) = delete;
  plan_t& operator=(const plan_t&) = delete;
};

static fftw_complex* raw(cplx* c) { return reinterpret_cast<fftw_complex*>(c); }

// The lines of a rows x cols matrix along dim: howmany lines of n points,
// the points stride apart, the lines dist apart.
struct layout_t {
  int n, howmany, stride, dist;
};
static layout_t layout(int rows, int cols, int dim) {
  if (dim == 1) return {rows, cols, 1, rows};
  return {cols, rows, rows, 1};
}

// The one-dimensional transform of every line; real input goes through the
// real-to-complex transform, whose missing half is the conjugate of the rest.
static std::vector<cplx> lines_fft(const Mat& x, int dim, bool inverse) {
  layout_t l = layout(x.rows(), x.cols(), dim);
  std::vector<cplx> out(x.numel());
  if (!x.isc() && !inverse) {
    std::vector<double> in(x.re(), x.re() + x.numel());
    plan_t plan(fftw_plan_many_dft_r2c(1, &l.n, l.howmany, in.data(), nullptr, l.stride, l.dist,
                                       raw(out.data()), nullptr, l.stride, l.dist, FFTW_ESTIMATE));
    fftw_execute_dft_r2c(plan.p, in.data(), raw(out.data()));
    for (int i = 0; i < l.howmany; ++i)
      for (int j = l.n / 2 + 1; j < l.n; ++j)
        out[std::size_t(j) * l.stride + std::size_t(i) * l.dist] =
            std::conj(out[std::size_t(l.n - j) * l.stride + std::size_t(i) * l.dist]);
    return out;
  }
  std::vector<cplx> in(x.numel());
  for (std::size_t k = 0; k < in.size(); ++k) in[k] = cplx(x.re()[k], x.isc() ? x.im()[k] : 0);
  plan_t plan(fftw_plan_many_dft(1, &l.n, l.howmany, raw(in.data()), nullptr, l.stride, l.dist,
                                 raw(out.data()), nullptr, l.stride, l.dist,
                                 inverse ? FFTW_BACKWARD : FFTW_FORWARD, FFTW_ESTIMATE));
  fftw_execute_dft(plan.p, raw(in.data()), raw(out.data()));
  if (inverse)
    for (cplx& c : out) c /= cplx(l.n);
  return out;
}

// The two-dimensional transform; real input goes through the real-to-complex
// transform into the upper part of the buffer, then is spread out and its
// missing half filled in.
static std::vector<cplx> plane_fft(const Mat& x, bool inverse) {
  std::size_t nr = std::size_t(x.rows()), nc = std::size_t(x.cols());
  int n[2] = {x.cols(), x.rows()};
  std::vector<cplx> out(x.numel());
  if (!x.isc() && !inverse) {
    std::vector<double> in(x.re(), x.re() + x.numel());
    std::size_t offset = nc * ((nr - 1) / 2);
    plan_t plan(fftw_plan_dft_r2c(2, n, in.data(), raw(out.data() + offset), FFTW_ESTIMATE));
    fftw_execute_dft_r2c(plan.p, in.data(), raw(out.data() + offset));
    for (std::size_t i = 0; i < nc; ++i)
      for (std::size_t j = 0; j < nr / 2 + 1; ++j) out[i * nr + j] = out[offset + i * (nr / 2 + 1) + j];
    for (std::size_t j = 1; j < nc; ++j)
      for (std::size_t k = nr / 2 + 1; k < nr; ++k) out[k + j * nr] = std::conj(out[nr - k + (nc - j) * nr]);
    for (std::size_t k = nr / 2 + 1; k < nr; ++k) out[k] = std::conj(out[nr - k]);
    return out;
  }
  std::vector<cplx> in(x.numel());
  for (std::size_t k = 0; k < in.size(); ++k) in[k] = cplx(x.re()[k], x.isc() ? x.im()[k] : 0);
  plan_t plan(fftw_plan_dft(2, n, raw(in.data()), raw(out.data()), inverse ? FFTW_BACKWARD : FFTW_FORWARD,
                            FFTW_ESTIMATE));
  fftw_execute_dft(plan.p, raw(in.data()), raw(out.data()));
  if (inverse)
    for (cplx& c : out) c /= cplx(double(x.numel()));
  return out;
}

// The complex values as a matrix, real when every imaginary part is zero.
static Mat complex_mat(int rows, int cols, const std::vector<cplx>& v) {
  Mat out;
  out.alloc(rows, cols, true);
  m_type* re = out.re_w();
  m_type* im = out.im_w();
  for (std::size_t k = 0; k < v.size(); ++k) re[k] = m_type(v[k].real()), im[k] = m_type(v[k].imag());
  out.narrow();
  return out;
}

// x cut or padded with zeros to rows x cols (the top-left part is kept).
static Mat fitted(const Mat& x, int rows, int cols) {
  if (x.rows() == rows && x.cols() == cols) return x;
  Mat out;
  out.alloc(rows, cols, x.isc());
  for (int j = 0; j < std::min(cols, x.cols()); ++j)
    for (int i = 0; i < std::min(rows, x.rows()); ++i) {
      std::size_t to = std::size_t(j) * rows + i, from = std::size_t(j) * x.rows() + i;
      out.re_w()[to] = x.re()[from];
      if (x.isc()) out.im_w()[to] = x.im()[from];
    }
  return out;
}

// The number of points argument: [] for the length along the dimension.
static int points_arg(const Mat* n, int fallback, const char* who) {
  if (!n || n->isempty()) return fallback;
  double v = std::round(double(n->re()[0]));
  if (!(v >= 0)) rt_error(std::string(who) + ": number of points (N) must be greater than zero");
  return int(v);
}

static void numeric_arg(const Mat& x) {
  if (x.isstr()) rt_error("invalid conversion from string to real N-D array");
}

static Mat transform(const char* who, const Mat& x, const Mat* n, const Mat* dim, bool inverse) {
  if (held_sparse(x)) return transform(who, dense(x), n, dim, inverse);
  numeric_arg(x);
  int d = x.rows() != 1 ? 1 : 2;
  if (dim) {
    double v = scalar_of(*dim, who);
    if (!(v >= 1 && v <= 2) || v != std::floor(v))
      rt_error(std::string(who) + ": DIM must be a valid dimension along which to perform FFT");
    d = int(v);
  }
  if (x.rows() == 0 && x.cols() == 0 && !n) return Mat(zl::nop_t());
  int len = points_arg(n, int(x.size(d)), who);
  Mat y = d == 1 ? fitted(x, len, x.cols()) : fitted(x, x.rows(), len);
  if (y.isempty()) return real_mat(y.rows(), y.cols());
  return complex_mat(y.rows(), y.cols(), lines_fft(y, d, inverse));
}

static Mat transform2(const char* who, const Mat& x, const Mat* m, const Mat* n, bool inverse) {
  if (held_sparse(x)) return transform2(who, dense(x), m, n, inverse);
  numeric_arg(x);
  int rows = m ? points_arg(m, x.rows(), who) : x.rows();
  int cols = n ? points_arg(n, x.cols(), who) : x.cols();
  if (rows == 0 || cols == 0) return Mat(nop_t());
  return complex_mat(rows, cols, plane_fft(fitted(x, rows, cols), inverse));
}

// The halves of each dimension swapped: the first `first` elements go last.
static Mat shifted(const Mat& x, const Mat* dim, bool inverse, const char* who) {
  if (held_sparse(x)) return resparse(shifted(dense(x), dim, inverse, who));
  auto order = [inverse](int len) {
    int half = inverse ? len / 2 : (len + 1) / 2;
    Mat k = real_mat(1, len);
    for (int t = 0; t < len; ++t) k.re_w()[t] = m_type((t + half) % len + 1);
    return k;
  };
  auto all = [](int len) {
    Mat k = real_mat(1, len);
    for (int t = 0; t < len; ++t) k.re_w()[t] = m_type(t + 1);
    return k;
  };
  if (dim) {
    double d = scalar_of(*dim, who);
    if (!(d >= 1) || d != std::floor(d)) rt_error(std::string(who) + ": dimension DIM must be a positive integer");
    if (d > 2) return x;
    return d == 1 ? x.get(idx_t(order(x.rows())), idx_t(all(x.cols())))
                  : x.get(idx_t(all(x.rows())), idx_t(order(x.cols())));
  }
  if (x.rows() == 1 || x.cols() == 1) {
    Mat k = order(int(x.numel()));
    return x.rows() == 1 ? x.get(idx_t(all(1)), idx_t(k)) : x.get(idx_t(k), idx_t(all(1)));
  }
  return x.get(idx_t(order(x.rows())), idx_t(order(x.cols())));
}

}  // namespace zl

Mat fft(const Mat& x) { return zl::transform("fft", x, nullptr, nullptr, false); }
Mat fft(const Mat& x, const Mat& n) { return zl::transform("fft", x, &n, nullptr, false); }
Mat fft(const Mat& x, const Mat& n, const Mat& dim) { return zl::transform("fft", x, &n, &dim, false); }
Mat ifft(const Mat& x) { return zl::transform("ifft", x, nullptr, nullptr, true); }
Mat ifft(const Mat& x, const Mat& n) { return zl::transform("ifft", x, &n, nullptr, true); }
Mat ifft(const Mat& x, const Mat& n, const Mat& dim) { return zl::transform("ifft", x, &n, &dim, true); }
Mat fft2(const Mat& x) { return zl::transform2("fft2", x, nullptr, nullptr, false); }
Mat fft2(const Mat& x, const Mat& m, const Mat& n) { return zl::transform2("fft2", x, &m, &n, false); }
Mat ifft2(const Mat& x) { return zl::transform2("ifft2", x, nullptr, nullptr, true); }
Mat ifft2(const Mat& x, const Mat& m, const Mat& n) { return zl::transform2("ifft2", x, &m, &n, true); }
Mat fftshift(const Mat& x) { return zl::shifted(x, nullptr, false, "fftshift"); }
Mat fftshift(const Mat& x, const Mat& dim) { return zl::shifted(x, &dim, false, "fftshift"); }
Mat ifftshift(const Mat& x) { return zl::shifted(x, nullptr, true, "ifftshift"); }
Mat ifftshift(const Mat& x, const Mat& dim) { return zl::shifted(x, &dim, true, "ifftshift"); }
