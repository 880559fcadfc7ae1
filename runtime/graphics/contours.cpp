// Contour lines as M computes them: the contour matrix of contourc and of
// c = contour(...). Each line is a column [level; count] followed by its
// count points; the lines of each level in turn, those that start on the
// grid's border before the closed ones, traced cell by cell.
#include <algorithm>
#include <cmath>
#include <limits>

#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/objects.h"

using namespace zl;
using namespace zl::gfx;

namespace {

// The lines of one level on the grid x (columns) by y (rows). A cell's
// edges are numbered clockwise from the top (0 top, 1 right, 2 bottom,
// 3 left) and its corners likewise from the top left; the cell's mark holds
// one bit for each edge the level crosses.
class tracer {
 public:
  tracer(const std::vector<double>& x, const std::vector<double>& y, const Mat& z, std::vector<double>& out)
      : x_(x), y_(y), z_(z), rows_(z.rows() - 1), cols_(z.cols() - 1), out_(out) {}

  void level(double lvl) {
    lvl_ = lvl;
    mark_cells();
    for (int c = 0; c < cols_; ++c) {
      if (mark(0, c) & 1) trace(0, c, 0);
      if (mark(rows_ - 1, c) & 4) trace(rows_ - 1, c, 2);
    }
    for (int r = 0; r < rows_; ++r) {
      if (mark(r, 0) & 8) trace(r, 0, 3);
      if (mark(r, cols_ - 1) & 2) trace(r, cols_ - 1, 1);
    }
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c)
        if (mark(r, c) > 0) trace(r, c, none);
  }

  // The line being traced goes into the matrix when it has two points or more.
  void finish_line() {
    if (line_.size() > 4) {
      line_[1] = double(line_.size() / 2 - 1);
      out_.insert(out_.end(), line_.begin(), line_.end());
    }
    line_.clear();
  }

 private:
  static constexpr unsigned none = 255;

  double zr(int r, int c) const { return double(z_.re()[std::size_t(r) + std::size_t(c) * std::size_t(z_.rows())]); }
  signed char& mark(int r, int c) { return marks_[std::size_t(r) * std::size_t(cols_) + std::size_t(c)]; }

  // Values at the level (closer than eps) count as above it.
  void mark_cells() {
    marks_.assign(std::size_t(rows_) * std::size_t(cols_), 0);
    auto crosses = [](double a, double b) {
      const double eps = std::numeric_limits<double>::epsilon();
      if (std::fabs(a) < eps) a = eps;
      if (std::fabs(b) < eps) b = eps;
      return a * b < 0;
    };
    for (int r = 0; r < rows_; ++r)
      for (int c = 0; c < cols_; ++c) {
        double f0 = zr(r, c) - lvl_, f1 = zr(r, c + 1) - lvl_, f2 = zr(r + 1, c + 1) - lvl_, f3 = zr(r + 1, c) - lvl_;
        mark(r, c) = static_cast<signed char>((crosses(f0, f1) ? 1 : 0) + (crosses(f1, f2) ? 2 : 0) +
                                              (crosses(f2, f3) ? 4 : 0) + (crosses(f0, f3) ? 8 : 0));
      }
  }

  // The point where the level crosses edge e of cell (r, c): the edge runs
  // from corner e to corner e+1, divided as the distances of their values
  // from the level.
  void crossing(int r, int c, unsigned e, double& px, double& py) const {
    const double cx[4] = {x_[std::size_t(c)], x_[std::size_t(c) + 1], x_[std::size_t(c) + 1], x_[std::size_t(c)]};
    const double cy[4] = {y_[std::size_t(r)], y_[std::size_t(r)], y_[std::size_t(r) + 1], y_[std::size_t(r) + 1]};
    const double cz[4] = {zr(r, c) - lvl_, zr(r, c + 1) - lvl_, zr(r + 1, c + 1) - lvl_, zr(r + 1, c) - lvl_};
    unsigned a = e, b = (e + 1) % 4;
    double ratio = std::fabs(cz[b]) / std::fabs(cz[a]);
    if (std::isnan(ratio)) {
      px = py = 0.5;
      return;
    }
    px = cx[a] + (cx[b] - cx[a]) / (1 + ratio);
    py = cy[a] + (cy[b] - cy[a]) / (1 + ratio);
  }

  // Follows a line from edge `from` of cell (r, c) (none: the cell's highest
  // marked edge) through the cells it crosses, clearing the edges it uses.
  void trace(int r, int c, unsigned from) {
    bool first = true;
    while (r >= 0 && c >= 0 && r < rows_ && c < cols_ && mark(r, c) > 0) {
      int id = mark(r, c);
      if (from == none)
        for (unsigned k = 0; k < 4; ++k)
          if (id & (1 << k)) from = k;
      if (from == none) break;
      mark(r, c) = static_cast<signed char>(mark(r, c) - (1 << from));
      double px, py;
      if (first) {
        crossing(r, c, from, px, py);
        finish_line();
        line_ = {lvl_, 0, px, py};
        first = false;
      }
      // The way out: the next marked edge clockwise from the top or bottom
      // edge, counter-clockwise from the sides.
      unsigned to = from;
      for (unsigned k = 1; k <= 4; ++k) {
        to = from == 0 || from == 2 ? (from + k) % 4 : (from + 4 - k) % 4;
        if (id & (1 << to)) break;
      }
      crossing(r, c, to, px, py);
      line_.push_back(px);
      line_.push_back(py);
      mark(r, c) = static_cast<signed char>(mark(r, c) - (1 << to));
      if (to == 0) --r;
      else if (to == 1) ++c;
      else if (to == 2) ++r;
      else --c;
      from = (to + 2) % 4;
    }
  }

  const std::vector<double>& x_;
  const std::vector<double>& y_;
  const Mat& z_;
  int rows_, cols_;
  double lvl_ = 0;
  std::vector<signed char> marks_;
  std::vector<double> line_;
  std::vector<double>& out_;
};

// The grid lines of x and y: vectors as they are, meshgrid matrices by their
// first row and column.
std::vector<double> grid_line(const Mat& v, bool along_rows, const char* who) {
  if (v.rows() == 1 || v.cols() == 1) return values_of(v);
  std::vector<double> line;
  int n = along_rows ? v.cols() : v.rows();
  for (int k = 0; k < n; ++k) line.push_back(double(v.re()[along_rows ? std::size_t(k) * v.rows() : std::size_t(k)]));
  for (int i = 0; i < v.rows(); ++i)
    for (int j = 0; j < v.cols(); ++j)
      if (double(v.re()[std::size_t(i) + std::size_t(j) * v.rows()]) != line[std::size_t(along_rows ? j : i)])
        rt_error(std::string(who) + ": X and Y that are not a grid (meshgrid) are not supported");
  return line;
}

// [c, lev] = contourc(...): the levels are n between the extremes, or those
// given, sorted and unique.
void contourc_of(const std::vector<Mat>& a, Mat& c, Mat& lev) {
  if (a.empty() || a.size() > 4) rt_error("Invalid call to contourc");
  const Mat& z = a.size() >= 3 ? a[2] : a[0];
  bool given = a.size() == 2 || a.size() == 4;
  for (const Mat& v : a)
    if (v.isc() || v.box_ || v.isstr()) rt_error("contourc: X, Y, and Z must be real numeric matrices");
  if (z.rows() < 2 || z.cols() < 2) rt_error("contourc: Z data must have at least 2 rows and 2 columns");
  Mat n = given ? a.back() : Mat(m_type(10));
  if (n.numel() == 1) {
    std::vector<double> zv = values_of(z);
    double lo = *std::min_element(zv.begin(), zv.end()), hi = *std::max_element(zv.begin(), zv.end());
    Mat all = linspace(Mat(m_type(lo)), Mat(m_type(hi)), Mat(m_type(double(n.r) + 2)));
    std::vector<double> inner = values_of(all);
    lev = row_of(std::vector<double>(inner.begin() + 1, inner.end() - 1));
  } else {
    std::vector<double> v = values_of(n);
    std::sort(v.begin(), v.end());
    v.erase(std::unique(v.begin(), v.end()), v.end());
    lev = row_of(v);
  }
  c = contour_matrix_of(a.size() >= 3 ? a[0] : Mat(), a.size() >= 3 ? a[1] : Mat(), z, values_of(lev), "contourc");
}

}  // namespace

namespace zl {
namespace gfx {

Mat contour_matrix_of(const Mat& x, const Mat& y, const Mat& z, const std::vector<double>& levels, const char* who) {
  std::vector<double> xs, ys;
  for (int k = 1; k <= z.cols(); ++k) xs.push_back(k);
  for (int k = 1; k <= z.rows(); ++k) ys.push_back(k);
  if (!x.isempty()) xs = grid_line(x, true, who);
  if (!y.isempty()) ys = grid_line(y, false, who);
  if (xs.size() != std::size_t(z.cols()) || ys.size() != std::size_t(z.rows()))
    rt_error(std::string(who) + ": the sizes of X and Y must match Z");
  std::vector<double> out;
  tracer t(xs, ys, z, out);
  for (double lvl : levels) t.level(lvl);
  t.finish_line();
  Mat c = real_mat(2, int(out.size() / 2));
  for (std::size_t k = 0; k < out.size(); ++k) c.re_w()[k] = m_type(out[k]);
  return c;
}

}  // namespace gfx
}  // namespace zl

Mat contourc(const Cell& args) {
  Mat c, lev;
  contourc_of(elements_of(args), c, lev);
  return c;
}
void contourc(const Cell& args, i_o_t, Mat& c, Mat& lev) { contourc_of(elements_of(args), c, lev); }
