// What the plotting commands share: line specs, the colour order, new objects.
#include "graphics/series.h"

#include <cstring>

#include "fns/util.h"

namespace zl {
namespace gfx {

// Style, colour and marker may each appear once; a repeat or any unknown character returns at once
// with ok false, as does the empty string. "r--o" gives colour r, style "--" and marker o.
linespec_t parse_linespec(const std::string& s) {
  linespec_t spec;
  Mat c;
  for (std::size_t k = 0; k < s.size(); ++k) {
    char ch = s[k];
    if (ch == '-' || ch == ':') {
      if (!spec.style.empty()) return spec;
      spec.style = ch;
      if (k + 1 < s.size() && ((ch == '-' && (s[k + 1] == '-' || s[k + 1] == '.')))) spec.style += s[++k];
    } else if (std::strchr("rgbcmykw", ch) && color_of(TM(std::string(1, ch)), c)) {
      if (!spec.color.isempty()) return spec;
      spec.color = c;
    } else if (std::strchr("+o*.xsd^v<>ph", ch)) {
      if (!spec.marker.empty()) return spec;
      spec.marker = ch;
    } else {
      return spec;
    }
  }
  spec.ok = !s.empty();
  return spec;
}

bool is_data(const Mat& v) { return !is_text(v) && !v.box_; }

plot_args take_axes(const Cell& args, bool add_only) {
  plot_args p;
  p.a = elements_of(args);
  if ((p.ax = leading_axes(p.a))) {
    p.a.erase(p.a.begin());
    make_current(*p.ax);
  } else {
    p.ax = &current_axes();
  }
  // Without add_only, an axes whose NextPlot is "replace" is reset before anything is added.
  if (!add_only && text(*p.ax, "NextPlot") == "replace") reset_axes(*p.ax);
  return p;
}

Mat next_color(gobj& ax) {
  Mat order = get(ax, "ColorOrder");
  int n = order.rows(), k = int(number(ax, "ColorOrderIndex"));
  if (n == 0 || order.cols() != 3) return rgb(0, 0, 0);
  // ColorOrderIndex counts from 1 and wraps; with 7 rows, index 7 picks row 6 (from 0) and stores
  // 1 as the next index. The row's r, g and b lie n apart in column-major storage.
  int i = (k - 1) % n;
  set(ax, "ColorOrderIndex", Mat(m_type(k % n + 1)));
  return rgb(order.re()[i], order.re()[i + n], order.re()[i + 2 * n]);
}

gobj& add_object(gobj& ax, const char* type, const char* kind) {
  gobj& o = make(type, ax.handle);
  o.kind = kind;
  return o;
}

void apply_spec(gobj& o, gobj& ax, const linespec_t& spec) {
  set(o, "Color", spec.color.isempty() ? next_color(ax) : spec.color);
  if (!spec.marker.empty()) set(o, "Marker", str(spec.marker));
  if (!spec.style.empty()) set(o, "LineStyle", str(spec.style));
  else if (!spec.marker.empty()) set(o, "LineStyle", str("none"));
}

void set_trailing(const std::vector<gobj*>& objs, const std::vector<Mat>& a, std::size_t k,
                  const char* who) {
  // An odd number of arguments left after the data cannot form name/value pairs.
  if ((a.size() - k) % 2) rt_error(std::string(who) + ": properties must appear followed by a value");
  for (gobj* o : objs) set_pairs(*o, a, k, who);
}

Mat handles(const std::vector<gobj*>& objs) {
  std::vector<double> h;
  for (gobj* o : objs) h.push_back(o->handle);
  // No objects give an empty 0x1 column.
  return h.empty() ? real_mat(0, 1) : col_of(h);
}

std::vector<Mat> column_list(const Mat& x) {
  // A vector is returned whole, as one column.
  if (x.rows() == 1 || x.cols() == 1) return {x};
  std::vector<Mat> cols;
  for (int j = 1; j <= x.cols(); ++j) cols.push_back(x(c_p, double(j)));
  return cols;
}

Mat count_row(std::size_t n) {
  std::vector<double> v(n);
  for (std::size_t k = 0; k < n; ++k) v[k] = double(k + 1);
  return row_of(v);
}

}  // namespace gfx
}  // namespace zl
