// Surfaces, contours, vector fields and images: surf, mesh, contour,
// contourf, quiver, image, imagesc, imshow, colormap and colorbar.
#include <algorithm>
#include <cmath>

#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/series.h"

using namespace zl;
using namespace zl::gfx;

namespace {

// The grid of a surface: x and y as matrices of z's shape (vectors are spread
// as meshgrid spreads them), or 1:n and 1:m for z alone.
void grid_of(const std::vector<Mat>& a, std::size_t nd, Mat& x, Mat& y, Mat& z, const char* who) {
  if (nd == 0) rt_error(std::string("Invalid call to ") + who);
  z = nd >= 3 ? a[2] : a[0];
  x = nd >= 3 ? a[0] : count_row(std::size_t(z.cols()));
  y = nd >= 3 ? a[1] : count_row(std::size_t(z.rows()));
  int m = z.rows(), n = z.cols();
  if ((x.rows() == 1 || x.cols() == 1) && (y.rows() == 1 || y.cols() == 1)) {
    if (int(x.numel()) != n || int(y.numel()) != m)
      rt_error(std::string(who) + ": rows (Z) must be the same as length (Y) and columns (Z) must be the same as length (X)");
    Mat gx = real_mat(m, n), gy = real_mat(m, n);
    for (int j = 0; j < n; ++j)
      for (int i = 0; i < m; ++i) {
        gx.re_w()[i + j * m] = x.re()[j];
        gy.re_w()[i + j * m] = y.re()[i];
      }
    x = gx, y = gy;
  } else if (x.rows() != m || x.cols() != n || y.rows() != m || y.cols() != n) {
    rt_error(std::string(who) + ": X, Y, and Z must have the same dimensions");
  }
}

std::size_t data_count(const std::vector<Mat>& a, std::size_t most) {
  std::size_t n = 0;
  while (n < a.size() && n < most && is_data(a[n])) ++n;
  return n;
}

// surf, mesh and pcolor (a flat surface at z = 0 coloured by the values, seen from above).
enum surface_kind { faces, wires, flat };
Mat surface_of(const Cell& args, const char* who, surface_kind kind) {
  plot_args p = take_axes(args);
  std::size_t nd = data_count(p.a, kind == flat ? 3 : 4);
  Mat x, y, z;
  grid_of(p.a, nd, x, y, z, who);
  gobj& s = add_object(*p.ax, "surface");
  set(s, "XData", x), set(s, "YData", y);
  set(s, "ZData", kind == flat ? real_mat(z.rows(), z.cols()) : z);
  set(s, "CData", nd == 4 || (nd == 2 && kind != flat) ? p.a[nd - 1] : z);
  if (kind == wires) set(s, "FaceColor", rgb(1, 1, 1)), set(s, "EdgeColor", str("flat"));
  set_trailing({&s}, p.a, nd, who);
  if (kind != flat) set(*p.ax, "View", row_of({-37.5, 30}));
  return handles({&s});
}

// The contour matrix of contourf: the grid widened by one cell on each side
// where z is -Inf, so that the lines close around the filled regions.
Mat filled_contour_matrix(const Mat& x, const Mat& y, const Mat& z, const std::vector<double>& levels) {
  int m = z.rows(), n = z.cols();
  if (m < 2 || n < 2) rt_error("contourf: Z data must have at least 2 rows and 2 columns");
  auto widened = [](const std::vector<double>& v) {
    std::vector<double> w{2 * v[0] - v[1]};
    w.insert(w.end(), v.begin(), v.end());
    w.push_back(2 * v.back() - v[v.size() - 2]);
    return row_of(w);
  };
  std::vector<double> xs, ys;
  for (int j = 0; j < n; ++j) xs.push_back(double(x.re()[std::size_t(j) * m]));
  for (int i = 0; i < m; ++i) ys.push_back(double(y.re()[std::size_t(i)]));
  Mat z0 = filled_with(m + 2, n + 2, -INFINITY);
  for (int j = 0; j < n; ++j)
    for (int i = 0; i < m; ++i) z0.re_w()[std::size_t(i + 1) + std::size_t(j + 1) * (m + 2)] = z.re()[std::size_t(i) + std::size_t(j) * m];
  return contour_matrix_of(widened(xs), widened(ys), z0, levels, "contourf");
}

// contour(z), contour(x, y, z), then a count of levels or the levels, a spec;
// matrix (when not null) gets the contour matrix.
Mat contour_of(const Cell& args, const char* who, bool filled, Mat* matrix) {
  plot_args p = take_axes(args);
  std::size_t nd = data_count(p.a, 4), rest = nd;
  Mat levels;
  if (nd == 2 || nd == 4) levels = p.a[--nd];
  Mat x, y, z;
  grid_of(p.a, nd, x, y, z, who);
  gobj& g = add_object(*p.ax, "hggroup", "contour");
  set(g, "XData", x), set(g, "YData", y), set(g, "ZData", z);
  std::vector<double> list;
  if (levels.numel() > 1) {
    list = values_of(levels);
  } else {
    // n levels (10 without a count) spread over the finite values, from the
    // lowest value on, the highest left out.
    std::vector<double> zv;
    for (double v : values_of(z))
      if (!std::isinf(v)) zv.push_back(v);
    if (zv.empty()) zv.push_back(NAN);
    double lo = *std::min_element(zv.begin(), zv.end()), hi = *std::max_element(zv.begin(), zv.end());
    int n = levels.isempty() ? 10 : int(levels.r);
    list = values_of(linspace(Mat(m_type(lo)), Mat(m_type(hi)), Mat(m_type(n + 2))));
    list.pop_back();
  }
  std::sort(list.begin(), list.end());
  list.erase(std::unique(list.begin(), list.end()), list.end());
  g.props.push_back({"LevelList", row_of(list)});
  if (matrix) *matrix = filled ? filled_contour_matrix(x, y, z, list) : contour_matrix_of(x, y, z, list, who);
  g.props.push_back({"Fill", str(filled ? "on" : "off")});
  // Lines take the colours of their levels; filled contours are outlined in black.
  set(g, "EdgeColor", filled ? rgb(0, 0, 0) : str("flat"));
  if (rest < p.a.size() && is_text(p.a[rest]) && parse_linespec(text_of(p.a[rest])).ok) {
    linespec_t spec = parse_linespec(text_of(p.a[rest++]));
    if (!spec.color.isempty()) set(g, "EdgeColor", spec.color);
  }
  set_trailing({&g}, p.a, rest, who);
  return handles({&g});
}

// image(c), image(x, y, c), imagesc(..., clim): an image, pixel (1,1) at the top left.
Mat image_of(const Cell& args, const char* who, bool scaled) {
  plot_args p = take_axes(args);
  std::vector<Mat>& a = p.a;
  std::size_t nd = data_count(a, 4);
  Mat clim;
  if (scaled && (nd == 2 || nd == 4) && a[nd - 1].numel() == 2) clim = a[--nd];
  if (nd != 1 && nd != 3) rt_error(std::string("Invalid call to ") + who);
  const Mat& c = a[nd - 1];
  gobj& im = add_object(*p.ax, "image");
  set(im, "CData", c);
  set(im, "CDataMapping", str(scaled ? "scaled" : "direct"));
  set(im, "XData", nd == 3 ? row_of({double(a[0].re()[0]), double(a[0].re()[a[0].numel() - 1])})
                           : row_of({1, double(c.cols())}));
  set(im, "YData", nd == 3 ? row_of({double(a[1].re()[0]), double(a[1].re()[a[1].numel() - 1])})
                           : row_of({1, double(c.rows())}));
  set(*p.ax, "YDir", str("reverse"));
  if (scaled) {
    std::vector<double> v = values_of(c);
    if (clim.isempty() && !v.empty())
      clim = row_of({*std::min_element(v.begin(), v.end()), *std::max_element(v.begin(), v.end())});
    if (!clim.isempty()) *prop(*p.ax, "CLim") = clim;
  }
  set_trailing({&im}, a, nd, who);
  return handles({&im});
}

}  // namespace

Mat surf(const Cell& args) { return surface_of(args, "surf", faces); }
Mat mesh(const Cell& args) { return surface_of(args, "mesh", wires); }
Mat pcolor(const Cell& args) { return surface_of(args, "pcolor", flat); }
Mat contour(const Cell& args) { return contour_of(args, "contour", false, nullptr); }
Mat contourf(const Cell& args) { return contour_of(args, "contourf", true, nullptr); }
Mat contour_matrix(const Cell& args) {
  Mat c;
  contour_of(args, "contour", false, &c);
  return c;
}
void contour_matrix(const Cell& args, i_o_t, Mat& c, Mat& h) { h = contour_of(args, "contour", false, &c); }
Mat contourf_matrix(const Cell& args) {
  Mat c;
  contour_of(args, "contourf", true, &c);
  return c;
}
void contourf_matrix(const Cell& args, i_o_t, Mat& c, Mat& h) { h = contour_of(args, "contourf", true, &c); }

// quiver(u, v), quiver(x, y, u, v), with a scale or a spec after them.
Mat quiver(const Cell& args) {
  plot_args p = take_axes(args);
  std::vector<Mat>& a = p.a;
  std::size_t nd = data_count(a, 5);
  double scale = 1;
  if (nd == 3 || nd == 5) scale = double(a[--nd].r);
  if (nd != 2 && nd != 4) rt_error("Invalid call to quiver");
  Mat u = a[nd - 2], v = a[nd - 1], x, y, z;
  std::vector<Mat> grid{nd == 4 ? a[0] : count_row(std::size_t(u.cols())),
                        nd == 4 ? a[1] : count_row(std::size_t(u.rows())), u};
  grid_of(grid, 3, x, y, z, "quiver");
  gobj& g = add_object(*p.ax, "hggroup", "quiver");
  set(g, "XData", x), set(g, "YData", y);
  g.props.push_back({"UData", u});
  g.props.push_back({"VData", v});
  g.props.push_back({"AutoScaleFactor", Mat(m_type(scale))});
  linespec_t spec;
  if (nd < a.size() && is_text(a[nd])) {
    spec = parse_linespec(text_of(a[nd]));
    if (spec.ok) ++nd;
  }
  apply_spec(g, *p.ax, spec);
  set_trailing({&g}, a, nd, "quiver");
  return handles({&g});
}

Mat image(const Cell& args) { return image_of(args, "image", false); }
Mat imagesc(const Cell& args) { return image_of(args, "imagesc", true); }

// imshow(I): a grey image of values in [0, 1] (or [lo hi]), without axes.
Mat imshow(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty()) rt_error("Invalid call to imshow");
  Mat range = a.size() > 1 && is_data(a[1]) && a[1].numel() == 2 ? a[1] : row_of({0, 1});
  Mat h = image_of(Cell(CL(a[0], range)), "imshow", true);
  gobj& ax = current_axes();
  set(ax, "Visible", str("off"));
  set(ax, "__aspect__", str("equal"));
  set(current_figure(), "Colormap", colormap_named("gray", 256));
  return h;
}

// colormap(map), colormap('name'), colormap('default'), colormap(ax, ...);
// map = colormap gives the current figure's.
Mat colormap() { return get(current_figure(), "Colormap"); }
Mat colormap(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (!a.empty() && is_data(a[0]) && a[0].numel() == 1 && find(double(a[0].r))) a.erase(a.begin());
  if (a.empty()) return colormap();
  Mat map = a[0];
  if (is_text(map)) {
    std::string name = lower(text_of(map));
    map = colormap_named(name, name == "default" ? 64 : get(current_figure(), "Colormap").rows());
  }
  if (map.cols() != 3 || map.rows() < 1)
    rt_error("colormap: MAP must be a real-valued N x 3 ([R,G,B]) matrix");
  for (std::size_t k = 0; k < map.numel(); ++k)
    if (map.re()[k] < 0 || map.re()[k] > 1) rt_error("colormap: all MAP values must be in the range [0,1]");
  set(current_figure(), "Colormap", map);
  return map;
}

// colorbar, colorbar('off'), colorbar('Location', ...): a colour scale beside the axes.
Mat colorbar() { return colorbar(Cell(0, 1, 0)); }
Mat colorbar(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  gobj& ax = current_axes();
  gobj& fig = *find(ax.parent);
  for (double k : std::vector<double>(fig.children)) {
    gobj& o = *find(k);
    if (o.kind == "colorbar" && number(o, "__axes__") == ax.handle) remove(k);
  }
  if (!a.empty() && is_text(a[0]) && lower(text_of(a[0])) == "off") return Mat(nop_t());
  gobj& cb = make("axes", fig.handle);
  cb.kind = "colorbar";
  set(cb, "Tag", str("colorbar"));
  cb.props.push_back({"__axes__", Mat(m_type(ax.handle))});
  cb.props.push_back({"Location", str("eastoutside")});
  std::size_t from = !a.empty() && is_text(a[0]) && a.size() % 2 == 1 ? 1 : 0;
  set_pairs(cb, a, from, "colorbar");
  return Mat(m_type(cb.handle));
}
