// Counting into bins: histc, hist and accumarray (summing values by subscript).
#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "fns/util.h"

namespace zl {

// The lines of a rows x cols matrix along dim: `count` lines of n elements,
// line t starting at start(t), its elements stride apart.
struct along_t {
  // n is the length of each line and count the number of lines; stride is the step between
  // neighbouring elements of a line and jump the step between the starts of neighbouring lines,
  // both in column-major element offsets.
  int n, count;
  std::size_t stride, jump;
  std::size_t start(int t) const { return std::size_t(t) * jump; }
};
static along_t along(int rows, int cols, int dim) {
  if (dim == 1) return {rows, cols, 1, std::size_t(rows)};
  if (dim == 2) return {cols, rows, std::size_t(rows), 1};
  return {1, rows * cols, 1, 1};
}

static void histc_of(const Mat& x, const Mat& edges, const Mat* dim, Mat& n, Mat* idx) {
  if (x.isc()) rt_error("histc: X argument must be real-valued, not complex");
  if (edges.isempty()) {
    warning(Cell(CL(TM("histc: empty EDGES specified\n"))));
    n = Mat(nop_t());
    if (idx) *idx = Mat(nop_t());
    return;
  }
  if (edges.isc()) rt_error("histc: EDGES must be real-valued, not complex");
  std::vector<double> e = values_of(edges);
  // The bin search below needs ascending edges, so unsorted edges are sorted after the warning.
  if (!std::is_sorted(e.begin(), e.end()) || e.front() > e.back()) {
    warning(Cell(CL(TM("histc: edge values not sorted on input"))));
    std::sort(e.begin(), e.end());
  }
  // Without DIM, a row vector is counted along its row and anything else down its columns.
  int d = x.rows() != 1 ? 1 : 2;
  if (dim) d = positive_dim(*dim, "histc: DIM must be an integer and a valid dimension");
  if (d > 2) rt_error("histc: DIM must be an integer and a valid dimension");
  int ne = int(e.size());
  // One count per edge: ne x cols along dim 1, rows x ne along dim 2.
  n = d == 1 ? real_mat(ne, x.cols()) : real_mat(x.rows(), ne);
  if (idx) *idx = real_mat(x.rows(), x.cols());
  along_t l = along(x.rows(), x.cols(), d);
  for (int t = 0; t < l.count; ++t)
    for (int k = 0; k < l.n; ++k) {
      std::size_t at = l.start(t) + std::size_t(k) * l.stride;
      double v = x.re()[at];
      // NaN fails both comparisons and is skipped, like a value outside the edges.
      if (!(v >= e.front() && v <= e.back())) continue;
      // upper_bound gives the number of edges <= v, which is already the 1-based bin.
      int bin = int(std::upper_bound(e.begin(), e.end(), v) - e.begin());  // 1-based: last edge <= v
      if (idx) idx->re_w()[at] = m_type(bin);
      // Along dim 1 the count sits in column t, row bin-1 of n; along dim 2 in row t, column
      // bin-1.
      std::size_t to = d == 1 ? std::size_t(t) * ne + (bin - 1) : std::size_t(bin - 1) * x.rows() + t;
      n.re_w()[to] += 1;
    }
}

static bool is_vector(const Mat& x) { return x.rows() == 1 || x.cols() == 1; }

// The bin centres of hist for nbins bins over [lo, hi].
static std::vector<double> centres(int nbins, double lo, double hi) {
  // Centre k is lo + (hi-lo)*(2k+1)/(2*nbins); with 10 bins over [0, 10] this gives 0.5, 1.5, ...,
  // 9.5.
  std::vector<double> x(nbins);
  for (int k = 0; k < nbins; ++k) {
    if (lo != hi) x[k] = ((hi - lo) * double(2 * k + 1) + 2.0 * nbins * lo) / (2.0 * nbins);
    else x[k] = double(k - (nbins - 1) / 2) + lo;
  }
  return x;
}

// [nn, xx] = hist(y, bins, norm): each column of y (a vector as one column)
// counted into the bins around the centres xx; a value on the midpoint of two
// centres counts in the lower bin.
static void hist_of(const Mat& y, const Mat* bins, const Mat* norm, Mat& nn, Mat* xx) {
  if (y.isc()) rt_error("hist: Y must be real-valued");
  bool vec_y = is_vector(y);
  // A vector y, row or column, is counted as one column of numel elements.
  int rows = vec_y ? int(y.numel()) : y.rows(), cols = vec_y ? 1 : y.cols();
  // lo and hi come from finite values only; NaN and infinities do not move the range.
  double lo = INFINITY, hi = -INFINITY;
  for (std::size_t k = 0; k < y.numel(); ++k)
    if (std::isfinite(double(y.re()[k]))) lo = std::min(lo, double(y.re()[k])), hi = std::max(hi, double(y.re()[k]));
  std::vector<double> x;
  bool equal_spacing = true;
  // No bins, or a text bins argument, means 10 bins.
  if (!bins || bins->isstr()) {
    x = centres(10, lo, hi);
  } else if (bins->isc()) {
    rt_error("hist: bin specification must be a numeric scalar or vector");
  } else if (bins->numel() == 1) {
    // A scalar bins is truncated, so 2.7 asks for 2 bins.
    int nb = int(std::trunc(double(bins->re()[0])));
    if (nb <= 0) rt_error("hist: number of bins NBINS must be positive");
    x = centres(nb, lo, hi);
  } else if (is_vector(*bins)) {
    x = values_of(*bins);
    // A vector marked F_RANGE is taken as equally spaced; otherwise every gap is compared exactly
    // with the first.
    equal_spacing = bins->fl_ & F_RANGE;
    if (!equal_spacing) {
      equal_spacing = true;
      for (std::size_t k = 1; k < x.size(); ++k)
        if (x[k] - x[k - 1] != x[1] - x[0]) equal_spacing = false;
    }
    if (!std::is_sorted(x.begin(), x.end())) {
      warning(Cell(CL(TM("hist: bin values X not sorted on input"))));
      std::sort(x.begin(), x.end());
    }
  } else {
    rt_error("hist: bin specification must be a scalar or vector");
  }
  std::vector<double> scale;
  if (norm) {
    if (norm->isstr() || norm->isc() || norm->isempty()) rt_error("hist: NORM must be a numeric constant > 0");
    for (std::size_t k = 0; k < norm->numel(); ++k)
      if (!(norm->re()[k] > 0)) rt_error("hist: NORM must be a numeric constant > 0");
    if (!is_vector(*norm) || (norm->numel() != 1 && int(norm->numel()) != cols))
      rt_error("hist: NORM must be scalar or vector of length 'columns (Y)'");
    scale = values_of(*norm);
  }
  int nb = int(x.size());
  // Bins split at the midpoints of neighbouring centres: centres [1 2 4] give cutoffs [1.5 3], so
  // nb bins have nb-1 cutoffs.
  std::vector<double> cutoff(nb > 0 ? nb - 1 : 0);
  for (int k = 0; k + 1 < nb; ++k) cutoff[k] = (x[k] + x[k + 1]) / 2;
  // The equal-spacing path of many bins places a value by division, as M does.
  bool by_division = nb >= 11 * (1 + !equal_spacing) && equal_spacing;
  // step is the centre spacing; it is read only on the division path, where nb is at least 11.
  double step = nb < 3 ? 1 : (x[nb - 1] - x[0]) / double(nb - 1);
  Mat freq = real_mat(nb, cols);
  for (int c = 0; c < cols; ++c) {
    double counted = 0;
    for (int r = 0; r < rows; ++r) {
      double v = y.re()[std::size_t(c) * rows + r];
      // NaN is neither binned nor counted towards the normalisation; infinities fall into the end
      // bins.
      if (std::isnan(v)) continue;
      ++counted;
      int bin;
      if (by_division) {
        // With 11 centres 0.5..10.5, cutoff[0] is 1 and step 1: v = 1 gives q = 0 (the lower bin),
        // v = 1.2 gives q = 1; q is clamped to [0, nb-1].
        double q = std::ceil((v - cutoff[0]) / step);
        bin = int(std::max(0.0, std::min(double(cutoff.size()), q)));
      } else {
        // lower_bound finds the first cutoff >= v, so a value on a cutoff goes to the lower bin:
        // with cutoffs [1.5 3], v = 1.5 gives bin 0 and v = 5 gives bin 2.
        bin = int(std::lower_bound(cutoff.begin(), cutoff.end(), v) - cutoff.begin());
      }
      freq.re_w()[std::size_t(c) * nb + bin] += 1;
    }
    if (norm) {
      double s = scale.size() == 1 ? scale[0] : scale[c];
      for (int k = 0; k < nb; ++k) {
        m_type& f = freq.re_w()[std::size_t(c) * nb + k];
        // Each count becomes count * s / counted, so a column of counts sums to its NORM value.
        f = m_type(double(f) * (s / counted));
      }
    }
  }
  // A vector y gets its counts and centres as rows, a matrix one column of counts per column with
  // the centres as a column.
  nn = vec_y ? transpose(freq) : freq;
  if (xx) *xx = vec_y ? row_of(x) : col_of(x);
}

// Sums of vals by subscript (a column of indices, or one column of
// subscripts per dimension) into a matrix of size sz, fillval where no
// subscript lands.
static Mat accum(const Mat& subs, const Mat& vals, const Mat* sz, const Mat* fill) {
  // Two columns and more than one row are (row, column) pairs; a 1x2 subs is two linear indices.
  bool pairs = subs.cols() == 2 && subs.rows() != 1;
  int count = pairs || subs.cols() == 1 ? subs.rows() : int(subs.numel());
  if (subs.cols() > 2 && subs.rows() != 1) rt_error("accumarray: dimensions mismatch");
  // A scalar vals is added at every subscript; otherwise there must be one value per subscript.
  if (vals.numel() > 1 && int(vals.numel()) != count) rt_error("accumarray: dimension mismatch");
  int rows = 0, cols = 1;
  // Checks every subscript and finds the extent of the output: the largest row and, for pairs, the
  // largest column.
  for (int k = 0; k < count; ++k) {
    double r = subs.re()[k], c = pairs ? double(subs.re()[std::size_t(count) + k]) : 1;
    if (!(r >= 1 && r == std::floor(r)) || !(c >= 1 && c == std::floor(c))) {
      if (pairs) rt_error("sub2ind: subscripts must be either integers 1 to (2^63)-1 or logicals");
      rt_error("accumarray: indices must be positive integers");
    }
    rows = std::max(rows, int(r));
    if (pairs) cols = std::max(cols, int(c));
  }
  // A nonempty sz replaces that extent once every subscript is known to fit; only its first two
  // elements are used.
  if (sz && !sz->isempty()) {
    if (sz->numel() < 2) rt_error("accumarray: needs at least 2 dimensions");
    if (pairs && sz->numel() != 2) rt_error("accumarray: dimensions mismatch");
    int sr = int(sz->re()[0]), sc = int(sz->re()[1]);
    std::string dims = " (dimensions are " + std::to_string(sr) + "x" + std::to_string(sc) + ")";
    if (pairs && rows > sr)
      rt_error("index (" + std::to_string(rows) + ",_): out of bound " + std::to_string(sr) + dims);
    if (pairs && cols > sc)
      rt_error("index (_," + std::to_string(cols) + "): out of bound " + std::to_string(sc) + dims);
    // Linear indices are checked against the element count sr*sc.
    if (!pairs && rows > sr * sc) rt_error("accumarray: index out of range");
    rows = sr, cols = sc;
  }
  Mat out = real_mat(rows, cols);
  // hit marks the cells some subscript reached, so the fill below leaves them alone.
  std::vector<char> hit(out.numel(), 0);
  for (int k = 0; k < count; ++k) {
    std::size_t r = std::size_t(subs.re()[k]) - 1;
    std::size_t at = pairs ? r + (std::size_t(subs.re()[std::size_t(count) + k]) - 1) * rows : r;
    // Repeated subscripts add up in the same cell.
    out.re_w()[at] += vals.numel() == 1 ? vals.re()[0] : vals.re()[k];
    hit[at] = 1;
  }
  // A fill of 0 leaves the unreached cells as real_mat made them.
  if (fill && !fill->isempty() && double(fill->re()[0]) != 0)
    for (std::size_t k = 0; k < out.numel(); ++k)
      if (!hit[k]) out.re_w()[k] = fill->re()[0];
  return out;
}

}  // namespace zl

Mat histc(const Mat& x, const Mat& edges) {
  Mat n;
  zl::histc_of(zl::dense(x), zl::dense(edges), nullptr, n, nullptr);
  return n;
}
Mat histc(const Mat& x, const Mat& edges, const Mat& dim) {
  Mat n;
  zl::histc_of(x, edges, &dim, n, nullptr);
  return n;
}
// The i_o_t forms also return idx, the bin of each element.
void histc(const Mat& x, const Mat& edges, i_o_t, Mat& n, Mat& idx) { zl::histc_of(x, edges, nullptr, n, &idx); }
void histc(const Mat& x, const Mat& edges, const Mat& dim, i_o_t, Mat& n, Mat& idx) {
  zl::histc_of(x, edges, &dim, n, &idx);
}

// A call statement (hist(y);) asks for no output: it draws the counts as
// bars that touch, and gives nothing.
static Mat counts_or_bars(const Mat& y, const Mat* bins, const Mat* norm) {
  Mat nn, xx;
  // A call that asks for no output draws bars; the flag is cleared once read, so it holds for this
  // call only.
  bool draw = nargout_set && nargout_val == 0;
  nargout_set = 0;
  zl::hist_of(y, bins, norm, nn, &xx);
  if (!draw) return nn;
  bar(Cell(CL(xx, nn, TM("hist"))));
  // Drawing returns an empty result instead of the counts.
  return Mat(zl::nop_t());
}
Mat hist(const Mat& y) { return counts_or_bars(y, nullptr, nullptr); }
Mat hist(const Mat& y, const Mat& bins) { return counts_or_bars(y, &bins, nullptr); }
Mat hist(const Mat& y, const Mat& bins, const Mat& norm) { return counts_or_bars(y, &bins, &norm); }
// Forms with outputs never draw.
void hist(const Mat& y, i_o_t, Mat& nn, Mat& xx) { zl::hist_of(y, nullptr, nullptr, nn, &xx); }
void hist(const Mat& y, const Mat& bins, i_o_t, Mat& nn, Mat& xx) { zl::hist_of(y, &bins, nullptr, nn, &xx); }
void hist(const Mat& y, const Mat& bins, const Mat& norm, i_o_t, Mat& nn, Mat& xx) {
  zl::hist_of(y, &bins, &norm, nn, &xx);
}

Mat accumarray(const Mat& subs, const Mat& vals) { return zl::accum(zl::dense(subs), zl::dense(vals), nullptr, nullptr); }
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz) { return zl::accum(zl::dense(subs), zl::dense(vals), &sz, nullptr); }
// accumarray(subs, vals, sz, [], fillval): the function must be [] (the sum).
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz, const Mat& func) {
  // Only an empty FUNC (summing) is accepted.
  if (!func.isempty()) zl::rt_error("accumarray: FUNC must be a function handle");
  return zl::accum(subs, vals, &sz, nullptr);
}
Mat accumarray(const Mat& subs, const Mat& vals, const Mat& sz, const Mat& func, const Mat& fillval) {
  if (!func.isempty()) zl::rt_error("accumarray: FUNC must be a function handle");
  return zl::accum(subs, vals, &sz, &fillval);
}
