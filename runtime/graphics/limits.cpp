// Axis limits and ticks: automatic limits from the data as M rounds them out
// to the tick spacing, and the axis command.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <limits>

#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/objects.h"

using namespace zl;
using namespace zl::gfx;

namespace {

// Starts empty with lo above hi; add skips NaN and infinite values, so data with no finite values
// leaves it empty.
struct range_t {
  double lo = std::numeric_limits<double>::infinity();
  double hi = -std::numeric_limits<double>::infinity();
  void add(double v) {
    if (std::isfinite(v)) lo = std::min(lo, v), hi = std::max(hi, v);
  }
  bool empty() const { return lo > hi; }
};

// A tick spacing of 1, 2 or 5 times a power of ten giving about five ticks.
double tick_step(double lo, double hi) {
  // The thresholds are the geometric midpoints between 1, 2, 5 and 10: for 0 to 12, log10(12/5) is
  // 0.38, above log10(sqrt 2) but below 0.5, so the step is 2.
  double a = std::log10((hi - lo) / 5);
  double n = std::floor(a);
  a -= n;
  double sep = a < std::log10(std::sqrt(2.0)) ? 1 : a < std::log10(std::sqrt(10.0)) ? 2
               : a < std::log10(std::sqrt(50.0)) ? 5 : 10;
  return sep * std::pow(10.0, n);
}

// The data extent of one object along axis c ('X', 'Y', 'Z').
void extent(const gobj& o, char c, range_t& r) {
  std::string name = std::string(1, c) + "Data";
  const Mat* d = prop(o, name);
  if (o.type == "image") {
    // XData and YData hold the centres of the first and last pixels.
    const Mat& cdata = *prop(o, "CData");
    // An image's extent comes from its pixel count, CData columns for X and rows for Y; it has no
    // Z extent.
    int n = c == 'X' ? cdata.cols() : cdata.rows();
    if (c == 'Z' || n == 0) return;
    std::vector<double> v = values_of(*d);
    // Empty XData or YData means pixel centres 1 to n; with centres 1 and 10 over 10 pixels, half
    // is 0.5 and the range is 0.5 to 10.5.
    double first = v.empty() ? 1 : v.front(), last = v.empty() ? n : v.back();
    double half = n > 1 ? (last - first) / (n - 1) / 2 : 0.5;
    r.add(first - half), r.add(last + half);
    return;
  }
  if (!d || d->box_) return;
  for (std::size_t k = 0; k < d->numel(); ++k) r.add(double(d->re()[k]));
  if (o.kind == "bar" || o.kind == "barh") {
    // Bars stand on zero, and reach half a bar's spacing beyond the end positions.
    bool along = (o.kind == "bar") == (c == 'X');
    if (!along && c != 'Z') r.add(0);
    if (along && d->numel() > 0) {
      std::vector<double> v = values_of(*d);
      std::sort(v.begin(), v.end());
      double gap = v.size() > 1 ? v[1] - v[0] : 1;
      r.add(v.front() - gap / 2), r.add(v.back() + gap / 2);
    }
  }
  if (o.kind == "errorbar" && c == 'Y') {
    const Mat* lo = prop(o, "LData");
    const Mat* hi = prop(o, "UData");
    std::vector<double> y = values_of(*d);
    // Y stretches by each point's lower and upper lengths, only when both properties are present.
    if (lo && hi)
      for (std::size_t k = 0; k < y.size(); ++k) {
        if (k < lo->numel()) r.add(y[k] - double(lo->re()[k]));
        if (k < hi->numel()) r.add(y[k] + double(hi->re()[k]));
      }
  }
  if (o.kind == "quiver") {
    // Arrow tips, position plus U or V, are taken in too.
    const Mat* u = prop(o, c == 'X' ? "UData" : "VData");
    if (u && c != 'Z')
      for (std::size_t k = 0; k < d->numel() && k < u->numel(); ++k)
        r.add(double(d->re()[k]) + double(u->re()[k]));
  }
  if (o.kind == "area" && c == 'Y') r.add(0);
}

// Limits rounded out to the ticks; one value v spreads to v -+ 10% first.
void auto_limits(range_t& r, bool log_scale) {
  // No finite data gives limits 0 to 1.
  if (r.empty()) {
    r.lo = 0, r.hi = 1;
    return;
  }
  if (log_scale) {
    // A log axis cannot start at or below zero, so lo becomes a tenth of hi; both then widen to
    // whole decades, 3 to 450 giving 1 to 1000 and 100 to 100 giving 10 to 1000.
    if (r.lo <= 0) r.lo = std::max(r.hi / 10, 1e-300);
    r.lo = std::pow(10.0, std::floor(std::log10(r.lo)));
    r.hi = std::pow(10.0, std::ceil(std::log10(r.hi)));
    if (r.lo == r.hi) r.lo /= 10, r.hi *= 10;
    return;
  }
  // A single value 10 spreads to 9 to 11, whose step is 0.5, so it stays 9 to 11; fabs keeps lo
  // below hi for negative values, and zero goes straight to -1 to 1.
  if (r.lo == r.hi) {
    if (r.lo == 0) {
      r.lo = -1, r.hi = 1;
      return;
    }
    double v = r.lo;
    r.lo = v - 0.1 * std::fabs(v), r.hi = v + 0.1 * std::fabs(v);
  }
  double step = tick_step(r.lo, r.hi);
  // Round outward to whole steps: 0.3 to 7.2 has step 1 and becomes 0 to 8.
  r.lo = std::floor(r.lo / step) * step;
  r.hi = std::ceil(r.hi / step) * step;
}

std::vector<double> auto_ticks(double lo, double hi, bool log_scale) {
  std::vector<double> t;
  if (log_scale) {
    for (double e = std::ceil(std::log10(lo)); e <= std::floor(std::log10(hi)) + 1e-9; ++e)
      t.push_back(std::pow(10.0, e));
    return t;
  }
  double step = tick_step(lo, hi);
  // The 1e-9 slack stops rounding error from dropping ticks at the limits, and a value within it
  // of zero is stored as exactly 0.
  for (double k = std::ceil(lo / step - 1e-9); k * step <= hi + step * 1e-9; ++k)
    t.push_back(std::fabs(k * step) < step * 1e-9 ? 0.0 : k * step);
  return t;
}

}  // namespace

namespace zl {
namespace gfx {

std::string tick_label(double v) {
  char buf[32];
  // %g keeps six significant digits, so 0.5 prints as 0.5 and 1000000 as 1e+06.
  std::snprintf(buf, sizeof buf, "%g", v);
  return buf;
}

bool image_axes(const gobj& ax) {
  for (double k : ax.children)
    if (find(k)->type == "image") return true;
  return false;
}

void update_limits(gobj& ax) {
  for (char c : {'X', 'Y', 'Z'}) {
    std::string a(1, c);
    bool log_scale = text(ax, (a + "Scale").c_str()) == "log";
    // Limits are recomputed only in automatic mode; setting XLim switches it to manual, so
    // hand-set limits stay.
    if (text(ax, (a + "LimMode").c_str()) == "auto") {
      range_t r;
      for (double k : ax.children) extent(*find(k), c, r);
      bool tight = image_axes(ax) || text(ax, "__tight__") == "on";
      // Tight limits keep the raw data extent unless it is empty or a single value; those still go
      // through auto_limits.
      if (!(tight && !r.empty() && r.lo < r.hi)) auto_limits(r, log_scale);
      *prop(ax, a + "Lim") = row_of({r.lo, r.hi});
    }
    std::vector<double> lim = values_of(*prop(ax, a + "Lim"));
    // Ticks follow whatever limits are in place, and labels follow the ticks, each only while its
    // own mode is auto.
    if (text(ax, (a + "TickMode").c_str()) == "auto")
      *prop(ax, a + "Tick") = row_of(auto_ticks(lim[0], lim[1], log_scale));
    if (text(ax, (a + "TickLabelMode").c_str()) == "auto") {
      std::vector<Mat> labels;
      for (double t : values_of(*prop(ax, a + "Tick"))) labels.push_back(str(tick_label(t)));
      *prop(ax, a + "TickLabel") = boxed(cell_of(1, int(labels.size()), labels));
    }
  }
}

}  // namespace gfx
}  // namespace zl

// axis([x0 x1 y0 y1 (z0 z1)]), axis equal / tight / square / off / on /
// auto / normal / ij / xy; v = axis gives the current limits.
Mat axis() { return axis(Cell(0, 1, 0)); }
Mat axis(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  // A leading scalar axes handle picks the axes; otherwise the current one is used.
  gobj* named = leading_axes(a);
  std::size_t from = named ? 1 : 0;
  gobj& ax = named ? *named : current_axes();
  // With no options, return [x0 x1 y0 y1], four values even for 3-D axes.
  if (from >= a.size()) {
    update_limits(ax);
    std::vector<double> v = values_of(get(ax, "XLim")), y = values_of(get(ax, "YLim"));
    v.insert(v.end(), y.begin(), y.end());
    return row_of(v);
  }
  for (std::size_t k = from; k < a.size(); ++k) {
    if (!is_text(a[k])) {
      std::vector<double> v = values_of(a[k]);
      if (v.size() != 4 && v.size() != 6) rt_error("axis: LIMITS vector must have 4 or 6 elements");
      const char* names[] = {"XLim", "YLim", "ZLim"};
      // Limits go through set, which turns each LimMode to manual: [0 10 -1 1] sets XLim to [0 10]
      // and YLim to [-1 1].
      for (std::size_t i = 0; i + 1 < v.size(); i += 2) set(ax, names[i / 2], row_of({v[i], v[i + 1]}));
      continue;
    }
    std::string w = lower(text_of(a[k]));
    if (w == "off" || w == "on") set(ax, "Visible", str(w));
    else if (w == "equal" || w == "image" || w == "square" || w == "normal")
      set(ax, "DataAspectRatioMode", str(w == "normal" ? "auto" : "manual")),
          set(ax, "__aspect__", str(w));
    else if (w == "tight") {
      set(ax, "__tight__", str("on"));
      // tight and auto only set the modes to auto, so limits are recomputed from the data the next
      // time they are read.
      for (const char* m : {"XLimMode", "YLimMode", "ZLimMode"}) set(ax, m, str("auto"));
    } else if (w == "auto") {
      set(ax, "__tight__", str("off"));
      for (const char* m : {"XLimMode", "YLimMode", "ZLimMode"}) set(ax, m, str("auto"));
    } else if (w == "manual") {
      // manual freezes the limits now in force: setting each to itself switches its mode to
      // manual.
      update_limits(ax);
      for (const char* m : {"XLim", "YLim", "ZLim"}) set(ax, m, get(ax, m));
    } else if (w == "ij" || w == "xy") {
      set(ax, "YDir", str(w == "ij" ? "reverse" : "normal"));
    } else {
      rt_error("axis: unrecognized option '" + text_of(a[k]) + "'");
    }
  }
  return Mat(nop_t());
}
