// The figure and axes commands: figure, close, hold, subplot, axis, set, get, ...
#include <algorithm>
#include <cmath>
#include <cstdio>

#include "core/structs.h"
#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/objects.h"

using namespace zl;
using namespace zl::gfx;

namespace {

Mat handle_value(double h) { return Mat(m_type(h)); }

// The word of a command form (hold on, axis equal), lower case; "" for none.
std::string word_of(const std::vector<Mat>& a, std::size_t k = 0) {
  // Only a text argument counts as a word; a number or a position past the end gives "", so
  // hold(ax) reads as no word.
  return k < a.size() && is_text(a[k]) ? lower(text_of(a[k])) : std::string();
}

// A leading argument that is a handle (an axes or a figure) picks the object
// the command works on; otherwise the current axes.
gobj& target_axes(const std::vector<Mat>& a, std::size_t& from) {
  gobj* ax = leading_axes(a);
  // from tells callers where the remaining arguments begin: 1 when a leading handle was taken, 0
  // otherwise.
  from = ax ? 1 : 0;
  return ax ? *ax : current_axes();
}

// A command on the axes: hold on, grid(ax, 'off'), box: its axes and its word.
struct axes_command {
  gobj* ax;
  std::string word;
};
axes_command command_of(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::size_t from;
  gobj& ax = target_axes(a, from);
  // The word is read right after any leading handle, so hold(ax, 'on') and hold on both give "on".
  return {&ax, word_of(a, from)};
}

}  // namespace

Mat figure() { return figure(Cell(0, 1, 0)); }
Mat figure(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::size_t from = 0;
  gobj* fig = nullptr;
  // A non-text first argument must be a positive integer scalar; an existing figure of that handle
  // is reused, otherwise one is made under that number.
  if (!a.empty() && !is_text(a[0])) {
    double n = double(a[0].r);
    if (a[0].numel() != 1 || n != std::floor(n) || n < 1)
      rt_error("figure: N must be figure handle or figure number");
    fig = find(n) ? find(n) : &make_figure(n, true);
    from = 1;
  } else {
    fig = &make_figure(0, true);
  }
  make_current(*fig);
  set_pairs(*fig, a, from, "figure");
  return handle_value(fig->handle);
}

void close() { close(Cell(0, 1, 0)); }
void close(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty()) {
    // With no arguments only the current figure goes, and nothing happens when its handle is 0.
    if (double h = current_figure_handle()) remove(h);
    return;
  }
  std::string w = word_of(a);
  if (w == "all") {
    for (double h : figures()) remove(h);
    return;
  }
  if (is_text(a[0])) {
    // close('name'): the figures of that name.
    bool any = false;
    // Each figure whose Name equals the text exactly is removed; when none match, control falls
    // through to the error.
    for (double h : figures())
      if (text(*find(h), "Name") == text_of(a[0])) remove(h), any = true;
    if (any) return;
  } else {
    std::vector<double> hs = values_of(a[0]);
    // Starting from false for an empty list, every handle must be an existing figure before any is
    // removed.
    bool all_figures = !hs.empty();
    for (double h : hs) all_figures = all_figures && find(h) && find(h)->type == "figure";
    if (all_figures) {
      for (double h : hs) remove(h);
      return;
    }
  }
  rt_error("close: first argument must be \"all\", a figure handle, or a figure name");
}

void hold() { hold(Cell(0, 1, 0)); }
void hold(const Cell& args) {
  axes_command c = command_of(args);
  // With no word the state toggles from NextPlot, so "replace" turns hold on; "all" counts as on,
  // and any word but on, all or off errors.
  bool on = c.word.empty() ? text(*c.ax, "NextPlot") == "replace" : c.word == "on" || c.word == "all";
  if (!c.word.empty() && !on && c.word != "off") rt_error("hold: invalid hold STATE");
  set(*c.ax, "NextPlot", str(on ? "add" : "replace"));
}

Mat ishold() { return ishold(Cell(0, 1, 0)); }
Mat ishold(const Cell& args) {
  // With no arguments and no current figure the answer is false without looking up any axes.
  if (args.isempty() && !current_figure_handle()) return bool_scalar(false);
  return bool_scalar(text(*command_of(args).ax, "NextPlot") == "add");
}

void clf() { clf(Cell(0, 1, 0)); }
void clf(const Cell&) {
  gobj& fig = current_figure();
  clear_children(fig);
  *prop(fig, "CurrentAxes") = Mat(nop_t());
}

void cla() { cla(Cell(0, 1, 0)); }
void cla(const Cell& args) {
  gobj& ax = *command_of(args).ax;
  clear_children(ax);
  set(ax, "ColorOrderIndex", Mat(1.0));
}

void grid() { grid(Cell(0, 1, 0)); }
void grid(const Cell& args) {
  axes_command c = command_of(args);
  // With no word XGrid decides the toggle for all three grids; any word but "off", "minor"
  // included, turns them on.
  bool on = c.word.empty() ? !is_on(*c.ax, "XGrid") : c.word != "off";
  for (const char* p : {"XGrid", "YGrid", "ZGrid"}) set(*c.ax, p, str(on ? "on" : "off"));
  // The minor grids are on only after grid minor; every other call turns them off.
  for (const char* p : {"XMinorGrid", "YMinorGrid"}) set(*c.ax, p, str(c.word == "minor" ? "on" : "off"));
}

void box() { box(Cell(0, 1, 0)); }
void box(const Cell& args) {
  axes_command c = command_of(args);
  bool on = c.word.empty() ? !is_on(*c.ax, "Box") : c.word == "on";
  set(*c.ax, "Box", str(on ? "on" : "off"));
}

// subplot(m, n, p) and subplot(mnp): the axes at that place of the grid,
// made the first time (positions as M lays them out).
Mat subplot() { return subplot(Cell(0, 1, 0)); }
Mat subplot(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  double rows = 1, cols = 1;
  std::vector<double> idx{1};
  if (a.size() == 1 && !is_text(a[0])) {
    // Digits split as rows, columns, index: 234 gives a 2x3 grid at place 4.
    int mnp = int(a[0].r);
    rows = mnp / 100, cols = mnp / 10 % 10, idx = {double(mnp % 10)};
  } else if (a.size() >= 3) {
    // Here p may be a vector, naming a block of places that one axes spans.
    rows = double(a[0].r), cols = double(a[1].r), idx = values_of(a[2]);
  } else if (!a.empty()) {
    rt_error("Invalid call to subplot");
  }
  for (double p : idx)
    if (p < 1 || p > rows * cols) rt_error("subplot: INDEX value must be >= 1 and <= ROWS*COLS");
  gobj& fig = current_figure();
  Mat pos;
  if (rows == 1 && cols == 1) {
    pos = row_of({0.13, 0.11, 0.775, 0.815});
  } else {
    // The span runs from the smallest to the largest index: on a 2x3 grid p = [2 6] spans rows
    // 1-2, columns 2-3; p = [3 4] gives columns 3 and 1, swapped to span all three.
    double lo = *std::min_element(idx.begin(), idx.end()), hi = *std::max_element(idx.begin(), idx.end());
    int r0 = int(std::ceil(lo / cols)), r1 = int(std::ceil(hi / cols));
    int c0 = int(lo - (r0 - 1) * cols), c1 = int(hi - (r1 - 1) * cols);
    if (c0 > c1) std::swap(c0, c1);
    Mat fp = get(fig, "Position");
    // The gaps between axes use 6 divided by the figure's Position width and height, so as a
    // fraction they shrink when the figure grows.
    double xb = 6 / double(fp.re()[2]), yb = 6 / double(fp.re()[3]);
    double mcol = 0.2 / cols + 2 * xb, mrow = 0.2 / rows + 2 * yb;
    // Cells share the default box (left 0.13, width 0.775, bottom 0.11, height 0.815) after the
    // gaps; y counts rows from the bottom, so row 1 sits at the top.
    double w = (0.775 - (cols - 1) * mcol) / cols, h = (0.815 - (rows - 1) * mrow) / rows;
    double x0 = 0.13 + (c0 - 1) * (w + mcol), y0 = 0.11 + (rows - r1) * (h + mrow);
    pos = row_of({x0, y0, w + (c1 - c0) * (w + mcol), h + (r1 - r0) * (h + mrow)});
  }
  // An axes already at that place becomes current; axes it overlaps go.
  std::vector<double> kids = fig.children;
  for (double k : kids) {
    // Only plain axes take part: other types and axes with a nonempty kind are passed over.
    if (!find(k) || find(k)->type != "axes" || !find(k)->kind.empty()) continue;
    gobj& o = *find(k);
    std::vector<double> p = values_of(get(o, "Position")), q = values_of(pos);
    bool same = true;
    for (int i = 0; i < 4; ++i) same = same && std::fabs(p[i] - q[i]) < 1e-9;
    if (same) {
      make_current(o);
      return handle_value(o.handle);
    }
    // Boxes that only touch at an edge count as apart; any real overlap removes the old axes.
    bool apart = p[0] + p[2] <= q[0] || q[0] + q[2] <= p[0] || p[1] + p[3] <= q[1] || q[1] + q[3] <= p[1];
    if (!apart) remove(k);
  }
  gobj& ax = make("axes", fig.handle);
  set(ax, "Position", pos);
  make_current(ax);
  return handle_value(ax.handle);
}

// axes, axes('Position', p, ...): new axes in the current figure; axes(h)
// makes h the current axes.
Mat axes() { return axes(Cell(0, 1, 0)); }
Mat axes(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  // A numeric first argument selects existing axes and makes them current; any further arguments
  // are not read.
  if (!a.empty() && !is_text(a[0])) {
    gobj& ax = object(double(a[0].r), "axes");
    make_current(ax);
    return handle_value(ax.handle);
  }
  gobj& ax = make("axes", current_figure().handle);
  make_current(ax);
  set_pairs(ax, a, 0, "axes");
  return handle_value(ax.handle);
}

// A wait bar is a small figure of its own (not numbered) with the bar and
// its message: h = waitbar(x, msg), then waitbar(x, h) or waitbar(x, h, msg).
Mat waitbar(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty() || is_text(a[0]) || a[0].numel() != 1) rt_error("waitbar: FRAC must be between 0 and 1");
  // FRAC is clamped into [0, 1], so 1.4 draws a full bar and -0.2 an empty one.
  double frac = std::min(std::max(double(a[0].r), 0.0), 1.0);
  gobj* fig = nullptr;
  std::size_t from = 1;
  // A numeric second argument is an existing wait bar's figure; the message then sits at index 2.
  if (a.size() > 1 && !is_text(a[1])) fig = &object(double(a[1].r), "waitbar"), from = 2;
  if (!fig) {
    double previous = current_figure_handle();
    // The new figure gets one axes with fixed limits 0 to 1, no ticks and a box, holding one red
    // patch as the bar.
    fig = &make_figure(0, false);
    set(*fig, "Position", row_of({250, 500, 400, 100}));
    gobj& ax = make("axes", fig->handle);
    *prop(*fig, "CurrentAxes") = Mat(m_type(ax.handle));
    set(ax, "Position", row_of({0.1, 0.3, 0.8, 0.2})), set(ax, "XLim", row_of({0, 1}));
    set(ax, "YLim", row_of({0, 1})), set(ax, "Box", str("on"));
    for (const char* t : {"XTick", "YTick"}) set(ax, t, Mat(nop_t()));
    gobj& bar = make("patch", ax.handle);
    set(bar, "FaceColor", rgb(1, 0, 0));
    if (gobj* p = find(previous)) make_current(*p);  // the wait bar does not take the plots
  }
  // The axes and the bar are read back as first children, the layout built above, so a figure
  // passed in must have it; at() throws when a child is missing.
  gobj& ax = object(fig->children.at(0), "waitbar");
  gobj& bar = object(ax.children.at(0), "waitbar");
  set(bar, "XData", col_of({0, frac, frac, 0})), set(bar, "YData", col_of({0, 0, 1, 1}));
  if (from < a.size() && is_text(a[from])) set(label_of(ax, "Title"), "String", a[from]);
  return handle_value(fig->handle);
}

void drawnow() { show_changed(); }
void drawnow(const Cell&) { show_changed(); }

Mat gcf() { return handle_value(current_figure().handle); }
Mat gca() { return handle_value(current_axes().handle); }
Mat gco() { return Mat(nop_t()); }

// set(h, 'Prop', v, ...) on every handle of h; a struct of pairs is not taken.
// set(h, 'Prop', v, ...) and set(h, s): each field of the structure s a property.
Mat set(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty()) rt_error("Invalid call to set");
  for (double h : values_of(a[0])) {
    gobj& o = object(h, "set");
    // The struct form applies only with exactly two arguments; each field becomes the property of
    // that name on every handle.
    if (a.size() == 2 && held_struct(a[1])) {
      const struct_array& s = unboxed_struct(a[1]);
      if (s.numel() != 1) rt_error("set: struct array must be scalar");
      for (std::size_t f = 0; f < s.names.size(); ++f) set(o, s.names[f], s.at(int(f), 0));
    } else {
      // Otherwise the pairs start at index 1 and go to every handle of the first argument in turn.
      set_pairs(o, a, 1, "set");
    }
  }
  return Mat(nop_t());
}

namespace {

// get(h): every property as a structure whose fields are the names in lower
// case, as M gives them: the properties every object has first (with M's
// defaults where the object holds none), then the object's own in
// alphabetical order.
Mat all_properties(const gobj& o) {
  static const char* const common[][2] = {
      {"beingdeleted", "off"}, {"busyaction", "queue"}, {"buttondownfcn", ""}, {"children", ""},
      {"clipping", "on"}, {"contextmenu", ""}, {"createfcn", ""}, {"deletefcn", ""},
      {"handlevisibility", "on"}, {"hittest", "on"}, {"interruptible", "on"}, {"parent", ""},
      {"pickableparts", "visible"}, {"selected", "off"}, {"selectionhighlight", "on"}, {"tag", ""},
      {"type", ""}, {"userdata", ""}, {"visible", "on"}};
  std::vector<std::string> own = {"children", "parent", "type"};
  for (const auto& p : o.props) own.push_back(lower(p.first));
  // own must be sorted for the binary_search below; children, parent and type are always in it.
  std::sort(own.begin(), own.end());
  own.erase(std::unique(own.begin(), own.end()), own.end());
  struct_array s;
  for (const auto& c : common) {
    bool held = std::binary_search(own.begin(), own.end(), std::string(c[0]));
    // A default of "" gives an empty 0x0 matrix, except tag, which gives an empty string.
    Mat dflt = *c[1] ? str(c[1]) : std::string(c[0]) == "tag" ? str("") : Mat(real_mat(0, 0));
    // Common properties come first in table order, each taking the object's value when own lists
    // it.
    s.values[s.add(c[0])].re_w()[0] = held ? get(o, c[0]) : dflt;
  }
  // Then each own property not already a field follows, in alphabetical order of the lowered name.
  for (const std::string& n : own)
    if (s.find(n) < 0) s.values[s.add(n)].re_w()[0] = get(o, n);
  return boxed(s);
}

}  // namespace

// get(h, 'Prop'), get(h, {'P1', 'P2'}) (a cell: one row per handle), get(h).
Mat get(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty() || a.size() > 2) rt_error("Invalid call to get");
  std::vector<double> hs = values_of(a[0]);
  if (a.size() == 1) {
    if (hs.size() != 1) rt_error("get: all the properties of several objects at once are not supported");
    return all_properties(object(hs[0], "get"));
  }
  if (a[1].box_ && held_cell(a[1])) {
    // Values gather names outer and handles inner, so the column-major cell has one row per
    // handle: two handles and {A, B} give [h1.A h1.B; h2.A h2.B].
    std::vector<Mat> names = elements_of(unboxed(a[1])), vals;
    for (const Mat& n : names)
      for (double h : hs) vals.push_back(get(object(h, "get"), text_of(n)));
    return boxed(cell_of(int(hs.size()), int(names.size()), vals));
  }
  if (!is_text(a[1])) rt_error("Invalid call to get");
  std::string name = text_of(a[1]);
  if (hs.size() == 1) return get(object(hs[0], "get"), name);
  std::vector<Mat> vals;
  for (double h : hs) vals.push_back(get(object(h, "get"), name));
  return boxed(cell_of(int(vals.size()), 1, vals));
}

// findobj, findobj('Prop', v, ...), findobj(h, 'Prop', v): the objects under
// the roots (every figure, or h) whose properties all match, as a column.
Mat findobj() { return findobj(Cell(0, 1, 0)); }
Mat findobj(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::vector<double> roots = figures(), found;
  std::size_t from = 0;
  if (!a.empty() && !is_text(a[0])) roots = values_of(a[0]), from = 1;
  auto matches = [&](const gobj& o) {
    // Pairs start after any roots; a trailing name without a value is passed over, and with no
    // pairs every object matches.
    for (std::size_t k = from; k + 1 < a.size(); k += 2) {
      const Mat* v = prop(o, text_of(a[k]));
      if (lower(text_of(a[k])) == "type") v = nullptr;
      Mat have = v ? *v : get(o, "Type");
      // Text values compare case-insensitively as text; others compare as flat value lists, so
      // shape is ignored but the count must agree.
      if (is_text(a[k + 1]) ? lower(text_of(have)) != lower(text_of(a[k + 1]))
                            : values_of(have) != values_of(a[k + 1]))
        return false;
    }
    return true;
  };
  // Roots go on in reverse so they pop in order, and children likewise, giving a depth-first walk
  // that lists each object before its children; unknown handles are skipped.
  std::vector<double> stack(roots.rbegin(), roots.rend());
  while (!stack.empty()) {
    double h = stack.back();
    stack.pop_back();
    gobj* o = find(h);
    if (!o) continue;
    if (matches(*o)) found.push_back(h);
    for (auto it = o->children.rbegin(); it != o->children.rend(); ++it) stack.push_back(*it);
  }
  return found.empty() ? real_mat(0, 1) : col_of(found);
}

namespace zl {
void delete_graphics(const Mat& h) {
  for (double v : values_of(h)) {
    // Handles are checked one at a time, so an invalid one stops the loop after the earlier ones
    // are already removed.
    if (!gfx::find(v)) {
      char buf[80];
      std::snprintf(buf, sizeof buf, "delete: invalid graphics object (= %g)", v);
      rt_error(buf);
    }
    gfx::remove(v);
  }
}
}  // namespace zl

Mat ishandle(const Mat& h) {
  Mat r = bool_mat(h.rows(), h.cols());
  // The result keeps the shape of h, with 1 wherever find knows the handle.
  for (std::size_t k = 0; k < h.numel(); ++k) r.re_w()[k] = find(double(h.re()[k])) != nullptr;
  return r;
}

Mat isgraphics(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.empty()) rt_error("Invalid call to isgraphics");
  Mat r = ishandle(a[0]);
  // With a type, each existing handle is rechecked against the lowered type text; unknown ones
  // stay 0.
  if (a.size() > 1)
    for (std::size_t k = 0; k < a[0].numel(); ++k)
      if (gobj* o = find(double(a[0].re()[k])))
        r.re_w()[k] = o->type == lower(text_of(a[1]));
  return r;
}

namespace {

// xlim, ylim, zlim: the limits, or xlim([a b]), xlim('auto'), xlim(ax, ...).
Mat limits(const char* axis_name, const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::size_t from;
  gobj& ax = target_axes(a, from);
  std::string lim = std::string(axis_name) + "Lim";
  if (from >= a.size()) return get(ax, lim);
  std::string w = word_of(a, from);
  // 'auto' and 'manual' set the mode, 'mode' returns it, and anything else must be a 2-element
  // value stored as the limits.
  if (w == "auto") set(ax, lim + "Mode", str("auto"));
  else if (w == "manual") set(ax, lim + "Mode", str("manual"));
  else if (w == "mode") return get(ax, lim + "Mode");
  else if (a[from].numel() != 2) rt_error(lower(lim) + ": LIMITS must be a 2-element vector");
  else set(ax, lim, a[from]);
  return Mat(nop_t());
}

}  // namespace

Mat xlim() { return xlim(Cell(0, 1, 0)); }
Mat xlim(const Cell& args) { return limits("X", args); }
Mat ylim() { return ylim(Cell(0, 1, 0)); }
Mat ylim(const Cell& args) { return limits("Y", args); }
Mat zlim() { return zlim(Cell(0, 1, 0)); }
Mat zlim(const Cell& args) { return limits("Z", args); }

void view(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::size_t from;
  gobj& ax = target_axes(a, from);
  std::vector<double> v;
  // All remaining arguments are flattened, so view(az, el) and view([az el]) both give two values.
  for (std::size_t k = from; k < a.size(); ++k)
    for (double x : values_of(a[k])) v.push_back(x);
  // The shortcuts view(2) and view(3) become [0 90] and [-37.5 30].
  if (v.size() == 1 && v[0] == 2) v = {0, 90};
  else if (v.size() == 1 && v[0] == 3) v = {-37.5, 30};
  if (v.size() != 2) rt_error("view: VIEW must be a 2-element vector [AZ, EL]");
  set(ax, "View", row_of(v));
}

// [az, el] = view and v = view: the angles of the current (or given) axes.
Mat view_angles() { return view_angles(Cell(0, 1, 0)); }
Mat view_angles(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  std::size_t from;
  gobj& ax = target_axes(a, from);
  // Any arguments after the axes are applied through view first, then the angles are read back.
  if (from < a.size()) view(args);
  return get(ax, "View");
}
void view_angles(i_o_t, Mat& az, Mat& el) { view_angles(Cell(0, 1, 0), i_o, az, el); }
void view_angles(const Cell& args, i_o_t, Mat& az, Mat& el) {
  Mat v = view_angles(args);
  az = Mat(v.re()[0]);
  el = Mat(v.re()[1]);
}

void shading(const Cell& args) {
  axes_command c = command_of(args);
  gobj& ax = *c.ax;
  const std::string& w = c.word;
  for (double k : ax.children) {
    gobj& o = *find(k);
    if (o.type != "surface" && o.type != "patch") continue;
    // Flat and interp drop the edges; any other word, none included, gives flat faces with black
    // edges.
    if (w == "flat") set(o, "FaceColor", str("flat")), set(o, "EdgeColor", str("none"));
    else if (w == "interp") set(o, "FaceColor", str("interp")), set(o, "EdgeColor", str("none"));
    else set(o, "FaceColor", str("flat")), set(o, "EdgeColor", rgb(0, 0, 0));
  }
}
