// Constructors: random values, spaced vectors, tiling, reshaping, diagonals, grids, concatenation.
#include <algorithm>
#include <cmath>
#include <random>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// One generator for rand, randn, randi and randperm, seeded the same on every
// run so that a program's output can be compared from run to run.
static const unsigned long long default_seed = 42;
// The engine is built on the first call and every later call returns the same one, so rand, randn,
// randi, randperm and rng all draw from and reseed one shared sequence.
static std::mt19937_64& generator() {
  static ZV_PER_THREAD std::mt19937_64 g(default_seed);
  return g;
}

// rand('seed', x), rand('state', x) and rand('twister', x) restart the generator.
static bool reseeded(const Mat& kind, const Mat& value) {
  // Any text kind restarts the generator, because the kind's text itself is never compared. An
  // empty value restarts at default_seed, which is how rand('seed') with one argument gets there.
  // Otherwise the first element is truncated to an integer seed.
  if (!kind.isstr()) return false;
  generator().seed(value.isempty() ? default_seed : (unsigned long long)(value.re()[0]));
  return true;
}

// uniform_int_distribution includes both ends, so randi([3 5]) draws from 3, 4 and 5. The bounds
// are truncated to long long after integer_range has checked that they are whole.
static Mat integers(double lo, double hi, int rows, int cols) {
  if (hi < lo) rt_error("randi: require IMIN <= IMAX");
  Mat x = real_mat(rows, cols);
  std::uniform_int_distribution<long long> d((long long)lo, (long long)hi);
  for (std::size_t k = 0; k < x.numel(); ++k) x.re_w()[k] = m_type(d(generator()));
  return x;
}

// A two-element IMAX gives [lo hi] as written; a scalar gives lo = 1. For example, randi(6) gives
// 1..6 and randi([-2 2]) gives -2..2. Only hi is checked against 1 here; the order of lo and hi is
// checked in integers.
static void integer_range(const Mat& imax, double& lo, double& hi) {
  lo = imax.numel() >= 2 ? imax.re()[0] : 1;
  hi = imax.numel() >= 2 ? imax.re()[1] : scalar_of(imax, "randi");
  if (lo != std::floor(lo) || hi != std::floor(hi) || hi < 1)
    rt_error("randi: require IMAX >= 1");
}

// Both distributions are built, but only the chosen one is drawn from. Elements are filled in
// column order, one draw each, so a given seed always gives the same matrix for the same size.
static Mat random_fill(int rows, int cols, bool normal) {
  Mat x = real_mat(rows, cols);
  m_type* d = x.re_w();
  std::uniform_real_distribution<double> u(0.0, 1.0);
  std::normal_distribution<double> nd(0.0, 1.0);
  for (std::size_t k = 0; k < x.numel(); ++k) d[k] = m_type(normal ? nd(generator()) : u(generator()));
  return x;
}

// The elements of a size vector from place k on, each a number of a cell:
// rand([2 3 4]) takes the form rand(2, 3, {4}).
static Cell elements_cell(const Mat& n, std::size_t k) {
  // For n = [2 3 4] and k = 2 the cell is 1x1 and holds 4.
  Cell c;
  c.alloc(1, int(n.numel() - k));
  for (std::size_t j = k; j < n.numel(); ++j) c.re_w()[j - k] = Mat(n.re()[j]);
  return c;
}

// The size arguments n, [r c] or (r, c) of the constructors.
static void size_args(const Mat& n, int& r, int& c, const char* who) {
  // Only the first two elements of a longer vector are read here; callers pass longer vectors to
  // elements_cell first. A scalar gives a square: rand(3) is 3x3.
  if (n.numel() >= 2) {
    r = count_of(n.re()[0], who);
    c = count_of(n.re()[1], who);
  } else {
    r = c = count_of(n, who);
  }
}

// Tiles x m times down and n times across.
template <class T> static M<T> tile(const M<T>& x, int m, int n) {
  // Indices are column-major. For a 2x3 x with m = n = 2, out is 4x6. Element (1,2) of block (1,1)
  // goes to column 1*3+2 = 5 and row 1*2+1 = 3, which is linear index 5*4+3 = 23. Of x's flags,
  // only F_ELEM is carried to out.
  M<T> out;
  out.alloc(x.rows() * m, x.cols() * n, x.isc());
  for (int bj = 0; bj < n; ++bj)
    for (int bi = 0; bi < m; ++bi)
      for (int j = 0; j < x.cols(); ++j)
        for (int i = 0; i < x.rows(); ++i) {
          std::size_t from = std::size_t(j) * x.rows() + i;
          std::size_t to = std::size_t(bj * x.cols() + j) * out.rows() + bi * x.rows() + i;
          out.re_w()[to] = x.re()[from];
          if (x.isc()) out.im_w()[to] = x.im()[from];
        }
  out.fl_ |= x.fl_ & zl::F_ELEM;
  return out;
}

// reshape keeps the elements in column order; [] for one size takes what is left.
template <class T> static M<T> reshaped(const M<T>& x, const std::vector<Mat>& sizes) {
  // A sparse x is made dense, reshaped, and turned back into sparse, so the sparse path shares
  // every check below.
  if constexpr (std::is_arithmetic<T>::value)
    if (zl::held_sparse(x)) return zl::boxed(zl::to_sparse(reshaped(zl::dense(x), sizes)));
  std::size_t n = x.numel();
  std::vector<double> d;
  // unknown holds the position of the [] size, or -1 if there is none; known is the product of the
  // sizes given.
  int unknown = -1;
  double known = 1;
  for (const Mat& s : sizes) {
    if (s.isempty()) {
      if (unknown >= 0) rt_error("reshape: only a single dimension can be unknown");
      unknown = int(d.size());
      d.push_back(0);
      continue;
    }
    d.push_back(double(s.re()[0]));
    known *= d.back();
  }
  if (unknown >= 0) {
    // For 12 elements and sizes (3, []), known is 3 and the [] becomes 4. If a given size is 0,
    // the [] becomes 0 and the total check below decides.
    d[unknown] = known == 0 ? 0 : double(n) / known;
    if (d[unknown] != std::floor(d[unknown]))
      rt_error("reshape: SIZE is not divisible by the product of known dimensions (= " +
               std::to_string(long(known)) + ")");
  }
  // This check also covers calls with no [], such as 12 elements reshaped to 5x2, which are
  // rejected.
  double total = 1;
  std::vector<int> e;
  for (double v : d) total *= v, e.push_back(int(v));
  if (total != double(n)) rt_error("reshape: can't reshape " + dims(x) + " array to " + dims(e) + " array");
  // The copy keeps the element order; only the dimensions change.
  M<T> out = x;
  out.set_dims(e);
  return out;
}

// The sizes of reshape(x, [r c ...]).
static std::vector<Mat> size_elements(const Mat& d) {
  if (d.numel() < 2) rt_error("reshape: SIZE must have 2 or more dimensions");
  std::vector<Mat> out;
  for (std::size_t k = 0; k < d.numel(); ++k) out.push_back(Mat(d.re()[k]));
  return out;
}

// The sizes of reshape(x, r, c, more...).
static std::vector<Mat> size_arguments(const Mat& r, const Mat& c, const Cell* more) {
  std::vector<Mat> out{r, c};
  if (more)
    for (std::size_t k = 0; k < more->numel(); ++k) out.push_back(more->re()[k]);
  return out;
}

// The elements of a vector on diagonal k of a square matrix.
static Mat vector_to_diag(const Mat& v, int k) {
  // The square's side is the vector length plus |k|. With 3 elements and k = 1 it is 4x4, holding
  // (0,1), (1,2) and (2,3). A negative k moves the elements down the rows instead of across the
  // columns.
  int n = int(v.numel()), size = n + std::abs(k);
  Mat out = Mat(v.isc() ? 1 : 0, size, size);
  for (int t = 0; t < n; ++t) {
    int i = k >= 0 ? t : t - k, j = k >= 0 ? t + k : t;
    std::size_t to = std::size_t(j) * size + i;
    out.re_w()[to] = v.re()[t];
    if (v.isc()) out.im_w()[to] = v.im()[t];
  }
  return out;
}

static Mat diag_of_matrix(const Mat& a, int k) {
  std::vector<std::size_t> pos;
  // The walk starts at row -k for a negative k, or at column k otherwise, and steps down and right
  // until it leaves the matrix. For a 3x4 matrix with k = 1 it reads (0,1), (1,2), (2,3). A k past
  // the edge gives a 0x1 result.
  for (int i = k >= 0 ? 0 : -k, j = k >= 0 ? k : 0; i < a.rows() && j < a.cols(); ++i, ++j)
    pos.push_back(std::size_t(j) * a.rows() + i);
  Mat out = Mat(a.isc() ? 1 : 0, int(pos.size()), 1);
  for (std::size_t t = 0; t < pos.size(); ++t) {
    out.re_w()[t] = a.re()[pos[t]];
    if (a.isc()) out.im_w()[t] = a.im()[pos[t]];
  }
  return out;
}

// Magic squares as M builds them: the odd order by its siamese walk, the
// doubly even order by flipping the diagonal blocks, the singly even order from
// four magic squares of half the order with columns exchanged.
static void magic_odd(std::vector<double>& a, int n) {
  // Value k+1 is placed at a column and row that advance by one per step, shifted once after every
  // n placements. The double modulo keeps the indices non-negative. For n = 3, k = 0 lands at
  // (0,1) and k = 1 at (2,2), as in [8 1 6; 3 5 7; 4 9 2].
  for (int k = 0; k < n * n; ++k) {
    int shift = k / n;
    int c = ((k + 1 - shift + (n - 3) / 2) % n + n) % n;
    int r = ((n * n - k + 2 * shift) % n + n) % n;
    a[std::size_t(c) * n + r] = k + 1;
  }
}

static void magic_doubly_even(std::vector<double>& a, int n) {
  // v counts the entries along the rows from 1. Where the row and column are both marked (index
  // mod 4 equal to 0 or 3), or both unmarked, v becomes n*n+1-v. For n = 4, entry (0,0) becomes
  // 16.
  auto marked = [](int t) { return t % 4 == 0 || t % 4 == 3; };
  for (int i = 0; i < n; ++i)
    for (int j = 0; j < n; ++j) {
      double v = double(i) * n + j + 1;
      a[std::size_t(j) * n + i] = marked(i) == marked(j) ? n * n + 1 - v : v;
    }
}

// This exchanges row i of the top half with the same row of the bottom half, in column j only.
static void swap_rows_in_column(std::vector<double>& a, int n, int m, int i, int j) {
  std::swap(a[std::size_t(j) * n + i], a[std::size_t(j) * n + i + m]);
}

// m is odd, so magic_odd fills h. The blocks are placed as: top-left h, top-right h+2m²,
// bottom-left h+3m², bottom-right h+m². For n = 6 (m = 3, k = 1) the column loops do nothing.
// Column 0 then swaps rows 0 and 2, and (1,1) swaps, so column 0 reads 35, 3, 31 and entry (1,1)
// holds 32.
static void magic_singly_even(std::vector<double>& a, int n) {
  int m = n / 2, k = (m - 1) / 2;
  std::vector<double> h(std::size_t(m) * m);
  magic_odd(h, m);
  double add[2][2] = {{0, 2.0 * m * m}, {3.0 * m * m, 1.0 * m * m}};
  for (int bi = 0; bi < 2; ++bi)
    for (int bj = 0; bj < 2; ++bj)
      for (int i = 0; i < m; ++i)
        for (int j = 0; j < m; ++j)
          a[std::size_t(bj * m + j) * n + bi * m + i] = h[std::size_t(j) * m + i] + add[bi][bj];
  // The columns 1 to k-1 have their halves exchanged in full.
  for (int j = 1; j < k; ++j)
    for (int i = 0; i < m; ++i) swap_rows_in_column(a, n, m, i, j);
  // The last k-1 columns are exchanged only when k > 1, that is from n = 10 up.
  for (int j = n - k + 1; j < n && k > 1; ++j)
    for (int i = 0; i < m; ++i) swap_rows_in_column(a, n, m, i, j);
  for (int i = 0; i < m; ++i)
    if (i != k) swap_rows_in_column(a, n, m, i, 0);
  swap_rows_in_column(a, n, m, k, k);
}

// Row i of out from x1 to x2, built from both ends toward the middle, so that
// both ends are exact and the values are symmetric about the centre.
static void spaced_row(Mat& out, int i, double x1, double x2) {
  // For x1 = 0, x2 = 1 and m = 5, delta is 0.25. The loop sets 0.25 and 0.75, and the odd middle
  // gets 0.5. With m = 1 the second store overwrites the first, so the single value is x2.
  int m = out.cols(), r = out.rows();
  m_type* d = out.re_w();
  auto at = [&](int k) -> m_type& { return d[std::size_t(k) * r + i]; };
  double delta = m > 1 ? (x2 - x1) / (m - 1) : 0;
  at(0) = x1;
  at(m - 1) = x2;
  for (int k = 1; k < m / 2; ++k) {
    at(k) = x1 + k * delta;
    at(m - 1 - k) = x2 - k * delta;
  }
  if (m % 2 == 1 && m > 1) at(m / 2) = x1 == -x2 ? 0 : (x1 + x2) / 2;
}

static Mat concat(const std::vector<Mat>& parts, bool vertical) {
  // A vertical join puts each part on its own row of the builder; a horizontal join puts all parts
  // on one row. The actual joining happens in the Mat constructor.
  mbuild_t b;
  if (vertical)
    for (const Mat& p : parts) b.rows.push_back({p});
  else
    b.rows.push_back(parts);
  return Mat(b);
}

}  // namespace zl

using zl::count_of;
using zl::real_mat;

Mat rand_() { return zl::random_fill(1, 1, false); }
Mat rand_(const Mat& n) {
  // The single argument is passed to reseeded with an empty value, so rand('seed') restarts at
  // default_seed.
  if (zl::reseeded(n, Mat())) return Mat(zl::nop_t());
  // rand([2 3 4]) is read as rand(2, 3, {4}).
  if (n.numel() > 2) return rand_(n.re()[0], n.re()[1], zl::elements_cell(n, 2));
  int r, c;
  zl::size_args(n, r, c, "rand");
  return zl::random_fill(r, c, false);
}
Mat rand_(const Mat& r, const Mat& c) {
  if (zl::reseeded(r, c)) return Mat(zl::nop_t());
  return zl::random_fill(count_of(r, "rand"), count_of(c, "rand"), false);
}
// rand(2, 3, 4): the elements in order, then the extents.
Mat rand_(const Mat& r, const Mat& c, const Cell& more) {
  // The draws are made on a matrix with d[0] rows and then given the full dimensions, so the
  // elements follow the N-d column order.
  std::vector<int> d = zl::size_list(r, c, more, "rand");
  Mat x = zl::random_fill(d[0], zl::trailing_count(d), false);
  x.set_dims(d);
  return x;
}
Mat randn() { return zl::random_fill(1, 1, true); }
Mat randn(const Mat& n) {
  if (zl::reseeded(n, Mat())) return Mat(zl::nop_t());
  if (n.numel() > 2) return randn(n.re()[0], n.re()[1], zl::elements_cell(n, 2));
  int r, c;
  zl::size_args(n, r, c, "randn");
  return zl::random_fill(r, c, true);
}
Mat randn(const Mat& r, const Mat& c) {
  if (zl::reseeded(r, c)) return Mat(zl::nop_t());
  return zl::random_fill(count_of(r, "randn"), count_of(c, "randn"), true);
}

Mat randn(const Mat& r, const Mat& c, const Cell& more) {
  std::vector<int> d = zl::size_list(r, c, more, "randn");
  Mat x = zl::random_fill(d[0], zl::trailing_count(d), true);
  x.set_dims(d);
  return x;
}

// With no size given, the result is 1x1.
Mat randi(const Mat& imax) { return randi(imax, Mat(1.0), Mat(1.0)); }
Mat randi(const Mat& imax, const Mat& n) {
  int r, c;
  zl::size_args(n, r, c, "randi");
  return randi(imax, Mat(double(r)), Mat(double(c)));
}
Mat randi(const Mat& imax, const Mat& r, const Mat& c) {
  double lo, hi;
  zl::integer_range(imax, lo, hi);
  return zl::integers(lo, hi, count_of(r, "randi"), count_of(c, "randi"));
}

// A random order of 1..n (a shuffle of the generator's numbers).
Mat randperm(const Mat& n) { return randperm(n, n); }
// randperm(n, k): the first k of a random order of 1..n.
Mat randperm(const Mat& n, const Mat& k) {
  // The whole of 1..n is shuffled with the shared engine and then cut to k. For example,
  // randperm(5, 2) keeps the first two of a shuffled 1..5.
  int m = count_of(n, "randperm"), take = count_of(k, "randperm");
  if (take > m) zl::rt_error("randperm: M must be less than or equal to N");
  std::vector<double> v(m);
  for (int t = 0; t < m; ++t) v[t] = t + 1;
  std::shuffle(v.begin(), v.end(), zl::generator());
  v.resize(take);
  return zl::row_of(v);
}

void rng(const Mat& seed) {
  // "shuffle" seeds from std::random_device, so later draws differ from run to run. Any other text
  // returns to default_seed, and a number is truncated to the seed.
  if (seed.isstr() && zl::text_of(seed) == "shuffle") {
    zl::generator().seed(std::random_device{}());
    return;
  }
  zl::generator().seed(seed.isstr() ? zl::default_seed : (unsigned long long)(zl::scalar_of(seed, "rng")));
}

Mat linspace(const Mat& a, const Mat& b) { return linspace(a, b, Mat(100.0)); }

Mat linspace(const Mat& a, const Mat& b, const Mat& n) {
  if (zl::held_sparse(a) || zl::held_sparse(b)) return linspace(zl::dense(a), zl::dense(b), n);
  // The count is floored. The number of rows is the longer of START and END, and a scalar end is
  // used in every row: linspace([0;10], [1;20], 3) is 2x3.
  int m = int(std::floor(zl::scalar_of(n, "linspace")));
  if (a.isempty() || b.isempty()) zl::rt_error("linspace: START, END must be scalars or vectors");
  int rows = int(std::max(a.numel(), b.numel()));
  if ((a.numel() != 1 && int(a.numel()) != rows) || (b.numel() != 1 && int(b.numel()) != rows))
    zl::rt_error("linspace: vectors START and END must be the same length");
  // At least one column is allocated so that spaced_row always has a slot. A count below 1 instead
  // returns rows x 0.
  Mat out = real_mat(rows, std::max(m, 1));
  for (int i = 0; i < rows; ++i)
    zl::spaced_row(out, i, a.re()[a.numel() == 1 ? 0 : i], b.re()[b.numel() == 1 ? 0 : i]);
  return m < 1 ? real_mat(rows, 0) : out;
}

Mat logspace(const Mat& a, const Mat& b) { return logspace(a, b, Mat(50.0)); }
// An upper limit of pi means pi itself, not 10^pi, as in M.
Mat logspace(const Mat& a, const Mat& b, const Mat& n) {
  if (a.numel() != 1 || b.numel() != 1 || n.numel() != 1)
    zl::rt_error("logspace: arguments A, B, and N must be scalars");
  // Only an END exactly equal to M_PI is replaced, by log10(pi), so the last value is
  // 10^log10(pi).
  Mat top = double(b.re()[0]) == M_PI ? log10(b) : b;
  return power(Mat(10.0), linspace(a, top, fix(n)));
}

// blkdiag(A, B, ...): the matrices along the diagonal of a zero matrix.
Mat blkdiag(const Cell& args) {
  std::vector<Mat> parts = zl::elements_of(args);
  if (parts.empty()) zl::rt_error("Invalid call to blkdiag");
  bool sparse = false;
  // If any part is sparse, every part is made dense, the block matrix is built, and the result is
  // made sparse again.
  for (Mat& p : parts)
    if (zl::held_sparse(p)) p = zl::dense(p), sparse = true;
  if (sparse) return zl::resparse(blkdiag(zl::cell_of(1, int(parts.size()), parts)));
  int rows = 0, cols = 0;
  bool complex = false;
  for (const Mat& a : parts) {
    if (a.box_ || a.isstr()) zl::rt_error("blkdiag: all arguments must be numeric matrices");
    rows += a.rows();
    cols += a.cols();
    complex = complex || a.isc();
  }
  Mat out(complex ? 1 : 0, rows, cols);
  int r0 = 0, c0 = 0;
  for (const Mat& a : parts) {
    for (int j = 0; j < a.cols(); ++j)
      for (int i = 0; i < a.rows(); ++i) {
        // r0 and c0 are where the current block starts. A 2x2 A followed by a 1x3 B gives a 3x5
        // result, with B starting at (2,2).
        std::size_t from = std::size_t(j) * a.rows() + i, to = std::size_t(c0 + j) * rows + r0 + i;
        out.re_w()[to] = a.re()[from];
        if (a.isc()) out.im_w()[to] = a.im()[from];
      }
    r0 += a.rows();
    c0 += a.cols();
  }
  return out;
}

// repmat(x, m, n) and repmat(x, [m n]) tile a matrix; more counts, or an
// array of more than two dimensions, tile along every dimension.
template <class T> static M<T> repeated(const M<T>& x, const std::vector<int>& reps) {
  if constexpr (std::is_arithmetic<T>::value)
    if (zl::held_sparse(x)) return zl::boxed(zl::to_sparse(repeated(zl::dense(x), reps)));
  // Only two counts on a matrix without nd_ take the plain tile path; all other cases go through
  // tile_dims.
  if (reps.size() == 2 && !x.nd_) return zl::tile(x, reps[0], reps[1]);
  return zl::tile_dims(x, reps);
}
template <class T> static std::vector<int> counts(const Mat& m, const Mat* n, const Cell* more) {
  // With one count argument, it is read as a whole size vector: repmat(x, [2 3]). Otherwise each
  // argument is one count.
  if (!n) return zl::size_vector(m, "repmat");
  std::vector<int> reps{count_of(m, "repmat"), count_of(*n, "repmat")};
  if (more)
    for (std::size_t k = 0; k < more->numel(); ++k) reps.push_back(count_of(more->re()[k], "repmat"));
  return reps;
}
Mat repmat(const Mat& x, const Mat& m) { return repeated(x, counts<m_type>(m, nullptr, nullptr)); }
Mat repmat(const Mat& x, const Mat& m, const Mat& n) { return repeated(x, counts<m_type>(m, &n, nullptr)); }
Mat repmat(const Mat& x, const Mat& m, const Mat& n, const Cell& more) {
  return repeated(x, counts<m_type>(m, &n, &more));
}
Cell repmat(const Cell& x, const Mat& m) { return repeated(x, counts<Mat>(m, nullptr, nullptr)); }
Cell repmat(const Cell& x, const Mat& m, const Mat& n) { return repeated(x, counts<Mat>(m, &n, nullptr)); }
Cell repmat(const Cell& x, const Mat& m, const Mat& n, const Cell& more) {
  return repeated(x, counts<Mat>(m, &n, &more));
}

Mat reshape(const Mat& x, const Mat& d) { return zl::reshaped(x, zl::size_elements(d)); }
Mat reshape(const Mat& x, const Mat& r, const Mat& c) { return zl::reshaped(x, zl::size_arguments(r, c, nullptr)); }
Mat reshape(const Mat& x, const Mat& r, const Mat& c, const Cell& more) {
  return zl::reshaped(x, zl::size_arguments(r, c, &more));
}
Cell reshape(const Cell& x, const Mat& d) { return zl::reshaped(x, zl::size_elements(d)); }
Cell reshape(const Cell& x, const Mat& r, const Mat& c) { return zl::reshaped(x, zl::size_arguments(r, c, nullptr)); }
Cell reshape(const Cell& x, const Mat& r, const Mat& c, const Cell& more) {
  return zl::reshaped(x, zl::size_arguments(r, c, &more));
}

Mat diag(const Mat& x) { return diag(x, Mat(0.0)); }
Mat diag(const Mat& x, const Mat& k) {
  if (zl::held_sparse(x)) return sparse(diag(zl::dense(x), k));
  int off = int(zl::scalar_of(k, "diag"));
  // A 0x0 input is returned unchanged. Any other vector, 1x1 included, is spread onto a diagonal:
  // diag(5, 1) is 2x2.
  if (x.rows() == 0 && x.cols() == 0) return x;
  if (x.rows() == 1 || x.cols() == 1) {
    Mat d = zl::vector_to_diag(x, off);
    if (off == 0) d.fl_ |= zl::F_DIAG;  // M keeps only the main diagonal as a diagonal matrix
    return d;
  }
  return zl::diag_of_matrix(x, off);
}

Mat magic(const Mat& n) {
  // The sign is checked before count_of. n = 0 leaves a empty, so the result is 0x0, and n = 1
  // goes through magic_odd and gives [1].
  if (zl::scalar_of(n, "magic") < 0) zl::rt_error("magic: N must be non-negative");
  int m = count_of(n, "magic");
  std::vector<double> a(std::size_t(m) * m);
  if (m == 2) a = {4, 1, 3, 2};
  else if (m % 2 == 1) zl::magic_odd(a, m);
  else if (m % 4 == 0) zl::magic_doubly_even(a, m);
  else if (m > 0) zl::magic_singly_even(a, m);
  // a is laid out in column order, so reshaping it to m x m gives the square.
  return reshape(zl::col_of(a), Mat(double(m)), Mat(double(m)));
}

Mat meshgrid(const Mat& x) { return meshgrid(x, x); }
Mat meshgrid(const Mat& x, const Mat& y) {
  Mat X, Y;
  // Called with a single output, meshgrid returns only X.
  meshgrid(x, y, i_o, X, Y);
  return X;
}
void meshgrid(const Mat& x, i_o_t, Mat& X, Mat& Y) { meshgrid(x, x, i_o, X, Y); }
void meshgrid(const Mat& x, const Mat& y, i_o_t, Mat& X, Mat& Y) {
  if (zl::held_sparse(x) || zl::held_sparse(y)) return meshgrid(zl::dense(x), zl::dense(y), i_o, X, Y);
  // x becomes a row and y a column. For x = 1:3 and y = 1:2, both X and Y are 2x3.
  Mat xr = reshape(x, Mat(1.0), Mat(double(x.numel())));
  Mat yc = reshape(y, Mat(double(y.numel())), Mat(1.0));
  X = zl::tile(xr, int(y.numel()), 1);
  Y = zl::tile(yc, 1, int(x.numel()));
}

Mat cat(const Mat& dim) {
  // Only the dimension is checked as a scalar; with nothing to join, cat returns the same value as
  // horzcat().
  zl::scalar_of(dim, "cat");
  return Mat(zl::nop_t());
}
Mat cat(const Mat& dim, const Cell& args) {
  double d = zl::scalar_of(dim, "cat");
  // DIM must be a positive integer. DIM above 2, or any part with nd_, goes through cat_dims.
  if (d < 1 || d != std::floor(d)) zl::rt_error("cat: DIM must be a valid dimension");
  std::vector<Mat> parts = zl::elements_of(args);
  bool beyond = d > 2;
  for (const Mat& p : parts) beyond = beyond || p.nd_;
  if (beyond) return zl::cat_dims(parts, int(d));
  const Mat* first = nullptr;
  for (const Mat& p : parts) {
    // 0x0 parts are skipped in the check. The first non-empty part is the reference, and DIM 1
    // compares column counts while DIM 2 compares row counts.
    if (p.rows() == 0 && p.cols() == 0) continue;
    if (first && (d == 1 ? p.cols() != first->cols() : p.rows() != first->rows()))
      zl::rt_error("cat: dimension mismatch");
    if (!first) first = &p;
  }
  return zl::concat(parts, d == 1);
}
Mat horzcat() { return Mat(zl::nop_t()); }
Mat horzcat(const Cell& args) { return zl::concat(zl::elements_of(args), false); }
Mat vertcat() { return Mat(zl::nop_t()); }
Mat vertcat(const Cell& args) { return zl::concat(zl::elements_of(args), true); }

// cell() with no arguments is 0x0.
Cell cell() { return cells(0.0, 0.0); }
Cell cell(const Mat& n) {
  if (n.numel() > 2) return cell(n.re()[0], n.re()[1], zl::elements_cell(n, 2));
  int r, c;
  zl::size_args(n, r, c, "cell");
  return cells(r, c);
}
Cell cell(const Mat& r, const Mat& c) { return cells(count_of(r, "cell"), count_of(c, "cell")); }
Cell cell(const Mat& r, const Mat& c, const Cell& more) {
  Cell x;
  x.alloc_dims(zl::size_list(r, c, more, "cell"));
  return x;
}

Mat complex(const Mat& re) { return complex(re, Mat(0.0)); }
Mat complex(const Mat& re, const Mat& im) {
  if (zl::held_sparse(re) || zl::held_sparse(im)) return complex(zl::dense(re), zl::dense(im));
  // Both inputs must be real. broadcast gives the output size, and at_b reads each input at (i,j)
  // under that broadcast: complex([1 2], 3) gives 1+3i and 2+3i. The output is always built with
  // its imaginary part.
  if (re.isc() || im.isc()) zl::rt_error("complex: invalid conversion");
  int rows, cols;
  zl::broadcast("complex", re, im, rows, cols);
  Mat out(1, rows, cols);
  for (int j = 0; j < cols; ++j)
    for (int i = 0; i < rows; ++i) {
      std::size_t k = std::size_t(j) * rows + i;
      out.re_w()[k] = zl::at_b(re, i, j);
      out.im_w()[k] = zl::at_b(im, i, j);
    }
  return out;
}
