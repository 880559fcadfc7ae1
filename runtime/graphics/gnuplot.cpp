// The gnuplot writer: a figure as a gnuplot script, each axes one plot of a
// multiplot, each object one element of its plot with the data inline.
#include "graphics/gnuplot.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cctype>
#include <cstring>
#include <sstream>

#include "fns/util.h"

namespace zl {
namespace gfx {

namespace {

// A gnuplot string: double quotes, so that "\n" parts the lines of a label.
std::string quote(const std::string& s) {
  std::string q = "\"";
  for (char ch : s) {
    if (ch == '"' || ch == '\\') q += '\\';
    if (ch == '\n') {
      q += "\\n";
      continue;
    }
    q += ch;
  }
  return q + "\"";
}

// TeX's Greek letters and a few symbols, as M's "tex" interpreter shows them.
std::string tex_symbols(const std::string& s) {
  static const char* const names[][2] = {
      {"alpha", "α"}, {"beta", "β"}, {"gamma", "γ"}, {"delta", "δ"}, {"epsilon", "ε"},
      {"zeta", "ζ"}, {"eta", "η"}, {"theta", "θ"}, {"kappa", "κ"}, {"lambda", "λ"},
      {"mu", "μ"}, {"nu", "ν"}, {"xi", "ξ"}, {"pi", "π"}, {"rho", "ρ"}, {"sigma", "σ"},
      {"tau", "τ"}, {"phi", "φ"}, {"chi", "χ"}, {"psi", "ψ"}, {"omega", "ω"},
      {"Gamma", "Γ"}, {"Delta", "Δ"}, {"Theta", "Θ"}, {"Lambda", "Λ"}, {"Pi", "Π"},
      {"Sigma", "Σ"}, {"Phi", "Φ"}, {"Psi", "Ψ"}, {"Omega", "Ω"}, {"circ", "°"},
      {"pm", "±"}, {"infty", "∞"}, {"cdot", "·"}, {"times", "×"}, {"leq", "≤"}, {"geq", "≥"}};
  std::string out;
  // A name matches only right after a backslash and only when the next character is not a letter,
  // so "\pi" becomes π but "\pix" is copied unchanged. On a match, k skips the name and the loop's
  // ++k skips past it.
  for (std::size_t k = 0; k < s.size(); ++k) {
    bool done = false;
    if (s[k] == '\\')
      for (const auto& n : names) {
        std::size_t len = std::strlen(n[0]);
        // At the very end of the string, s[k + 1 + len] reads the terminating null, which is not a
        // letter, so a name at the end still matches.
        if (s.compare(k + 1, len, n[0]) == 0 && !std::isalpha(static_cast<unsigned char>(s[k + 1 + len]))) {
          out += n[1];
          k += len;
          done = true;
          break;
        }
      }
    if (!done) out += s[k];
  }
  return out;
}

// A string property, or the lines of a cell of strings joined.
std::string label_text(const Mat& v) {
  // A cell gives one line per element, joined with newlines.
  if (v.box_ && held_cell(v)) {
    std::string s;
    for (const Mat& line : elements_of(unboxed(v))) s += (s.empty() ? "" : "\n") + text_of(line);
    return tex_symbols(s);
  }
  // Anything that is neither a cell nor text has no label.
  if (!v.isstr()) return "";
  std::string s;
  // A char matrix is stored column-major, so row i's characters sit at i, i + rows, i + 2*rows.
  // Each row becomes one line, e.g. a 2x3 matrix "abc";"def" gives "abc\ndef".
  for (int i = 0; i < v.rows(); ++i) {
    std::string line;
    for (int j = 0; j < v.cols(); ++j) line += char(v.re()[i + j * v.rows()]);
    s += (i ? "\n" : "") + line;
  }
  return tex_symbols(s);
}

std::vector<std::string> split_lines(const std::string& s) {
  // Lines are split on newlines; a trailing newline adds no empty last line.
  std::vector<std::string> lines;
  std::istringstream in(s);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

std::string hex(const Mat& c) {
  // Only a three-element numeric colour gives a result. Names such as "none" or "flat" give an
  // empty string, which callers read as no RGB colour.
  if (c.numel() != 3 || c.isstr()) return "";
  char buf[8];
  // Each channel is clamped to 0..1 and rounded to a byte, so [1 0.5 0] gives 255, 128, 0 and
  // "#ff8000".
  auto byte = [&](int k) { return int(std::lround(std::clamp(double(c.re()[k]), 0.0, 1.0) * 255)); };
  std::snprintf(buf, sizeof buf, "#%02x%02x%02x", byte(0), byte(1), byte(2));
  return buf;
}

std::string num(double v) {
  // Finite values get ten significant digits. Infinities are written as ±1e308, so the script
  // always holds a number gnuplot can parse.
  if (std::isnan(v)) return "NaN";
  if (std::isinf(v)) return v > 0 ? "1e308" : "-1e308";
  char buf[32];
  std::snprintf(buf, sizeof buf, "%.10g", v);
  return buf;
}

int point_type(const std::string& marker, bool filled) {
  // The marker character's position in marks picks the point type from open or full. Any marker
  // not one character long, or not in the list, gives -1.
  static const char* const marks = "+x*sod^v><ph.";
  static const int open[] = {1, 2, 3, 4, 6, 12, 8, 10, 8, 10, 3, 3, 7};
  static const int full[] = {1, 2, 3, 5, 7, 13, 9, 11, 9, 11, 3, 3, 7};
  const char* at = marker.size() == 1 ? std::strchr(marks, marker[0]) : nullptr;
  if (!at) return -1;
  return (filled ? full : open)[at - marks];
}

int dash_type(const std::string& style) {
  // Only "--", ":" and "-." map to dash types 2, 3 and 4; "-" and any other style give 1.
  return style == "--" ? 2 : style == ":" ? 3 : style == "-." ? 4 : 1;
}

std::string gnuplot_location(const std::string& loc) {
  // A trailing "outside" puts the key outside the plot and is cut off before the direction words
  // are read, e.g. "northeastoutside" gives "outside top right".
  std::string l = lower(loc);
  bool outside = l.size() > 7 && l.compare(l.size() - 7, 7, "outside") == 0;
  if (outside) l = l.substr(0, l.size() - 7);
  // The vertical place comes from a leading south or north, the horizontal one from west or east
  // anywhere in the name. "best" lands at the right, vertically centred.
  std::string v = l.find("south") == 0 ? "bottom" : l.find("north") == 0 ? "top" : "center";
  std::string h = l.find("west") != std::string::npos ? "left"
                  : l.find("east") != std::string::npos || l == "best" ? "right" : "center";
  if (l == "east" || l == "west") v = "center";
  return (outside ? "outside " : "inside ") + v + " " + h;
}

// The style of a line-like object: "with lines|points|linespoints ..." (or
// the drawing given) and its colour.
std::string line_style(const gobj& o, const Mat& color, const std::string& with = "") {
  // LineStyle "none" drops the line and Marker "none" drops the points. When both are shown the
  // element uses linespoints, unless a drawing is passed in.
  std::string style = text(o, "LineStyle"), marker = text(o, "Marker");
  bool line = style != "none", mark = marker != "none";
  std::ostringstream w;
  w << "with " << (!with.empty() ? with : line && mark ? "linespoints" : mark ? "points" : "lines");
  std::string c = hex(color);
  if (!c.empty()) w << " lc rgb '" << c << "'";
  // Widths are doubled and kept at least 0.5, so a LineWidth of 0.5 writes lw 1.
  w << " lw " << num(std::max(number(o, "LineWidth") * 2, 0.5));
  if (line) w << " dt " << dash_type(style);
  if (mark) {
    std::string face = text(o, "MarkerFaceColor");
    // The marker counts as filled when MarkerFaceColor is "flat", "auto" or an RGB triple; this
    // selects the full point type.
    bool filled = face == "flat" || face == "auto" || !hex(get(o, "MarkerFaceColor")).empty();
    // MarkerSize is divided by 6, so a size of 6 gives ps 1.
    w << " pt " << point_type(marker, filled) << " ps " << num(number(o, "MarkerSize") / 6);
  }
  return w.str();
}

// Writes one scan of points, a blank line where a value is not finite (a gap).
void write_points(std::ostringstream& d, const std::vector<std::vector<double> >& cols) {
  // Only as many rows as the shortest column are written, so unequal columns never read past an
  // end.
  std::size_t n = cols.empty() ? 0 : cols[0].size();
  for (const auto& c : cols) n = std::min(n, c.size());
  for (std::size_t i = 0; i < n; ++i) {
    bool gap = false;
    // A NaN or infinity in any column turns the whole row into a blank line, which gnuplot reads
    // as a break in the curve.
    for (const auto& c : cols) gap = gap || !std::isfinite(c[i]);
    if (gap) {
      d << "\n";
      continue;
    }
    for (std::size_t k = 0; k < cols.size(); ++k) d << (k ? " " : "") << num(cols[k][i]);
    d << "\n";
  }
  // The line "e" ends one inline data block read by a '-' element.
  d << "e\n";
}

// Collects the plot command's elements and their data. Every element reads from '-', so gnuplot
// takes the data blocks in turn, and elements and blocks must be added in matching order.
struct plot_t {
  std::vector<std::string> elements;  // the parts of the plot command
  std::ostringstream data;            // their inline data, in the same order
  bool three = false;                 // splot
  // An empty title writes notitle, keeping the element out of the key.
  void add(const std::string& element, const std::string& title) {
    elements.push_back("'-' " + element + (title.empty() ? " notitle" : " title " + quote(title)));
  }
};

std::vector<double> data_of(const gobj& o, const char* name) {
  // An absent property gives an empty vector.
  const Mat* v = prop(o, name);
  return v ? values_of(*v) : std::vector<double>();
}

// A surface as scans of x y z (c) for pm3d and line drawings.
void write_grid(std::ostringstream& d, const gobj& o, bool with_c) {
  Mat x = get(o, "XData"), y = get(o, "YData"), z = get(o, "ZData"), c = get(o, "CData");
  // Each row of ZData becomes one scan, followed by a blank line. X, Y and Z share the same
  // column-major index, so X and Y must have Z's shape.
  int m = z.rows(), n = z.cols();
  bool cgrid = c.rows() == m && c.cols() == n;
  for (int i = 0; i < m; ++i) {
    for (int j = 0; j < n; ++j) {
      std::size_t k = std::size_t(i + j * m);
      d << num(x.re()[k]) << " " << num(y.re()[k]) << " " << num(z.re()[k]);
      // The fourth column is CData when it matches Z's size, else Z itself, so the colour then
      // follows the height.
      if (with_c) d << " " << num(cgrid ? double(c.re()[k]) : double(z.re()[k]));
      d << "\n";
    }
    d << "\n";
  }
  d << "e\n";
}

void add_bar(plot_t& p, const gobj& o, const std::string& title) {
  std::vector<double> x = data_of(o, "XData"), y = data_of(o, "YData");
  std::vector<double> series = data_of(o, "__series__");
  double gap = 1;
  // Bar spacing is the distance between the two smallest x values; a single bar keeps a spacing of
  // 1.
  if (x.size() > 1) {
    std::vector<double> s = x;
    std::sort(s.begin(), s.end());
    gap = s[1] - s[0];
  }
  double width = number(o, "BarWidth") * gap;
  // __series__ holds the bar's series index and the number of series. Grouped bars split the width
  // and shift each series off centre: with BarWidth 0.8, spacing 1 and two series, w is 0.4 and
  // series 0 shifts by -0.2.
  double k = series.empty() ? 0 : series[0], count = series.empty() ? 1 : series[1];
  bool grouped = text(o, "BarLayout") != "stacked" && count > 1;
  double w = grouped ? width / count : width;
  double shift = grouped ? (k - (count - 1) / 2) * w : 0;
  bool horizontal = o.kind == "barh";
  std::vector<double> bx, by, dx, dy;
  for (std::size_t i = 0; i < x.size() && i < y.size(); ++i) {
    // Each bar is a box centred at half its height, written as x y dx dy half-widths for
    // boxxyerror. For barh the roles swap, so the value runs along x.
    double pos = x[i] + shift, half = y[i] / 2;
    bx.push_back(horizontal ? half : pos), by.push_back(horizontal ? pos : half);
    dx.push_back(horizontal ? std::fabs(half) : w / 2), dy.push_back(horizontal ? w / 2 : std::fabs(half));
  }
  std::string fc = hex(get(o, "FaceColor"));
  // Bars with no RGB FaceColor are filled with #0072bd, and every bar gets a black border.
  p.add("using 1:2:3:4 with boxxyerror fs solid 1.0 border lc rgb '#000000' fc rgb '" +
            (fc.empty() ? std::string("#0072bd") : fc) + "'",
        title);
  write_points(p.data, {bx, by, dx, dy});
}

// One child of the axes as plot elements.
void add_object(plot_t& p, const gobj& o, const std::string& title) {
  // Hidden objects are skipped. Text objects are skipped here too, because they are written as
  // labels instead of plot elements.
  if (!is_on(o, "Visible") || o.type == "text") return;
  Mat color = get(o, "Color");
  std::vector<double> x = data_of(o, "XData"), y = data_of(o, "YData"), z = data_of(o, "ZData");
  // ZData whose length differs from XData is replaced by zeros, so a 3-D line still has three
  // equal columns.
  if (z.size() != x.size()) z.assign(x.size(), 0.0);
  if (o.kind == "bar" || o.kind == "barh") {
    add_bar(p, o, title);
  } else if (o.type == "line") {
    p.add(line_style(o, color), title);
    // In splot a line carries its z values; in a flat plot it carries only x and y.
    write_points(p.data, p.three ? std::vector<std::vector<double> >{x, y, z}
                                 : std::vector<std::vector<double> >{x, y});
  } else if (o.type == "patch") {
    std::string fc = hex(get(o, "FaceColor"));
    std::string ec = hex(get(o, "EdgeColor"));
    // The patch's vertices are closed into one filled polygon; without an RGB EdgeColor it has no
    // border.
    p.add("with filledcurves closed fs solid 1.0 " +
              (ec.empty() ? std::string("noborder") : "border lc rgb '" + ec + "'") + " fc rgb '" +
              (fc.empty() ? std::string("#0072bd") : fc) + "'",
          title);
    write_points(p.data, {x, y});
  } else if (o.type == "surface") {
    std::string face = text(o, "FaceColor"), edge = hex(get(o, "EdgeColor"));
    // A pure white face is treated as a wire mesh. Only the edges are drawn, and they take the
    // legend title instead of the faces.
    bool white = hex(get(o, "FaceColor")) == "#ffffff";
    if (!white && face != "none") {
      p.add("using 1:2:3:4 with pm3d", title);
      write_grid(p.data, o, true);
    }
    if (text(o, "EdgeColor") != "none") {
      // Without an RGB EdgeColor the edges are coloured through the palette, which is why the grid
      // then carries a fourth colour column.
      p.add(edge.empty() ? "using 1:2:3:4 with lines lc palette" : "with lines lc rgb '" + edge + "'",
            white ? title : "");
      write_grid(p.data, o, edge.empty());
    }
  } else if (o.type == "image") {
    Mat c = get(o, "CData");
    std::vector<double> xd = data_of(o, "XData"), yd = data_of(o, "YData");
    int m = c.rows(), n = c.cols();
    // Pixel centres are spread evenly between the first and last XData and YData. For example,
    // XData [1 5] with three columns gives dx 2 and centres 1, 3, 5. A single column or row uses a
    // step of 1.
    double dx = n > 1 ? (xd.back() - xd.front()) / (n - 1) : 1, dy = m > 1 ? (yd.back() - yd.front()) / (m - 1) : 1;
    p.add("using 1:2:3 with image", title);
    for (int i = 0; i < m; ++i) {
      for (int j = 0; j < n; ++j)
        p.data << num(xd.front() + j * dx) << " " << num(yd.front() + i * dy) << " "
               << num(c.re()[i + j * m]) << "\n";
      p.data << "\n";
    }
    p.data << "e\n";
  } else if (o.kind == "stairs") {
    p.add(line_style(o, color, "steps"), title);
    write_points(p.data, {x, y});
  } else if (o.kind == "stem") {
    // Stems are drawn as impulses with no title, then markers at the tips carry the title, so the
    // key shows one entry.
    p.add("with impulses lc rgb '" + hex(color) + "'", "");
    write_points(p.data, {x, y});
    p.add(line_style(o, color, "points"), title);
    write_points(p.data, {x, y});
  } else if (o.kind == "errorbar") {
    std::vector<double> lo = data_of(o, "LData"), hi = data_of(o, "UData"), ylo, yhi;
    for (std::size_t i = 0; i < y.size(); ++i) {
      // When LData or UData is shorter than YData, its last value is reused for the remaining
      // points.
      ylo.push_back(y[i] - (lo.empty() ? 0 : lo[std::min(i, lo.size() - 1)]));
      yhi.push_back(y[i] + (hi.empty() ? 0 : hi[std::min(i, hi.size() - 1)]));
    }
    // Error bars use pt 0, so no marker is drawn with them. The line with its markers follows as a
    // second element and holds the title.
    p.add("using 1:2:3:4 with yerrorbars lc rgb '" + hex(color) + "' pt 0", "");
    write_points(p.data, {x, y, ylo, yhi});
    p.add(line_style(o, color), title);
    write_points(p.data, {x, y});
  } else if (o.kind == "area") {
    // The area is filled down to y = 0.
    p.add("with filledcurves y1=0 fs solid 1.0 fc rgb '" + hex(get(o, "FaceColor")) + "'", title);
    write_points(p.data, {x, y});
  } else if (o.kind == "scatter") {
    std::vector<double> s = data_of(o, "SizeData");
    std::vector<double> ps;
    for (std::size_t i = 0; i < x.size(); ++i)
      ps.push_back(std::sqrt(s.empty() ? 36 : s[std::min(i, s.size() - 1)]) / 6);
    bool filled = text(o, "MarkerFaceColor") == "flat";
    p.add("using 1:2:3 with points pt " + std::to_string(point_type(text(o, "Marker"), filled)) +
              " ps variable lc rgb '" + hex(color) + "'",
          title);
    write_points(p.data, {x, y, ps});
  } else if (o.kind == "quiver") {
    std::vector<double> u = data_of(o, "UData"), v = data_of(o, "VData");
    // Arrows scaled so that the longest spans 0.9 of the grid spacing (times the factor).
    double longest = 0, spacing = 1;
    for (std::size_t i = 0; i < u.size() && i < v.size(); ++i) longest = std::max(longest, std::hypot(u[i], v[i]));
    std::vector<double> xs = x;
    std::sort(xs.begin(), xs.end());
    // Spacing is the gap between the two smallest distinct x values. With x on 0, 1, 2, a longest
    // arrow of 2 and a factor of 0.9, the scale is 0.9*0.9*1/2 = 0.405.
    xs.erase(std::unique(xs.begin(), xs.end()), xs.end());
    if (xs.size() > 1) spacing = xs[1] - xs[0];
    double f = number(o, "AutoScaleFactor");
    // A zero longest arrow or a factor that is not positive leaves the lengths unscaled.
    double scale = longest > 0 && f > 0 ? 0.9 * f * spacing / longest : 1;
    for (double& e : u) e *= scale;
    for (double& e : v) e *= scale;
    p.add("using 1:2:3:4 with vectors head filled lc rgb '" + hex(color) + "'", title);
    write_points(p.data, {x, y, u, v});
  } else if (o.kind == "contour") {
    std::string edge = hex(get(o, "EdgeColor"));
    if (text(o, "Fill") == "on") {
      // Filled contours first draw the grid as a coloured map with no contour lines.
      p.add("using 1:2:3 with pm3d nocontours", "");
      write_grid(p.data, o, false);
    }
    // nosurface hides the grid itself, so only the contour lines at the levels set in axes_script
    // are drawn.
    p.add("using 1:2:3 with lines nosurface " + (edge.empty() ? std::string("lc palette") : "lc rgb '" + edge + "'"),
          title);
    write_grid(p.data, o, false);
  }
}

// The title and the axis labels. In a flat plot the title and the x label
// stand at fixed places beside the frame, so that they stay on a small page
// where gnuplot's own places would fall off it.
void write_labels(std::ostringstream& s, const gobj& ax, bool three, const std::vector<double>& pos) {
  // pos is the axes Position: left, bottom, width and height as fractions of the page.
  double fs = number(ax, "FontSize");
  for (const char* which : {"Title", "XLabel", "YLabel", "ZLabel"}) {
    // Each label property holds the handle of a text object. A null lookup or an empty string
    // skips that label.
    const gobj* t = find(number(ax, which));
    std::string str = t ? label_text(get(*t, "String")) : "";
    if (str.empty()) continue;
    std::string w = which;
    double size = t ? number(*t, "FontSize") : fs;
    // The title's font is 1.1 times its size.
    std::string font = " font '," + num(w == "Title" ? size * 1.1 : size) + "'";
    // In a flat plot the title is centred over the frame's top edge and raised 0.8 character
    // heights. The x label sits under the bottom edge, lowered 2.1. The other labels use gnuplot's
    // own xlabel, ylabel and zlabel.
    if (!three && (w == "Title" || w == "XLabel"))
      s << "set label " << quote(str) << " at screen " << num(pos[0] + pos[2] / 2) << ",screen "
        << num(w == "Title" ? pos[1] + pos[3] : pos[1]) << " center offset 0," << (w == "Title" ? "0.8" : "-2.1")
        << font << "\n";
    else
      s << "set " << lower(w) << " " << quote(str) << font << "\n";
  }
}

}  // namespace

std::string axes_script(const gobj& ax, const gobj& fig) {
  std::ostringstream s;
  // reset clears what the previous axes set in the multiplot, so each axes starts from gnuplot's
  // defaults.
  s << "reset\n";
  std::vector<double> pos = values_of(get(ax, "Position"));
  // The legend and colour bar of these axes; a colour bar takes the right
  // part of the axes' place, as M narrows axes for one.
  bool colorbar = false;
  const gobj* legend = nullptr;
  for (double k : fig.children) {
    const gobj& o = *find(k);
    // Legends and colour bars are children of the figure; __axes__ ties them to the axes with this
    // handle.
    if (number(o, "__axes__") != ax.handle) continue;
    if (o.kind == "colorbar") colorbar = true;
    if (o.kind == "legend" && is_on(o, "Visible")) legend = &o;
  }
  // The colour bar's left edge is taken at 90% of the original width, before the axes shrink to
  // 85%, so the bar sits in the freed right part.
  double bar_x = pos[0] + pos[2] * 0.9;
  if (colorbar) pos[2] *= 0.85;
  double fs = number(ax, "FontSize");
  std::vector<double> view = values_of(get(ax, "View"));
  // Contours and surfaces seen from above (pcolor, view(2)) are drawn as a map by splot.
  const gobj* contour = nullptr;
  bool has_surface = false;
  for (double k : ax.children) {
    // The last contour child supplies the levels, and any surface also forces splot.
    if (find(k)->kind == "contour") contour = find(k);
    has_surface = has_surface || find(k)->type == "surface";
  }
  bool has_contour = contour != nullptr || has_surface;
  if (contour) {
    // gnuplot draws the contour lines of the levels at the base of the plot.
    s << "set contour base\nset cntrparam levels discrete ";
    std::vector<double> levels = data_of(*contour, "LevelList");
    for (std::size_t i = 0; i < levels.size(); ++i) s << (i ? "," : "") << num(levels[i]);
    s << "\n";
  }
  // A plot is flat only when View is exactly [0 90] and there is no contour or surface. pcolor and
  // view(2) still use splot, then with set view map.
  bool three = !(view.size() == 2 && view[0] == 0 && view[1] == 90) || has_contour;
  // gnuplot's view takes the tilt from vertical and the azimuth, both kept within 0..360. For
  // example, View [-37.5 30] gives "set view 60,322.5".
  if (three && !(view[0] == 0 && view[1] == 90))
    s << "set view " << num(std::fmod(90 - view[1] + 360, 360.0)) << "," << num(std::fmod(std::fmod(view[0], 360.0) + 360, 360.0)) << "\n";
  else if (three)
    s << "set view map\n";
  // A flat plot fills the axes' Position exactly; a 3-D view or a fixed
  // aspect ratio gets the box around it and lets gnuplot fit the plot.
  std::string aspect = text(ax, "__aspect__");
  bool rotated = three && !(view[0] == 0 && view[1] == 90);
  // With normal aspect, the four margins pin the plot frame exactly to Position. Otherwise origin
  // and size add 0.08 of padding at the lower left and 0.12 overall, and gnuplot fits the plot
  // inside.
  if (aspect == "normal" && !rotated) {
    s << "set lmargin at screen " << num(pos[0]) << "; set rmargin at screen " << num(pos[0] + pos[2])
      << "\nset bmargin at screen " << num(pos[1]) << "; set tmargin at screen " << num(pos[1] + pos[3]) << "\n";
  } else {
    s << "set origin " << num(pos[0] - 0.08) << "," << num(pos[1] - 0.08) << "\nset size "
      << num(pos[2] + 0.12) << "," << num(pos[3] + 0.12) << "\n";
    // "square" keeps a square frame; any other aspect uses ratio -1, equal data units on both
    // axes.
    if (aspect != "normal") s << "set size " << (aspect == "square" ? "square" : "ratio -1") << "\n";
  }
  write_labels(s, ax, three, pos);
  // Limits are refreshed before the ranges are read below; this call may change the axes object.
  update_limits(const_cast<gobj&>(ax));
  for (const char* a : {"x", "y", "z"}) {
    std::string A(1, char(std::toupper(a[0])));
    if (!three && A == "Z") continue;
    std::vector<double> lim = values_of(get(ax, A + "Lim"));
    bool reverse = text(ax, (A + "Dir").c_str()) == "reverse";
    // For a reversed direction the range is written largest first, e.g. [10:0], which gnuplot
    // draws reversed.
    s << "set " << a << "range [" << num(lim[reverse]) << ":" << num(lim[!reverse]) << "]\n";
    if (text(ax, (A + "Scale").c_str()) == "log") s << "set logscale " << a << "\n";
    std::vector<double> ticks = values_of(get(ax, A + "Tick"));
    Mat labels = get(ax, A + "TickLabel");
    // Tick labels come from a cell, one per element, or from a char matrix, one per row. With
    // neither, each tick is labelled by tick_label. Ticks beyond the given labels get empty names.
    std::vector<Mat> names = labels.box_ ? elements_of(unboxed(labels)) : std::vector<Mat>();
    if (!labels.box_ && labels.isstr())
      for (const std::string& line : split_lines(label_text(labels))) names.push_back(TM(line));
    // The tics are an explicit list of "label" position pairs; mirror repeats them on the opposite
    // side when Box is on.
    s << "set " << a << "tics " << (text(ax, "Box") == "on" ? "mirror" : "nomirror") << " (";
    for (std::size_t i = 0; i < ticks.size(); ++i) {
      std::string name = names.empty() ? "" : i < names.size() ? label_text(names[i]) : "";
      if (names.empty()) name = tick_label(ticks[i]);
      s << (i ? ", " : "") << quote(name) << " " << num(ticks[i]);
    }
    s << ") font '," << num(fs) << "'\n";
    // Major grid lines are light grey, thin and dotted.
    if (is_on(ax, (A + "Grid").c_str())) s << "set grid " << a << "tics lt 1 lc rgb '#c0c0c0' lw 0.5 dt 3\n";
    if (is_on(ax, (A + "MinorGrid").c_str())) s << "set mxtics; set grid m" << a << "tics\n";
  }
  if (three) s << "set ticslevel 0\nset pm3d depthorder\n";
  // In a flat plot, 3 draws the bottom and left borders and 15 draws all four sides; 3-D uses 31.
  // The border takes XColor.
  s << "set border " << (three ? 31 : text(ax, "Box") == "on" ? 15 : 3) << " lc rgb '" << hex(get(ax, "XColor"))
    << "'\n";
  // Hidden axes still plot their children but lose the frame and the tics.
  if (!is_on(ax, "Visible")) s << "unset border; unset xtics; unset ytics; unset ztics\n";
  // Colours of surfaces, images and contours: the figure's colormap over CLim.
  Mat map = get(fig, "Colormap");
  // Colormap is an n-by-3 RGB matrix stored column-major; each row i becomes palette entry i with
  // its red, green and blue.
  s << "set palette maxcolors " << map.rows() << " defined (";
  for (int i = 0; i < map.rows(); ++i)
    s << (i ? ", " : "") << i << " " << num(map.re()[i]) << " " << num(map.re()[i + map.rows()]) << " "
      << num(map.re()[i + 2 * map.rows()]);
  s << ")\n";
  std::vector<double> clim = values_of(get(ax, "CLim"));
  bool direct = false;
  for (double k : ax.children)
    if (find(k)->type == "image" && text(*find(k), "CDataMapping") == "direct") direct = true;
  // Direct image indices are whole numbers from 1, so [0.5:n+0.5] centres index i on colour i,
  // e.g. [0.5:64.5] for 64 colours. Otherwise CLim fixes the range only when set manually or for
  // image axes; in all other cases gnuplot autoscales.
  if (direct) s << "set cbrange [0.5:" << map.rows() + 0.5 << "]\n";
  else if (text(ax, "CLimMode") == "manual" || image_axes(ax)) s << "set cbrange [" << num(clim[0]) << ":" << num(clim[1]) << "]\n";
  if (colorbar)
    s << "set colorbox vertical user origin screen " << num(bar_x) << "," << num(pos[1]) << " size screen "
      << num(pos[2] * 0.05 / 0.85) << "," << num(pos[3]) << "\n";
  else
    s << "unset colorbox\n";
  std::vector<Mat> entries;
  if (legend) {
    Mat str = get(*legend, "String");
    if (str.box_) entries = elements_of(unboxed(str));
    // reverse and Left put the sample before the text; noautotitle keeps untitled elements out of
    // the key.
    s << "set key reverse Left " << gnuplot_location(text(*legend, "Location")) << (is_on(*legend, "Box") ? " box" : " nobox")
      << " noautotitle font '," << num(fs) << "'\n";
  } else {
    s << "unset key\n";
  }
  for (double k : ax.children) {
    const gobj& t = *find(k);
    if (t.type != "text" || !is_on(t, "Visible")) continue;
    std::vector<double> at = values_of(get(t, "Position"));
    // Normalized units map to gnuplot's graph coordinates, and any other units to data
    // coordinates.
    const char* coords = lower(text(t, "Units")) == "normalized" ? "graph" : "first";
    s << "set label " << quote(label_text(get(t, "String"))) << " at " << coords << " " << num(at[0])
      << "," << coords << " " << num(at[1]);
    // In 3-D a missing z coordinate becomes 0.
    if (three) s << "," << coords << " " << num(at.size() > 2 ? at[2] : 0.0);
    s << " " << text(t, "HorizontalAlignment") << " front font '," << num(number(t, "FontSize")) << "' textcolor rgb '"
      << hex(get(t, "Color")) << "'\n";
  }
  plot_t p;
  p.three = three;
  std::size_t item = 0;
  // Legend strings go to lines, patches, surfaces and hggroups in child order. Other children take
  // no entry and do not use one up.
  for (double k : ax.children) {
    const gobj& o = *find(k);
    bool listed = o.type == "line" || o.type == "patch" || o.type == "surface" || o.type == "hggroup";
    std::string title;
    if (listed && item < entries.size()) title = label_text(entries[item]);
    if (listed) ++item;
    add_object(p, o, title);
  }
  if (p.elements.empty()) {
    // Axes without data still show their frame, ticks and labels.
    s << (three ? "splot" : "plot") << " 1/0 notitle\n";
    return s.str();
  }
  s << (three ? "splot " : "plot ");
  for (std::size_t i = 0; i < p.elements.size(); ++i) s << (i ? ", " : "") << p.elements[i];
  // The inline data blocks follow the plot command in element order.
  s << "\n" << p.data.str();
  return s.str();
}

std::string figure_script(const gobj& fig, const std::string& terminal, const std::string& file) {
  std::ostringstream s;
  // The terminal comes first, then the output file if there is one; with no file gnuplot keeps its
  // current output.
  s << "set terminal " << terminal << "\n";
  if (!file.empty()) s << "set output " << quote(file) << "\n";
  s << "set multiplot\n";
  for (double k : fig.children) {
    const gobj& ax = *find(k);
    // Only axes with an empty kind are drawn. Each one starts with reset and places itself in
    // screen coordinates, so they share one page.
    if (ax.type == "axes" && ax.kind.empty()) s << axes_script(ax, fig);
  }
  s << "unset multiplot\n";
  // A bare set output closes the file, so it is complete when the script ends.
  if (!file.empty()) s << "set output\n";
  return s.str();
}

}  // namespace gfx
}  // namespace zl
