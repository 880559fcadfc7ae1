// Interpolation on a grid: interp2 with the linear, nearest, pchip, cubic and
// spline methods, in M's arithmetic (bilinear as a + b*sx + c*sy + d*sx*sy over
// each cell; bicubic Hermite on pchip slopes).
#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "core/sparse.h"
#include "display/display.h"
#include "fns/util.h"

namespace zl {

typedef std::vector<double> vec;

vec pchip_slopes(const vec& x, const vec& y);  // fns/interp.cpp

// The pchip slopes of the rows (across, over x) or the columns (over y) of
// the grid z (rows x cols, column-major).
static vec grid_slopes(const vec& z, int rows, int cols, const vec& axis, bool across) {
  vec d(z.size());
  int lines = across ? rows : cols, len = across ? cols : rows;
  for (int t = 0; t < lines; ++t) {
    vec line(len);
    auto at = [&](int k) { return across ? std::size_t(k) * rows + t : std::size_t(t) * rows + k; };
    for (int k = 0; k < len; ++k) line[k] = z[at(k)];
    vec s = pchip_slopes(axis, line);
    for (int k = 0; k < len; ++k) d[at(k)] = s[k];
  }
  return d;
}

// The cubic Hermite weights of a cell of width h at the fraction t: the
// values' weights b[0][0..1] and the slopes' b[1][0..1], as M forms them.
struct hermite_t {
  double b[2][2];
};
static hermite_t hermite_weights(double t, double h) {
  hermite_t w;
  double t1 = t * t, t2 = t * t1 - t1;
  w.b[1][1] = h * t2;
  t1 = t2 - t1;
  w.b[1][0] = h * (t1 + t);
  t2 += t1;
  w.b[0][1] = -t2;
  w.b[0][0] = t2 + 1;
  return w;
}

// The cell of the grid v that holds q: i with v[i] <= q < v[i+1], kept
// within the first and the last cell.
static std::size_t cell_of_point(const vec& v, double q) {
  std::size_t i = std::size_t(std::upper_bound(v.begin(), v.end(), q) - v.begin());
  if (std::isnan(q)) i = v.size();
  return std::min(std::max(i, std::size_t(1)), v.size() - 1) - 1;
}

// The grid points along x (across the columns) or y (down the rows) of a
// vector or of a meshgrid matrix.
static vec grid_axis(const Mat& g, bool across) {
  vec v;
  if (g.rows() == 1 || g.cols() == 1) v = values_of(g);
  else if (across) for (int j = 0; j < g.cols(); ++j) v.push_back(g.re()[std::size_t(j) * g.rows()]);
  else for (int i = 0; i < g.rows(); ++i) v.push_back(g.re()[i]);
  return v;
}

// The spline method on a grid of points (vectors, or matrices in meshgrid
// form): a not-a-knot spline along each row of z at the x points, then along
// each column of that at the y points; it continues beyond the grid.
static Mat spline_grid(const vec& z, int zr, int zc, const vec& x, const vec& y, const Mat& XI,
                       const Mat& YI) {
  bool vectors = (XI.rows() == 1 || XI.cols() == 1) && (YI.rows() == 1 || YI.cols() == 1);
  vec xs, ys;
  if (vectors && (XI.rows() != YI.rows() || XI.cols() != YI.cols())) {
    xs = values_of(XI), ys = values_of(YI);
  } else {
    if (XI.rows() != YI.rows() || XI.cols() != YI.cols())
      rt_error("interp2: XI and YI must be matrices of equal size");
    bool grid = true;
    for (int j = 0; j < XI.cols(); ++j)
      for (int i = 0; i < XI.rows(); ++i) {
        std::size_t k = std::size_t(j) * XI.rows() + i;
        grid = grid && XI.re()[k] == XI.re()[std::size_t(j) * XI.rows()] && YI.re()[k] == YI.re()[i];
      }
    if (!grid) rt_error("interp2: XI, YI must have uniform spacing ('meshgrid' format)");
    for (int j = 0; j < XI.cols(); ++j) xs.push_back(XI.re()[std::size_t(j) * XI.rows()]);
    for (int i = 0; i < YI.rows(); ++i) ys.push_back(YI.re()[i]);
  }
  int nx = int(xs.size()), ny = int(ys.size());
  Mat xm = row_of(x), ym = col_of(y), xq = row_of(xs), yq = col_of(ys), method = TM("spline"), out = TM("extrap");
  Mat across = real_mat(zr, nx), result = real_mat(ny, nx);
  for (int i = 0; i < zr; ++i) {
    vec line(zc);
    for (int j = 0; j < zc; ++j) line[j] = z[std::size_t(j) * zr + i];
    Mat v = interp1(xm, row_of(line), xq, method, out);
    for (int j = 0; j < nx; ++j) across.re_w()[std::size_t(j) * zr + i] = v.re()[j];
  }
  for (int j = 0; j < nx; ++j) {
    Mat v = interp1(ym, across.get(idx_t(c_p_t()), idx_t(double(j + 1))), yq, method, out);
    for (int i = 0; i < ny; ++i) result.re_w()[std::size_t(j) * ny + i] = v.re()[i];
  }
  return result;
}

static Mat interp2_of(std::vector<const Mat*> args) {
  std::vector<Mat> dense_args;  // sparse arguments are interpolated as their full matrices
  full_arguments(args, dense_args);
  std::string method = "linear";
  double extrap = na_value();
  std::size_t n = args.size();
  if (n > 1 && args[n - 2]->isstr()) {
    if (args[n - 1]->isstr() || args[n - 1]->numel() != 1) rt_error("interp2: EXTRAP must be a numeric scalar");
    extrap = args[n - 1]->re()[0];
    method = text_of(*args[n - 2]);
    n -= 2;
  } else if (args[n - 1]->isstr()) {
    method = text_of(*args[n - 1]);
    n -= 1;
  }
  if (!method.empty() && method[0] == '*') {
    warning(Cell(CL(TM("interp2: ignoring unsupported '*' flag to METHOD"))));
    method.erase(0, 1);
  }
  for (char& c : method) c = char(std::tolower(static_cast<unsigned char>(c)));
  // M takes a method by any unambiguous start of its name.
  static const char* const known[] = {"nearest", "linear", "pchip", "cubic", "spline"};
  std::string full;
  for (const char* k : known)
    if (!method.empty() && std::string(k).compare(0, method.size(), method) == 0) full = full.empty() ? k : "?";
  if (full.empty() || full == "?")
    rt_error("validatestring: '" + method +
             "' does not match any of\n'nearest', 'linear', 'pchip', 'cubic', 'spline'");
  method = full;
  const Mat *X = nullptr, *Y = nullptr, *Z, *XI, *YI;
  if (n == 3) Z = args[0], XI = args[1], YI = args[2];
  else if (n == 5) X = args[0], Y = args[1], Z = args[2], XI = args[3], YI = args[4];
  else rt_error("Invalid call to interp2");
  if (Z->isstr() || Z->numel() == 1) rt_error("interp2: Z must be a 2-D matrix");
  int zr = Z->rows(), zc = Z->cols();
  vec x, y;
  if (X) {
    bool vectors = (X->rows() == 1 || X->cols() == 1) && (Y->rows() == 1 || Y->cols() == 1);
    if (!vectors && (X->rows() != Y->rows() || X->cols() != Y->cols()))
      rt_error("interp2: X and Y must be matrices of equal size");
    x = grid_axis(*X, true);
    y = grid_axis(*Y, false);
  } else {
    for (int j = 1; j <= zc; ++j) x.push_back(j);
    for (int i = 1; i <= zr; ++i) y.push_back(i);
  }
  if (int(x.size()) != zc || int(y.size()) != zr)
    rt_error("interp2: X and Y size must match the dimensions of Z");
  // A grid needs two points along each axis, as M's indexing of it does.
  if (zc == 0) rt_error("X(1): out of bound 0 (dimensions are 1x0)");
  if (zc < 2 || zr < 2) rt_error("index (1): out of bound 0 (dimensions are 0x0)");
  // A falling axis is turned round, with Z.
  std::vector<int> xo(zc), yo(zr);
  for (int j = 0; j < zc; ++j) xo[j] = j;
  for (int i = 0; i < zr; ++i) yo[i] = i;
  auto orient = [](vec& v, std::vector<int>& order, const char* message) {
    bool all_falling = true, any_not_rising = false;
    for (std::size_t k = 1; k < v.size(); ++k) {
      all_falling = all_falling && v[k] - v[k - 1] < 0;
      any_not_rising = any_not_rising || !(v[k] - v[k - 1] > 0);
    }
    if (all_falling) {
      std::reverse(v.begin(), v.end());
      std::reverse(order.begin(), order.end());
    } else if (any_not_rising) {
      rt_error(message);
    }
  };
  orient(x, xo, "interp2: X must be strictly monotonic");
  orient(y, yo, "interp2: Y must be strictly monotonic");
  vec zs(std::size_t(zr) * zc);  // Z with its axes turned as x and y are
  for (int j = 0; j < zc; ++j)
    for (int i = 0; i < zr; ++i) zs[std::size_t(j) * zr + i] = double(Z->re()[std::size_t(xo[j]) * zr + yo[i]]);
  auto z = [&](std::size_t i, std::size_t j) { return zs[j * zr + i]; };
  bool cubic = method == "pchip" || method == "cubic";
  vec dx, dy, dxy;
  if (cubic) {
    if (zr < 2 || zc < 2) rt_error("interp2: " + method + " requires at least 2 points in each dimension");
    dx = grid_slopes(zs, zr, zc, x, true);
    dy = grid_slopes(zs, zr, zc, y, false);
    vec a = grid_slopes(dy, zr, zc, x, true), b = grid_slopes(dx, zr, zc, y, false);
    dxy.resize(zs.size());
    for (std::size_t k = 0; k < zs.size(); ++k) dxy[k] = (a[k] + b[k]) / 2;
  }
  if (method == "spline") return spline_grid(zs, zr, zc, x, y, *XI, *YI);
  // Points: a row and a column make a grid; otherwise equal shapes.
  Mat xi = *XI, yi = *YI;
  bool row_col = (xi.rows() == 1 && yi.cols() == 1) || (xi.cols() == 1 && yi.rows() == 1);
  if (row_col && !(xi.numel() == 1 && yi.numel() == 1)) meshgrid(*XI, *YI, i_o, xi, yi);
  else if (xi.rows() != yi.rows() || xi.cols() != yi.cols())
    rt_error("interp2: XI and YI must be matrices of equal size");
  Mat out = real_mat(xi.rows(), xi.cols());
  for (std::size_t k = 0; k < xi.numel(); ++k) {
    double px = xi.re()[k], py = yi.re()[k];
    std::size_t cx = cell_of_point(x, px), cy = cell_of_point(y, py);
    double v;
    if (method == "linear") {
      double a = z(cy, cx), b = z(cy, cx + 1) - a, c = z(cy + 1, cx) - a, d = z(cy + 1, cx + 1) - a - b - c;
      double sx = (px - x[cx]) / (x[cx + 1] - x[cx]), sy = (py - y[cy]) / (y[cy + 1] - y[cy]);
      v = a + b * sx + c * sy + d * sx * sy;
    } else if (method == "nearest") {
      std::size_t ii = px - x[cx] >= x[cx + 1] - px, jj = py - y[cy] >= y[cy + 1] - py;
      v = z(cy + jj, cx + ii);
    } else {
      double hx = x[cx + 1] - x[cx], hy = y[cy + 1] - y[cy];
      hermite_t wx = hermite_weights((px - x[cx]) / hx, hx), wy = hermite_weights((py - y[cy]) / hy, hy);
      v = 0;
      for (int i = 0; i < 2; ++i)
        for (int j = 0; j < 2; ++j) {
          std::size_t at = (cx + i) * zr + cy + j;
          v += wx.b[0][i] * wy.b[0][j] * zs[at];
          v += wx.b[1][i] * wy.b[0][j] * dx[at];
          v += wx.b[0][i] * wy.b[1][j] * dy[at];
          v += wx.b[1][i] * wy.b[1][j] * dxy[at];
        }
    }
    if (px < x.front() || px > x.back() || py < y.front() || py > y.back()) v = extrap;
    out.re_w()[k] = m_type(v);
  }
  return out;
}

}  // namespace zl

Mat interp2(const Mat& z, const Mat& xi, const Mat& yi) { return zl::interp2_of({&z, &xi, &yi}); }
Mat interp2(const Mat& z, const Mat& xi, const Mat& yi, const Mat& method) {
  return zl::interp2_of({&z, &xi, &yi, &method});
}
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi) {
  return zl::interp2_of({&x, &y, &z, &xi, &yi});
}
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi, const Mat& method) {
  return zl::interp2_of({&x, &y, &z, &xi, &yi, &method});
}
Mat interp2(const Mat& x, const Mat& y, const Mat& z, const Mat& xi, const Mat& yi, const Mat& method,
            const Mat& extrap) {
  return zl::interp2_of({&x, &y, &z, &xi, &yi, &method, &extrap});
}
