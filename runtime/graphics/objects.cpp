// The figure model: the objects, their handles, default properties and lookup.
#include "graphics/objects.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <map>
#include <memory>

#include "fns/util.h"

namespace zl {
namespace gfx {

namespace {

// Owns every object but the root, keyed by handle. figure_order runs from least to most recently
// current figure, current_figure is 0 when there is none, and next_handle and seed feed
// new_handle.
struct registry_t {
  std::map<double, std::unique_ptr<gobj> > objects;
  std::vector<double> figure_order;
  double current_figure = 0;
  double next_handle = -1;
  unsigned seed = 12345;
};
// One registry, built on first use and shared by every call.
registry_t& reg() {
  static registry_t r;
  return r;
}

// M's handles of objects other than figures: each lies below the integer part
// of the one before, with a fraction of its own, so no two are equal and none
// is a figure number.
double new_handle() {
  registry_t& r = reg();
  // The seed steps as an unsigned linear congruential generator that wraps on overflow; the
  // fraction lies between 1/9975 and 9973/9975, never 0 or 1.
  r.seed = r.seed * 1103515245u + 12345u;
  double frac = double((r.seed >> 8) % 9973 + 1) / 9975.0;
  // From -1 the next handle is -2 minus the fraction, say -2.37, then -3 minus another: each is
  // negative and not whole, so it never equals a figure number.
  r.next_handle = std::ceil(r.next_handle) - 1.0 - frac;
  return r.next_handle;
}

Mat empty() { return Mat(nop_t()); }
Mat num(double v) { return Mat(m_type(v)); }
Mat row(std::initializer_list<double> v) { return row_of(std::vector<double>(v)); }

// The properties every object of a type starts with, as M's defaults are.
void add_defaults(gobj& o) {
  // Replaces every property, so calling it on an existing object, as reset_axes does, discards all
  // earlier settings.
  auto& p = o.props;
  // Properties of every object, kept for programs that set them; nothing draws them.
  p = {{"Type", str(o.type)}, {"Visible", str("on")}, {"Tag", str("")}, {"UserData", empty()},
       {"HandleVisibility", str("on")}, {"Clipping", str("on")}, {"HitTest", str("on")},
       {"PickableParts", str("visible")}, {"Selected", str("off")}, {"Interruptible", str("on")},
       {"BusyAction", str("queue")}, {"ButtonDownFcn", empty()}, {"CreateFcn", empty()},
       {"DeleteFcn", empty()}, {"BeingDeleted", str("off")}};
  const std::string& t = o.type;
  if (t == "figure") {
    p.insert(p.end(), {{"Name", str("")}, {"NumberTitle", str("on")}, {"Color", rgb(1, 1, 1)},
                       {"Position", row({300, 200, 560, 420})}, {"Units", str("pixels")},
                       {"OuterPosition", row({-1, -1, -1, -1})},
                       {"Colormap", colormap_named("viridis", 64)}, {"CurrentAxes", empty()},
                       {"NextPlot", str("add")}, {"PaperPositionMode", str("auto")},
                       {"PaperPosition", row({1.3422, 3.3191, 5.8156, 4.3617})},
                       {"PaperUnits", str("inches")}, {"PaperSize", row({8.5, 11})},
                       {"PaperType", str("usletter")}, {"PaperOrientation", str("portrait")},
                       {"InvertHardcopy", str("on")}, {"MenuBar", str("figure")},
                       {"ToolBar", str("auto")}, {"Resize", str("on")}, {"WindowStyle", str("normal")},
                       {"Renderer", str("opengl")}, {"RendererMode", str("auto")},
                       {"IntegerHandle", str("on")}, {"CloseRequestFcn", empty()},
                       {"KeyPressFcn", empty()}, {"WindowButtonDownFcn", empty()}});
  } else if (t == "axes") {
    Mat dark = rgb(0.15, 0.15, 0.15);
    p.insert(p.end(),
             {{"Units", str("normalized")}, {"OuterPosition", row({0, 0, 1, 1})},
              {"FontName", str("*")}, {"FontWeight", str("normal")}, {"FontAngle", str("normal")},
              {"TickDir", str("in")}, {"TickLength", row({0.01, 0.025})}, {"XColor", dark},
              {"YColor", dark}, {"ZColor", dark}, {"GridLineStyle", str("-")},
              {"MinorGridLineStyle", str(":")}, {"XAxisLocation", str("bottom")},
              {"YAxisLocation", str("left")}, {"XMinorTick", str("off")}, {"YMinorTick", str("off")},
              {"ZMinorTick", str("off")}, {"DataAspectRatio", row({1, 1, 1})},
              {"PlotBoxAspectRatio", row({1, 1, 1})}, {"Projection", str("orthographic")},
              {"TitleFontSizeMultiplier", num(1.1)}, {"LabelFontSizeMultiplier", num(1.1)},
              {"TitleFontWeight", str("bold")}, {"ColorOrder", color_order()},
              {"Position", row({0.13, 0.11, 0.775, 0.815})}, {"Color", rgb(1, 1, 1)},
              {"XLim", row({0, 1})}, {"YLim", row({0, 1})}, {"ZLim", row({0, 1})},
              {"XLimMode", str("auto")}, {"YLimMode", str("auto")}, {"ZLimMode", str("auto")},
              {"XTick", empty()}, {"YTick", empty()}, {"ZTick", empty()},
              {"XTickMode", str("auto")}, {"YTickMode", str("auto")}, {"ZTickMode", str("auto")},
              {"XTickLabel", empty()}, {"YTickLabel", empty()}, {"ZTickLabel", empty()},
              {"XTickLabelMode", str("auto")}, {"YTickLabelMode", str("auto")},
              {"ZTickLabelMode", str("auto")}, {"XScale", str("linear")}, {"YScale", str("linear")},
              {"ZScale", str("linear")}, {"XGrid", str("off")}, {"YGrid", str("off")},
              {"ZGrid", str("off")}, {"XMinorGrid", str("off")}, {"YMinorGrid", str("off")},
              {"Box", str("off")}, {"FontSize", num(10)}, {"LineWidth", num(0.5)},
              {"NextPlot", str("replace")}, {"View", row({0, 90})}, {"CLim", row({0, 1})},
              {"CLimMode", str("auto")}, {"DataAspectRatioMode", str("auto")},
              {"PlotBoxAspectRatioMode", str("auto")}, {"ColorOrderIndex", num(1)},
              {"XDir", str("normal")}, {"YDir", str("normal")}, {"Layer", str("bottom")},
              {"__tight__", str("off")}, {"__aspect__", str("normal")},
              {"Title", empty()}, {"XLabel", empty()}, {"YLabel", empty()}, {"ZLabel", empty()}});
  } else if (t == "text") {
    p.insert(p.end(), {{"String", str("")}, {"Position", row({0, 0, 0})}, {"FontSize", num(10)},
                       {"Color", rgb(0, 0, 0)}, {"HorizontalAlignment", str("left")},
                       {"VerticalAlignment", str("middle")}, {"Rotation", num(0)},
                       {"FontWeight", str("normal")}, {"Interpreter", str("tex")},
                       {"FontName", str("*")}, {"FontAngle", str("normal")}, {"Units", str("data")},
                       {"Margin", num(2)}, {"EdgeColor", str("none")},
                       {"BackgroundColor", str("none")}, {"LineStyle", str("-")}});
  } else {
    // Lines, surfaces, images, patches and groups share their styling properties.
    p.insert(p.end(), {{"XData", empty()}, {"YData", empty()}, {"ZData", empty()},
                       {"Color", rgb(0, 0, 0)}, {"LineStyle", str("-")}, {"LineWidth", num(0.5)},
                       {"Marker", str("none")}, {"MarkerSize", num(6)},
                       {"MarkerFaceColor", str("none")}, {"MarkerEdgeColor", str("auto")},
                       {"DisplayName", str("")}});
    // Only these types take colour data; images map CData directly, the others scale it.
    if (t == "surface" || t == "image" || t == "patch" || t == "hggroup")
      p.insert(p.end(), {{"CData", empty()}, {"FaceColor", str("flat")},
                         {"EdgeColor", rgb(0, 0, 0)}, {"FaceAlpha", num(1)},
                         {"CDataMapping", str(t == "image" ? "direct" : "scaled")}});
  }
  // Defaults set on the root: set(0, 'DefaultAxesFontSize', 14).
  std::string prefix = "default" + lower(t);
  // Root defaults apply last, over the built-in ones, matching without regard to case: with prefix
  // defaultaxes, DefaultAxesFontSize sets FontSize. A remainder the object lacks is ignored.
  for (const auto& d : root().props)
    if (lower(d.first).compare(0, prefix.size(), prefix) == 0)
      if (Mat* v = prop(o, d.first.substr(prefix.size()))) *v = d.second;
}

// The legend and colour bar of axes live beside them, in the figure.
void remove_companions(const gobj& ax) {
  gobj* fig = find(ax.parent);
  // Only ordinary axes have companions; a legend or colour bar has a kind, so removing it does not
  // cascade. The children are copied because remove edits the figure's list.
  if (!fig || !ax.kind.empty()) return;
  std::vector<double> kids = fig->children;
  for (double k : kids)
    if (gobj* o = find(k))
      if (!o->kind.empty() && number(*o, "__axes__") == ax.handle) remove(k);
}

void drop_child(double parent, double h) {
  if (gobj* p = find(parent)) {
    auto& c = p->children;
    // Erase every copy of h from the parent's child list; an unknown parent is ignored.
    c.erase(std::remove(c.begin(), c.end(), h), c.end());
  }
}

}  // namespace

// M's default colour order: blue, orange, yellow, purple, green, light blue, dark red.
Mat color_order() {
  return BRN(7, 3, {0, 0.447, 0.741, 0.85, 0.325, 0.098, 0.929, 0.694, 0.125, 0.494, 0.184,
                    0.556, 0.466, 0.674, 0.188, 0.301, 0.745, 0.933, 0.635, 0.078, 0.184});
}

Mat str(const std::string& s) { return TM(s); }
Mat rgb(double r, double g, double b) { return row({r, g, b}); }

std::string lower(std::string s) {
  for (char& ch : s) ch = char(std::tolower(static_cast<unsigned char>(ch)));
  return s;
}

bool is_text(const Mat& v) { return v.isstr() && !v.box_; }

// Bumped by make, make_figure, remove and set, so a changed value means the model changed since it
// was last read.
unsigned& model_version() {
  static unsigned v = 0;
  return v;
}

gobj& root() {
  // The root is built once and kept outside the registry, so find never returns it; object maps
  // handle 0 to it.
  static gobj r = [] {
    gobj o;
    o.type = "root";
    o.props = {{"Type", str("root")}, {"ScreenSize", row({1, 1, 1, 1})},
               {"ScreenPixelsPerInch", num(72)}, {"Units", str("pixels")}, {"Tag", str("")}};
    return o;
  }();
  return r;
}

gobj* find(double h) {
  auto& m = reg().objects;
  auto it = m.find(h);
  return it == m.end() ? nullptr : it->second.get();
}

gobj& object(double h, const char* who) {
  if (h == 0) return root();
  if (gobj* o = find(h)) return *o;
  char buf[96];
  // An unknown handle raises an error such as 'set: invalid handle (= 3)'.
  std::snprintf(buf, sizeof buf, "%s: invalid handle (= %g)", who, h);
  rt_error(buf);
}

gobj& make(const std::string& type, double parent) {
  auto o = std::make_unique<gobj>();
  o->handle = new_handle();
  o->type = type;
  o->parent = parent;
  add_defaults(*o);
  gobj& made = *o;
  // The object enters the registry before its parent lists it; a parent of 0 or an unknown handle
  // gets no child entry, which label_of relies on.
  ++model_version();
  reg().objects[made.handle] = std::move(o);
  if (gobj* p = find(parent)) p->children.push_back(made.handle);
  return made;
}

gobj& make_figure(double number, bool numbered) {
  registry_t& r = reg();
  // Unnumbered figures get a negative fractional handle like other objects; number 0 picks the
  // lowest free integer, so with figures 1 and 3 open the new one is 2.
  if (!numbered) number = new_handle();
  else if (number == 0)
    for (number = 1; find(number); ++number) {}
  auto o = std::make_unique<gobj>();
  o->handle = number;
  o->type = "figure";
  add_defaults(*o);
  gobj& made = *o;
  ++model_version();
  at_exit_hook();
  r.objects[number] = std::move(o);
  r.figure_order.push_back(number);
  r.current_figure = number;
  return made;
}

void remove(double h) {
  gobj* o = find(h);
  if (!o) return;
  // Children go first, depth first, from a copy since each removal edits o->children.
  std::vector<double> kids = o->children;
  for (double k : kids) remove(k);
  if (o->type == "axes") {
    // Labels are not children, so they are removed by handle; an unset label gives number 0, which
    // find does not know, so nothing happens.
    for (const char* which : {"Title", "XLabel", "YLabel", "ZLabel"}) remove(number(*o, which));
    remove_companions(*o);
  }
  registry_t& r = reg();
  ++model_version();
  // The handle leaves its parent's list before the scan below, so removed axes cannot be chosen
  // again as current.
  drop_child(o->parent, h);
  if (o->type == "figure") {
    auto& f = r.figure_order;
    f.erase(std::remove(f.begin(), f.end(), h), f.end());
    // The most recently current figure left becomes current, or 0 when none remain.
    if (r.current_figure == h) r.current_figure = f.empty() ? 0 : f.back();
  } else if (gobj* fig = find(o->parent)) {
    // Axes that go away stop being their figure's current axes.
    if (o->type == "axes" && fig->type == "figure") {
      Mat* cur = prop(*fig, "CurrentAxes");
      if (!cur->isempty() && double(cur->r) == h) {
        double last = 0;
        // The newest remaining child of type axes becomes current, or CurrentAxes goes empty.
        for (double k : fig->children)
          if (find(k)->type == "axes") last = k;
        *cur = last ? num(last) : empty();
      }
    }
  }
  // Destroys the object; o must not be used after this.
  r.objects.erase(h);
}

// Oldest to most recently current; get on the root's Children reverses it.
std::vector<double> figures() { return reg().figure_order; }

double current_figure_handle() { return reg().current_figure; }

gobj& current_figure() {
  double h = reg().current_figure;
  return h ? *find(h) : make_figure(0, true);
}

gobj& current_axes() {
  gobj& fig = current_figure();
  Mat* cur = prop(fig, "CurrentAxes");
  if (!cur->isempty()) return *find(double(cur->r));
  // A figure without axes gets new ones, which become its current axes.
  gobj& ax = make("axes", fig.handle);
  *cur = num(ax.handle);
  return ax;
}

void make_current(gobj& o) {
  // A current figure moves to the end of figure_order; making axes current also sets their
  // figure's CurrentAxes and makes that figure current.
  if (o.type == "figure") {
    reg().current_figure = o.handle;
    auto& f = reg().figure_order;
    f.erase(std::remove(f.begin(), f.end(), o.handle), f.end());
    f.push_back(o.handle);
  } else if (o.type == "axes") {
    gobj& fig = object(o.parent, "axes");
    *prop(fig, "CurrentAxes") = num(o.handle);
    make_current(fig);
  }
}

void clear_children(gobj& o) {
  std::vector<double> kids = o.children;
  for (double k : kids) remove(k);
}

void reset_axes(gobj& ax) {
  // Position survives the reset; everything else returns to its default, root defaults included.
  Mat position = get(ax, "Position");
  clear_children(ax);
  // Labels must go before add_defaults, which empties the Title and label properties and would
  // lose their handles.
  for (const char* which : {"Title", "XLabel", "YLabel", "ZLabel"}) remove(number(ax, which));
  double parent = ax.parent;
  add_defaults(ax);
  ax.parent = parent;
  set(ax, "Position", position);
  remove_companions(ax);
}

gobj* leading_axes(const std::vector<Mat>& args) {
  // Only a numeric scalar can be a handle, so axis([0 1 0 1]) is not taken for one; a scalar
  // naming a figure or nothing also gives nullptr.
  if (args.empty() || is_text(args[0]) || args[0].box_ || args[0].numel() != 1) return nullptr;
  gobj* o = find(double(args[0].r));
  return o && o->type == "axes" ? o : nullptr;
}

Mat* prop(gobj& o, const std::string& name) {
  // Names match without regard to case and the first match wins; nullptr when absent.
  std::string want = lower(name);
  for (auto& p : o.props)
    if (lower(p.first) == want) return &p.second;
  return nullptr;
}

const Mat* prop(const gobj& o, const std::string& name) {
  // prop only looks up and returns a pointer into o.props, so casting const away here does not
  // change o.
  return prop(const_cast<gobj&>(o), name);
}

Mat get(const gobj& o, const std::string& name) {
  std::string want = lower(name);
  if (o.type == "root" && want == "children") {
    std::vector<double> f = figures();
    // The root's Children are the figures, most recently current first, or a 0-by-1 empty when
    // there are none.
    return f.empty() ? Mat(real_mat(0, 1)) : col_of(std::vector<double>(f.rbegin(), f.rend()));
  }
  if (o.type == "root" && want == "currentfigure")
    return current_figure_handle() ? num(current_figure_handle()) : empty();
  if (want == "parent") return o.parent ? num(o.parent) : num(0);
  if (want == "children") {
    // Newest first, as M lists them; text objects that label axes are not children.
    std::vector<double> kids(o.children.rbegin(), o.children.rend());
    return kids.empty() ? Mat(real_mat(0, 1)) : col_of(kids);
  }
  if (want == "type") return str(o.type);
  // Names with lim or tick from the second letter, such as xlim, ytick, xticklabel or clim,
  // refresh limits and ticks first, so automatic values match the current data.
  if (o.type == "axes" && (want.find("lim") == 1 || want.find("tick") == 1))
    update_limits(const_cast<gobj&>(o));
  if (o.type == "axes" && (want == "title" || want == "xlabel" || want == "ylabel" || want == "zlabel"))
    return num(label_of(const_cast<gobj&>(o), name.c_str()).handle);
  if (const Mat* v = prop(o, name)) return *v;
  rt_error("get: unknown " + o.type + " property " + name);
}

// Setting one property may change others, as it does in M: limits and ticks
// given by hand leave automatic mode, a colour name becomes its RGB triple.
void set(gobj& o, const std::string& name, const Mat& v) {
  std::string want = lower(name);
  // A root default set for the first time is added; later sets overwrite it below.
  if (o.type == "root" && want.compare(0, 7, "default") == 0 && !prop(o, name)) o.props.push_back({name, v});
  if (o.type == "root" && want == "currentfigure") return make_current(object(double(v.r), "set"));
  Mat* p = prop(o, name);
  // Type and Children can be read but not set, and unknown names are errors.
  if (!p || want == "type" || want == "children")
    rt_error("set: unknown " + o.type + " property " + name);
  Mat value = v;
  ++model_version();
  // A text value for any property whose name contains color becomes RGB when it is a known name:
  // 'r' becomes [1 0 0], while 'none' or 'flat' stay text.
  if (want.find("color") != std::string::npos && is_text(v)) {
    Mat c;
    if (color_of(v, c)) value = c;
  }
  *p = value;
  static const char* const moded[] = {"xlim", "ylim", "zlim", "xtick", "ytick", "ztick",
                                      "xticklabel", "yticklabel", "zticklabel", "clim",
                                      "paperposition"};
  // Setting one of these switches its matching mode to manual, so automatic updates stop
  // overwriting it: set(ax, 'XLim', [0 5]) makes XLimMode manual. Setting a mode itself matches
  // none.
  for (const char* m : moded)
    if (want == m) *prop(o, name + "Mode") = str("manual");
}

void set_pairs(gobj& o, const std::vector<Mat>& args, std::size_t from, const char* who) {
  // Pairs are set in order; an error on a bad name or missing value leaves the earlier pairs
  // applied.
  for (std::size_t k = from; k < args.size(); k += 2) {
    if (!is_text(args[k])) rt_error(std::string(who) + ": invalid property name");
    if (k + 1 >= args.size()) rt_error(std::string(who) + ": property value is missing");
    set(o, text_of(args[k]), args[k + 1]);
  }
}

std::string text(const gobj& o, const char* name) {
  const Mat* v = prop(o, name);
  return v && v->isstr() ? text_of(*v) : std::string();
}

double number(const gobj& o, const char* name) {
  const Mat* v = prop(o, name);
  // First real element, or 0 when the property is missing, empty or a cell.
  return v && !v->isempty() && !v->box_ ? double(v->re()[0]) : 0.0;
}

bool is_on(const gobj& o, const char* name) { return lower(text(o, name)) == "on"; }

gobj& label_of(gobj& ax, const char* which) {
  Mat* h = prop(ax, which);
  // The stored handle is reused while its object still exists.
  if (!h->isempty())
    if (gobj* t = find(double(h->r))) return *t;
  // Labels are made on first use; they belong to the axes but are not its children.
  gobj& t = make("text", 0);
  t.parent = ax.handle;
  *h = num(t.handle);
  return t;
}

bool color_of(const Mat& v, Mat& out) {
  // Any non-text three-element value passes as a colour unchanged.
  if (!v.box_ && !v.isstr() && v.numel() == 3) {
    out = v;
    return true;
  }
  if (!is_text(v)) return false;
  static const std::pair<const char*, const char*> names[] = {
      {"r", "red"}, {"g", "green"}, {"b", "blue"}, {"c", "cyan"},
      {"m", "magenta"}, {"y", "yellow"}, {"k", "black"}, {"w", "white"}};
  static const double triples[][3] = {{1, 0, 0}, {0, 1, 0}, {0, 0, 1}, {0, 1, 1},
                                      {1, 0, 1}, {1, 1, 0}, {0, 0, 0}, {1, 1, 1}};
  std::string s = lower(text_of(v));
  // Single letters and full names both match, ignoring case; an unknown name returns false and
  // leaves out untouched.
  for (int k = 0; k < 8; ++k)
    if (s == names[k].first || s == names[k].second) {
      out = rgb(triples[k][0], triples[k][1], triples[k][2]);
      return true;
    }
  return false;
}

}  // namespace gfx
}  // namespace zl
