// Convolution and filtering: conv, conv2, deconv, filter and filter2, with
// the arithmetic in Octave's order (the convolutions as sums of scaled
// copies through BLAS daxpy, the filter as direct form II transposed) so
// that results agree to the last bits.
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"
#include "linalg/lapack.h"


namespace zl {

typedef std::vector<double> vec;

enum shape_t { FULL, SAME, VALID };

// Case is ignored, so "Same" and "SAME" both give SAME. A value that is not a string is rejected
// even when its text would match.
static shape_t shape_arg(const Mat& s, const char* who) {
  std::string t = text_of(s);
  for (char& c : t) c = char(std::tolower(static_cast<unsigned char>(c)));
  if (s.isstr()) {
    if (t == "full") return FULL;
    if (t == "same") return SAME;
    if (t == "valid") return VALID;
  }
  rt_error(std::string(who) + ": SHAPE type not valid");
}

// The full (outer) or valid (inner) convolution of the ma x na matrix a with
// the mb x nb matrix b into c, column by column of a and b.
static void convolve(const double* a, int ma, int na, const double* b, int mb, int nb, double* c,
                     bool inner) {
  // Full convolution: each element b(i,j) scales column k of a and adds it into column j+k of c,
  // starting at row i. For example, with ma=3 and mb=2, mc is 4, and i=1 adds rows 1..3. daxpy
  // accumulates, so c must start zeroed.
  if (!inner) {
    int mc = ma + mb - 1;
    for (int k = 0; k < na; ++k)
      for (int j = 0; j < nb; ++j)
        for (int i = 0; i < mb; ++i)
          cblas_daxpy(ma, b[std::size_t(j) * mb + i], &a[std::size_t(k) * ma], 1,
                      &c[std::size_t(j + k) * mc + i], 1);
    return;
  }
  // Valid convolution: b is applied flipped. Output column k takes column k+nb-1-j of a, starting
  // at row mb-1-i. With ma=4 and mb=2, mc is 3: i=0 reads rows 1..3 and i=1 reads rows 0..2. This
  // needs ma>=mb and na>=nb, and conv2_of returns early otherwise.
  int mc = ma - mb + 1;
  for (int k = 0; k < na - nb + 1; ++k)
    for (int j = 0; j < nb; ++j)
      for (int i = 0; i < mb; ++i)
        cblas_daxpy(mc, b[std::size_t(j) * mb + i], &a[std::size_t(k + nb - 1 - j) * ma + (mb - 1 - i)],
                    1, &c[std::size_t(k) * mc], 1);
}

// One part (real or imaginary) of a matrix as doubles.
static vec part(const Mat& x, bool imag) {
  // A real matrix has a zero imaginary part, so the cross products below add nothing for it.
  if (imag && !x.isc()) return vec(x.numel(), 0.0);
  const m_type* d = imag ? x.im() : x.re();
  return vec(d, d + x.numel());
}

static vec convolved(const Mat& a, bool ai, const Mat& b, bool bi, int mc, int nc, bool inner) {
  // This is zeroed because convolve only adds into c.
  vec c(std::size_t(mc) * nc, 0.0);
  vec av = part(a, ai), bv = part(b, bi);
  convolve(av.data(), a.rows(), a.cols(), bv.data(), b.rows(), b.cols(), c.data(), inner);
  return c;
}

// conv2(a, b, shape): complex operands by their parts.
static Mat conv2_of(const Mat& a, const Mat& b, shape_t shape) {
  // An empty operand gives 0x0 whatever the shape.
  if (a.isempty() || b.isempty()) return real_mat(0, 0);
  bool inner = shape == VALID;
  int mc = inner ? std::max(a.rows() - b.rows() + 1, 0) : a.rows() + b.rows() - 1;
  int nc = inner ? std::max(a.cols() - b.cols() + 1, 0) : a.cols() + b.cols() - 1;
  bool cpx = a.isc() || b.isc();
  Mat c;
  c.alloc(mc, nc, cpx);
  if (c.isempty()) return c;
  vec re = convolved(a, false, b, false, mc, nc, inner), im;
  // (ar + i ai)(br + i bi) gives real part ar*br - ai*bi and imaginary part ar*bi + ai*br, so four
  // real convolutions are needed.
  if (cpx) {
    vec ii = convolved(a, true, b, true, mc, nc, inner), ri = convolved(a, false, b, true, mc, nc, inner),
        ir = convolved(a, true, b, false, mc, nc, inner);
    im.resize(re.size());
    for (std::size_t k = 0; k < re.size(); ++k) re[k] -= ii[k], im[k] = ri[k] + ir[k];
  }
  for (std::size_t k = 0; k < re.size(); ++k) {
    c.re_w()[k] = m_type(re[k]);
    if (cpx) c.im_w()[k] = m_type(im[k]);
  }
  if (cpx) c.narrow();
  // SAME is computed as the full result and then cut down.
  if (shape != SAME) return c;
  // The central part, as large as a.
  Mat rows = real_mat(1, a.rows()), cols = real_mat(1, a.cols());
  // The rows kept start at floor(mb/2)+1 (1-based). For a with 5 rows and b with 3, the full
  // result has 7 rows and rows 2..6 are kept. For b with 4 rows, rows 3..7 of 8 are kept.
  for (int i = 0; i < a.rows(); ++i) rows.re_w()[i] = m_type(b.rows() / 2 + i + 1);
  for (int j = 0; j < a.cols(); ++j) cols.re_w()[j] = m_type(b.cols() / 2 + j + 1);
  return c.get(idx_t(rows), idx_t(cols));
}

static bool is_vector(const Mat& x) { return x.rows() == 1 || x.cols() == 1; }

static Mat conv_of(const Mat& a, const Mat& b, const Mat* shape) {
  if (!is_vector(a) || !is_vector(b) || a.isempty() || b.isempty())
    rt_error("conv: both arguments A and B must be vectors");
  shape_t s = FULL;
  if (shape) {
    std::string t = text_of(*shape);
    for (char& ch : t) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    // The shape is checked here with conv's message, so shape_arg below cannot fail.
    if (!shape->isstr() || (t != "full" && t != "same" && t != "valid"))
      rt_error("conv: SHAPE argument must be \"full\", \"same\", or \"valid\"");
    s = shape_arg(*shape, "conv2");
  }
  // Both operands are made columns, so conv2_of returns a column.
  Mat ac = reshape(a, Mat(m_type(a.numel())), Mat(m_type(1))),
      bc = reshape(b, Mat(m_type(b.numel())), Mat(m_type(1)));
  Mat y = conv2_of(ac, bc, s);
  bool row;
  // A full result takes the orientation of the longer vector, and of b on a tie. SAME and VALID
  // follow a. For example, a 1x3 row with a 3x1 column gives a column.
  if (s == FULL) row = (a.numel() > b.numel() && a.rows() == 1) || (a.numel() <= b.numel() && b.rows() == 1);
  else row = a.rows() == 1;
  return row ? transpose(y) : y;
}

// Direct form II transposed over one signal (n points, stride apart) from the
// state si (length max(la, lb) - 1, updated in place), the coefficients
// already divided by a(1) and padded to one length; a holds a(1) alone when
// the filter has no feedback.
static void filter_line(const vec& b, const vec& a, const m_type* x, m_type* y, int n, std::size_t stride,
                        double* si) {
  // len is the number of state cells. With len 0, the filter is a pure gain.
  std::size_t len = b.size() - 1;
  bool feedback = a.size() > 1;
  for (int t = 0; t < n; ++t) {
    double xv = x[std::size_t(t) * stride], yv;
    if (len == 0) {
      yv = b[0] * xv;
    } else {
      yv = si[0] + b[0] * xv;
      // Each cell takes the next cell plus this step's input and feedback terms. The last cell
      // gets only the new terms. For b=[1 1], a=[1]: y(t) = si0 + x(t), and then si0 = x(t), so
      // y(t) = x(t) + x(t-1).
      for (std::size_t j = 0; j + 1 < len; ++j)
        si[j] = feedback ? si[j + 1] - a[j + 1] * yv + b[j + 1] * xv : si[j + 1] + b[j + 1] * xv;
      si[len - 1] = feedback ? b[len] * xv - a[len] * yv : b[len] * xv;
    }
    y[std::size_t(t) * stride] = m_type(yv);
  }
}

// filter(b, a, x, si, dim) and its final state.
static Mat filter_of(const Mat& b, const Mat& a, const Mat& x, const Mat* si, const Mat* dim, Mat* zf) {
  vec bv = values_of(b), av = values_of(a);
  // a(1) is the divisor for every coefficient, so a zero there is an error.
  if (av.empty() || av[0] == 0) rt_error("filter: the first element of A must be nonzero");
  std::size_t len = std::max(av.size(), bv.size());
  bool feedback = av.size() > 1;
  double norm = av[0];
  // For example, a=[2 1] and b=[4] become a=[1 0.5] and b=[2].
  if (norm != 1) {
    for (double& e : av) e /= norm;
    for (double& e : bv) e /= norm;
  }
  av.resize(len, 0.0);
  bv.resize(len, 0.0);
  // feedback was taken before padding. Without it, a keeps only a(1), and filter_line skips the a
  // terms.
  if (!feedback) av.resize(1);
  // The default dimension is 2 only for a row x.
  int d = x.rows() != 1 ? 1 : 2;
  if (dim) {
    double v = scalar_of(*dim, "filter");
    if (!(v >= 1) || v != std::floor(v)) rt_error("filter: DIM must be a valid dimension");
    d = int(v);
  }
  // A dimension above 2 gives n=1: each element is its own line and passes through b(1) alone.
  int n = d == 1 ? x.rows() : d == 2 ? x.cols() : 1;
  int lines = n ? int(x.numel()) / n : 0;
  // An empty x still counts lines by its other extent, so zf gets the right number of columns. For
  // example, x of size 0x3 with d=1 gives 3 lines.
  if (d == 1 && !x.numel()) lines = x.cols();
  if (d == 2 && !x.numel()) lines = x.rows();
  std::size_t stride = d == 2 ? std::size_t(x.rows()) : 1;
  int state = int(len) - 1;
  vec s(std::size_t(state) * lines, 0.0);
  if (si && !si->isempty()) {
    // For vector x and vector si, only the length is checked. Otherwise si must be state x lines,
    // with one column for each line.
    bool fits = is_vector(*si) && is_vector(x) ? int(si->numel()) == state
                                               : si->rows() == state && si->cols() == lines;
    if (!fits)
      rt_error("filter: first dimension of SI must be of length max (length (a), length (b)) - 1");
    s = values_of(*si);
  }
  Mat y = real_mat(x.rows(), x.cols());
  for (int t = 0; t < lines; ++t) {
    std::size_t start = d == 1 ? std::size_t(t) * x.rows() : std::size_t(t);
    filter_line(bv, av, x.re() + start, y.re_w() + start, n, stride, s.data() + std::size_t(t) * state);
  }
  if (zf) {
    *zf = real_mat(state, lines);
    for (std::size_t k = 0; k < s.size(); ++k) zf->re_w()[k] = m_type(s[k]);
  }
  return y;
}

static void deconv_of(const Mat& y, const Mat& a, Mat& b, Mat* r) {
  if (!is_vector(y) || !is_vector(a) || y.isempty() || a.isempty()) rt_error("deconv: Y and A must be vectors");
  int la = int(a.numel()), ly = int(y.numel());
  Mat a1 = a;
  // a is turned to lie like y, so that the filter's input below is shaped like y.
  if ((y.rows() == 1 && a.cols() == 1 && a.rows() > 1) || (y.cols() == 1 && a.rows() == 1 && a.cols() > 1))
    a1 = transpose(a);
  Mat rest;
  if (ly > la) {
    // The quotient is the impulse response of y/a over ly-la+1 points. For y=[1 3 2] and a=[1 1],
    // x=[1 0] gives b=[1 2], and the final state is [0 0].
    Mat x = real_mat(y.rows() - a1.rows() + 1, y.cols() - a1.cols() + 1);
    x.re_w()[0] = 1;
    b = filter_of(y, a1, x, nullptr, nullptr, &rest);
  } else if (ly == la) {
    b = filter_of(y, a1, Mat(m_type(1)), nullptr, nullptr, &rest);
  } else {
    // When y is shorter than a, the quotient is 0 and the remainder is y.
    b = Mat(m_type(0));
    if (r) *r = y;
    return;
  }
  if (!r) return;
  double a0 = double(a1.re()[0]);
  Mat out = real_mat(y.rows(), y.cols());
  // filter_of divided the state by a(1), so multiplying by a0 restores it. The first la-1 state
  // values fill the last la-1 places of r.
  for (int k = 0; k < la - 1; ++k) out.re_w()[ly - la + 1 + k] = m_type(double(rest.re()[k]) * a0);
  *r = out;
}

}  // namespace zl

// dense turns sparse operands into full ones before the work.
Mat conv(const Mat& a, const Mat& b) { return zl::conv_of(zl::dense(a), zl::dense(b), nullptr); }
Mat conv(const Mat& a, const Mat& b, const Mat& shape) { return zl::conv_of(zl::dense(a), zl::dense(b), &shape); }
Mat conv2(const Mat& a, const Mat& b) { return zl::conv2_of(zl::dense(a), zl::dense(b), zl::FULL); }
// conv2(a, b, shape), or conv2(v1, v2, m): m by the outer product of v1
// (down the columns) and v2 (along the rows), as M computes it.
Mat conv2(const Mat& a, const Mat& b, const Mat& c) {
  // A string third argument is a shape. Otherwise the call is the separable form with a full
  // result.
  if (c.isstr()) return zl::conv2_of(a, b, zl::shape_arg(c, "conv2"));
  return conv2(a, b, c, TM("full"));
}
Mat conv2(const Mat& v1, const Mat& v2, const Mat& m, const Mat& shape) {
  if (!zl::is_vector(v1) || !zl::is_vector(v2)) zl::rt_error("Invalid call to conv2");
  zl::shape_t s = zl::shape_arg(shape, "conv2");
  Mat column = reshape(v1, Mat(m_type(v1.numel())), Mat(m_type(1)));
  Mat row = reshape(v2, Mat(m_type(1)), Mat(m_type(v2.numel())));
  // m is the first operand, so SAME keeps m's size.
  return zl::conv2_of(m, mtimes(column, row), s);
}
Mat deconv(const Mat& y, const Mat& a) {
  Mat b;
  zl::deconv_of(zl::dense(y), zl::dense(a), b, nullptr);
  return b;
}
void deconv(const Mat& y, const Mat& a, i_o_t, Mat& b, Mat& r) { zl::deconv_of(y, a, b, &r); }
Mat filter(const Mat& b, const Mat& a, const Mat& x) {
  return zl::filter_of(zl::dense(b), zl::dense(a), zl::dense(x), nullptr, nullptr, nullptr);
}
Mat filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si) {
  return zl::filter_of(b, a, x, &si, nullptr, nullptr);
}
Mat filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, const Mat& dim) {
  return zl::filter_of(b, a, x, &si, &dim, nullptr);
}
void filter(const Mat& b, const Mat& a, const Mat& x, i_o_t, Mat& y, Mat& zf) {
  y = zl::filter_of(b, a, x, nullptr, nullptr, &zf);
}
void filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, i_o_t, Mat& y, Mat& zf) {
  y = zl::filter_of(b, a, x, &si, nullptr, &zf);
}
void filter(const Mat& b, const Mat& a, const Mat& x, const Mat& si, const Mat& dim, i_o_t, Mat& y, Mat& zf) {
  y = zl::filter_of(b, a, x, &si, &dim, &zf);
}
// filter2(b, x, shape): x correlated with b, the central part by default.
Mat filter2(const Mat& b, const Mat& x) { return filter2(b, x, TM("same")); }
Mat filter2(const Mat& b, const Mat& x, const Mat& shape) {
  if (zl::held_sparse(b) || zl::held_sparse(x)) return filter2(zl::dense(b), zl::dense(x), shape);
  // Rotating b by 180 degrees flips it both ways, turning conv2's convolution into correlation.
  Mat flipped = rot90(b, Mat(m_type(2)));
  return zl::conv2_of(x, flipped, zl::shape_arg(shape, "filter2"));
}
