// The line plots (plot, plot3, semilogx/semilogy/loglog, line, stairs, stem,
// errorbar, area, scatter) and the filled ones (bar, barh, fill, patch).
#include <cmath>

#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/series.h"

using namespace zl;
using namespace zl::gfx;

namespace {

// The pairs of one plot group: a vector x against each column of y (or each
// row, when the rows fit x), or matrices column against column.
std::vector<std::pair<Mat, Mat> > pair_up(const Mat& x, const Mat& y, const char* who) {
  std::vector<std::pair<Mat, Mat> > out;
  // A vector is anything with one row or one column, so a scalar counts as a vector on both sides.
  bool xv = x.rows() == 1 || x.cols() == 1, yv = y.rows() == 1 || y.cols() == 1;
  if (xv && yv) {
    if (x.numel() != y.numel()) rt_error(std::string(who) + ": vector lengths must match");
    out.push_back({x, y});
  } else if (xv) {
    // A vector x pairs with the columns of y when y's row count equals x's length, else with the
    // columns of y transposed; for x 1x3 and y 2x3, y becomes 3x2 and gives two lines.
    Mat yy = y.rows() == int(x.numel()) ? y : transpose(y);
    if (yy.rows() != int(x.numel())) rt_error(std::string(who) + ": vector lengths must match");
    for (const Mat& c : column_list(yy)) out.push_back({x, c});
  } else if (yv) {
    Mat xx = x.rows() == int(y.numel()) ? x : transpose(x);
    if (xx.rows() != int(y.numel())) rt_error(std::string(who) + ": vector lengths must match");
    for (const Mat& c : column_list(xx)) out.push_back({c, y});
  } else {
    // Two matrices must have the same shape, and column k of x goes with column k of y.
    if (x.rows() != y.rows() || x.cols() != y.cols())
      rt_error(std::string(who) + ": matrix dimensions must agree");
    std::vector<Mat> xc = column_list(x), yc = column_list(y);
    for (std::size_t k = 0; k < xc.size(); ++k) out.push_back({xc[k], yc[k]});
  }
  return out;
}

// y alone: plotted against 1:n (each column of a matrix).
Mat index_of(const Mat& y) {
  // A row vector counts its length and anything else its rows, so a 5x3 y gets 1:5 and each of its
  // three columns is drawn against that.
  return count_row(y.rows() == 1 ? y.numel() : std::size_t(y.rows()));
}

// plot's argument groups: y | x, y | x, y, z (plot3) each with an optional
// line spec, then 'Prop', value pairs for every line made.
std::vector<gobj*> lines_of(plot_args& p, const char* who, bool three) {
  std::vector<gobj*> made;
  const std::vector<Mat>& a = p.a;
  std::size_t k = 0;
  // Each group is one to two data arguments (three for plot3), then an optional spec; for plot(x,
  // y, 'r--', y2) the first group is x, y with 'r--', and the second is y2 against 1:n.
  while (k < a.size() && is_data(a[k])) {
    std::size_t n = 1;
    while (n < (three ? 3u : 2u) && k + n < a.size() && is_data(a[k + n])) ++n;
    linespec_t spec;
    std::size_t next = k + n;
    if (next < a.size() && is_text(a[next])) {
      // A text that is not a valid spec stays in place; the loop then stops on it, and
      // set_trailing reads it as the first property name.
      spec = parse_linespec(text_of(a[next]));
      if (spec.ok) ++next;
    }
    if (three && n != 3) rt_error(std::string(who) + ": not enough input arguments");
    Mat x = n == 1 ? index_of(a[k]) : a[k], y = n == 1 ? a[k] : a[k + 1];
    // A single complex argument is drawn as its real part against its imaginary part.
    if (n == 1 && y.isc()) x = real(y), y = imag(y);
    auto pairs = pair_up(x, y, who);
    std::vector<Mat> zs = three ? column_list(a[k + 2]) : std::vector<Mat>();
    for (std::size_t i = 0; i < pairs.size(); ++i) {
      gobj& l = add_object(*p.ax, "line");
      set(l, "XData", pairs[i].first.rows() == 1 ? pairs[i].first : transpose(pairs[i].first));
      set(l, "YData", pairs[i].second.rows() == 1 ? pairs[i].second : transpose(pairs[i].second));
      if (three) {
        // The z columns are matched to the lines by index, and the last one serves every further
        // line, so a vector z is shared by all of them.
        const Mat& z = zs[std::min(i, zs.size() - 1)];
        set(l, "ZData", z.rows() == 1 ? z : transpose(z));
      }
      apply_spec(l, *p.ax, spec);
      made.push_back(&l);
    }
    k = next;
  }
  set_trailing(made, a, k, who);
  return made;
}

// The lines are made first and the scales set afterwards, because take_axes may already have reset
// the axes when NextPlot is "replace", and that reset would undo scales set any earlier.
Mat plot_scaled(const Cell& args, const char* who, const char* xscale, const char* yscale) {
  plot_args p = take_axes(args);
  Mat h = handles(lines_of(p, who, false));
  if (xscale) set(*p.ax, "XScale", str(xscale));
  if (yscale) set(*p.ax, "YScale", str(yscale));
  return h;
}

// The series commands that take (y) or (x, y), a spec, then pairs: one group per column.
std::vector<gobj*> group_series(plot_args& p, const char* who, const char* kind,
                                std::size_t& rest) {
  const std::vector<Mat>& a = p.a;
  std::size_t n = 0;
  while (n < a.size() && n < 2 && is_data(a[n])) ++n;
  if (n == 0) rt_error(std::string("Invalid call to ") + who);
  // Either one data argument (y against 1:n) or two (x and y); any further data argument is left
  // for set_trailing.
  Mat x = n == 1 ? index_of(a[0]) : a[0], y = n == 1 ? a[0] : a[1];
  linespec_t spec;
  rest = n;
  if (rest < a.size() && is_text(a[rest])) {
    spec = parse_linespec(text_of(a[rest]));
    if (spec.ok) ++rest;
  }
  std::vector<gobj*> made;
  for (auto& xy : pair_up(x, y, who)) {
    gobj& g = add_object(*p.ax, "hggroup", kind);
    set(g, "XData", xy.first.rows() == 1 ? xy.first : transpose(xy.first));
    set(g, "YData", xy.second.rows() == 1 ? xy.second : transpose(xy.second));
    apply_spec(g, *p.ax, spec);
    made.push_back(&g);
  }
  return made;
}

Mat simple_series(const Cell& args, const char* who, const char* kind) {
  plot_args p = take_axes(args);
  std::size_t rest;
  std::vector<gobj*> made = group_series(p, who, kind, rest);
  for (gobj* g : made) {
    // For stem, the marker becomes "o" when the spec gave none, and the line style is then forced
    // to "-", which overrides the "none" that apply_spec sets for a spec naming only a marker.
    if (std::string(kind) == "stem" && text(*g, "Marker") == "none") set(*g, "Marker", str("o"));
    if (std::string(kind) == "stem") set(*g, "LineStyle", str("-"));
    // An area's fill takes the line colour that apply_spec just chose from the spec or the colour
    // order.
    if (std::string(kind) == "area") set(*g, "FaceColor", get(*g, "Color"));
  }
  set_trailing(made, p.a, rest, who);
  return handles(made);
}

Mat bars(const Cell& args, const char* who, const char* kind) {
  plot_args p = take_axes(args);
  std::size_t rest;
  // bar(y, width) and bar(x, y, width): a number after the data is the bar width.
  double width = 0.8;
  std::vector<Mat>& a = p.a;
  std::size_t nd = 0;
  while (nd < a.size() && is_data(a[nd])) ++nd;
  // A trailing scalar is a width only when the first argument is not a scalar: bar(x, y, 0.5)
  // gives width 0.5, but bar(5, 2) stays x = 5, y = 2.
  if (nd >= 2 && a[nd - 1].numel() == 1 && a[0].numel() > 1) width = double(a[nd - 1].r), a.erase(a.begin() + long(nd - 1));
  // The layout words; "hist" draws the bars as one patch whose bars touch.
  bool stacked = false, hist_style = false;
  for (std::size_t k = 0; k < a.size(); ++k) {
    std::string w = is_text(a[k]) ? lower(text_of(a[k])) : "";
    if (w != "stacked" && w != "grouped" && w != "hist") continue;
    stacked = stacked || w == "stacked";
    hist_style = hist_style || w == "hist";
    // Erasing and stepping k back makes the loop look at the argument that moved into this slot,
    // so layout words anywhere in the list are all removed.
    a.erase(a.begin() + long(k--));
  }
  if (hist_style) width = 1;
  std::vector<gobj*> made = group_series(p, who, kind, rest);
  for (std::size_t k = 0; k < made.size(); ++k) {
    gobj& g = *made[k];
    // With "hist" the series' object type and its Type property both become patch.
    if (hist_style) g.type = "patch", *prop(g, "Type") = str("patch");
    g.props.push_back({"BarWidth", Mat(m_type(width))});
    g.props.push_back({"BarLayout", str(stacked ? "stacked" : "grouped")});
    // Each series records its index and the series count; with three columns these are [0 3], [1
    // 3] and [2 3].
    g.props.push_back({"__series__", row_of({double(k), double(made.size())})});
    set(g, "FaceColor", get(g, "Color"));
  }
  // The bars' positions are the ticks of their axis.
  if (!made.empty()) set(*p.ax, std::string(kind) == "bar" ? "XTick" : "YTick", get(*made[0], "XData"));
  set_trailing(made, a, rest, who);
  return handles(made);
}

// fill(x, y, c) and patch(x, y, c): a polygon per column, its colour a spec or RGB.
Mat polygons(const Cell& args, const char* who, bool add_only) {
  // For patch (add_only true) the axes are never reset, whatever NextPlot says.
  plot_args p = take_axes(args, add_only);
  const std::vector<Mat>& a = p.a;
  std::vector<gobj*> made;
  std::size_t k = 0;
  while (k + 1 < a.size() && is_data(a[k]) && is_data(a[k + 1])) {
    Mat face;
    std::size_t next = k + 2;
    if (next < a.size()) {
      Mat c;
      // A colour name or RGB triple after x, y sets the face colour; any other data argument is
      // taken as colour data.
      if (color_of(a[next], c)) face = c, ++next;
      else if (is_data(a[next])) face = a[next], ++next;
    }
    for (auto& xy : pair_up(a[k], a[k + 1], who)) {
      gobj& o = add_object(*p.ax, "patch");
      set(o, "XData", xy.first.cols() == 1 ? xy.first : transpose(xy.first));
      set(o, "YData", xy.second.cols() == 1 ? xy.second : transpose(xy.second));
      set(o, "FaceColor", face.isempty() || face.numel() != 3 ? next_color(*p.ax) : face);
      // Colour data that is not three elements goes to CData, and the face colour then comes from
      // the colour order.
      if (face.numel() != 3 && !face.isempty()) set(o, "CData", face);
      made.push_back(&o);
    }
    k = next;
    // A group that made no patch, such as two empty matrices with no columns, ends the loop.
    if (made.empty()) break;
  }
  set_trailing(made, a, k, who);
  return handles(made);
}

}  // namespace

Mat plot(const Cell& args) { return plot_scaled(args, "plot", nullptr, nullptr); }
Mat semilogx(const Cell& args) { return plot_scaled(args, "semilogx", "log", nullptr); }
Mat semilogy(const Cell& args) { return plot_scaled(args, "semilogy", nullptr, "log"); }
Mat loglog(const Cell& args) { return plot_scaled(args, "loglog", "log", "log"); }

Mat plot3(const Cell& args) {
  plot_args p = take_axes(args);
  Mat h = handles(lines_of(p, "plot3", true));
  set(*p.ax, "View", row_of({-37.5, 30}));
  return h;
}

// line(x, y), line(x, y, z) and line('XData', x, 'YData', y, ...): added to
// the axes whatever hold says.
Mat line(const Cell& args) {
  // Each new line takes the next colour from the colour order; line has no spec argument.
  plot_args p = take_axes(args, true);
  std::vector<gobj*> made;
  std::size_t k = 0;
  if (p.a.size() >= 2 && is_data(p.a[0]) && is_data(p.a[1])) {
    // A third data argument is the z data, and every pair gets it whole as ZData.
    bool three = p.a.size() >= 3 && is_data(p.a[2]);
    for (auto& xy : pair_up(p.a[0], p.a[1], "line")) {
      gobj& l = add_object(*p.ax, "line");
      set(l, "XData", xy.first.rows() == 1 ? xy.first : transpose(xy.first));
      set(l, "YData", xy.second.rows() == 1 ? xy.second : transpose(xy.second));
      if (three) set(l, "ZData", p.a[2]);
      set(l, "Color", next_color(*p.ax));
      made.push_back(&l);
    }
    k = three ? 3 : 2;
  } else {
    // With no leading x, y, a single line is made, and the property pairs fill it.
    gobj& l = add_object(*p.ax, "line");
    set(l, "Color", next_color(*p.ax));
    made.push_back(&l);
  }
  set_trailing(made, p.a, k, "line");
  return handles(made);
}

Mat stairs(const Cell& args) { return simple_series(args, "stairs", "stairs"); }
Mat stem(const Cell& args) { return simple_series(args, "stem", "stem"); }
Mat area(const Cell& args) { return simple_series(args, "area", "area"); }

// errorbar(y, e), errorbar(x, y, e), errorbar(x, y, lo, hi), with a spec.
Mat errorbar(const Cell& args) {
  plot_args p = take_axes(args);
  std::vector<Mat>& a = p.a;
  std::size_t nd = 0;
  while (nd < a.size() && is_data(a[nd])) ++nd;
  if (nd < 2) rt_error("Invalid call to errorbar");
  // With two data arguments, errorbar(y, e) plots y against 1:n; with three or more, x comes
  // first; lo and hi are the same matrix unless a fourth argument gives hi.
  Mat x = nd == 2 ? index_of(a[0]) : a[0], y = nd == 2 ? a[0] : a[1];
  Mat lo = a[nd == 2 ? 1 : 2], hi = nd >= 4 ? a[3] : lo;
  plot_args q;
  q.ax = p.ax;
  q.a = {x, y};
  // The arguments are rebuilt as x, y and then whatever followed the data, so group_series finds
  // the spec and the property pairs in their usual place.
  q.a.insert(q.a.end(), a.begin() + long(nd), a.end());
  std::size_t k;
  std::vector<gobj*> made = group_series(q, "errorbar", "errorbar", k);
  for (gobj* g : made) {
    // Every series gets the same LData and UData matrices.
    g->props.push_back({"LData", lo});
    g->props.push_back({"UData", hi});
  }
  set_trailing(made, q.a, k, "errorbar");
  return handles(made);
}

// scatter(x, y, s, c, 'filled', marker): markers only, size and colour per point or for all.
Mat scatter(const Cell& args) {
  plot_args p = take_axes(args);
  std::vector<Mat>& a = p.a;
  if (a.size() < 2 || !is_data(a[0]) || !is_data(a[1])) rt_error("Invalid call to scatter");
  gobj& g = add_object(*p.ax, "hggroup", "scatter");
  set(g, "XData", a[0].rows() == 1 ? a[0] : transpose(a[0]));
  set(g, "YData", a[1].rows() == 1 ? a[1] : transpose(a[1]));
  set(g, "Marker", str("o"));
  set(g, "LineStyle", str("none"));
  g.props.push_back({"SizeData", Mat(36.0)});
  Mat color = next_color(*p.ax), c;
  std::size_t k = 2;
  // An empty size argument keeps the default of 36, but still counts as an argument.
  if (k < a.size() && is_data(a[k])) {
    if (!a[k].isempty()) set(g, "SizeData", a[k]);
    ++k;
  }
  // A colour name or triple colours all markers; other data becomes per-point CData, and the
  // colour from the colour order stays.
  if (k < a.size() && color_of(a[k], c)) color = c, ++k;
  else if (k < a.size() && is_data(a[k])) set(g, "CData", a[k]), ++k;
  set(g, "Color", color);
  // "filled" and marker letters may follow in any order; the first other text ends them and
  // becomes a property name.
  for (; k < a.size() && is_text(a[k]); ++k) {
    std::string w = lower(text_of(a[k]));
    if (w == "filled") set(g, "MarkerFaceColor", str("flat"));
    else if (parse_linespec(w).ok && !parse_linespec(w).marker.empty())
      set(g, "Marker", str(parse_linespec(w).marker));
    else break;
  }
  set_trailing({&g}, a, k, "scatter");
  return handles({&g});
}

Mat bar(const Cell& args) { return bars(args, "bar", "bar"); }
Mat barh(const Cell& args) { return bars(args, "barh", "barh"); }
Mat fill(const Cell& args) { return polygons(args, "fill", false); }
Mat patch(const Cell& args) { return polygons(args, "patch", true); }
