// Text on the axes: xlabel, ylabel, zlabel, title, legend and text.
#include "fns/util.h"
#include "graphics/graphics.h"
#include "graphics/series.h"

using namespace zl;
using namespace zl::gfx;

namespace {

// xlabel('text', 'Prop', v, ...), xlabel(ax, ...): the label's text object.
Mat label(const Cell& args, const char* which, const char* who) {
  // p.ax is the axes the label goes on, and p.a holds the arguments after any leading axes handle,
  // so the text is always p.a[0].
  plot_args p = take_axes(args, true);
  if (p.a.empty()) rt_error(std::string("Invalid call to ") + who);
  // label_of reuses the axes' existing label object and makes one only on first use, so a second
  // xlabel call restyles the same text object.
  gobj& t = label_of(*p.ax, which);
  set(t, "String", p.a[0]);
  // Property pairs start after the text; a name with no value makes set_pairs raise an error.
  set_pairs(t, p.a, 1, who);
  return Mat(m_type(t.handle));
}

// The objects of an axes that a legend lists, in the order they were made.
std::vector<gobj*> legend_items(const gobj& ax) {
  std::vector<gobj*> items;
  // Children are kept in creation order, so legend entries follow the order the plots were made;
  // text and other types are left out.
  for (double k : ax.children) {
    gobj* o = find(k);
    if (o->type == "line" || o->type == "patch" || o->type == "surface" || o->type == "hggroup")
      items.push_back(o);
  }
  return items;
}

// A legend is an object of kind legend in the figure, tied to its axes by __axes__; nullptr when
// the axes has none yet.
gobj* legend_of(const gobj& ax) {
  gobj* fig = find(ax.parent);
  for (double k : fig->children) {
    gobj* o = find(k);
    if (o->kind == "legend" && number(*o, "__axes__") == ax.handle) return o;
  }
  return nullptr;
}

}  // namespace

Mat xlabel(const Cell& args) { return label(args, "XLabel", "xlabel"); }
Mat ylabel(const Cell& args) { return label(args, "YLabel", "ylabel"); }
Mat zlabel(const Cell& args) { return label(args, "ZLabel", "zlabel"); }
Mat title(const Cell& args) { return label(args, "Title", "title"); }

// legend('a', 'b'), legend({'a', 'b'}), legend(..., 'Location', loc),
// legend show / hide / off / boxoff: the labels go to the plotted objects'
// DisplayName in the order they were made.
Mat legend() { return legend(Cell(0, 1, 0)); }
Mat legend(const Cell& args) {
  plot_args p = take_axes(args, true);
  std::vector<Mat>& a = p.a;
  gobj& ax = *p.ax;
  gobj* lg = legend_of(ax);
  // A keyword counts only as the sole argument, so legend('off', 'b') makes two labels instead.
  std::string w = a.size() == 1 && is_text(a[0]) ? lower(text_of(a[0])) : "";
  if (w == "off") {
    if (lg) remove(lg->handle);
    return Mat(nop_t());
  }
  if (w == "hide" || w == "boxoff" || w == "boxon") {
    // boxoff and boxon set Box to the word after its first three letters, off or on; with no
    // legend nothing is made and an empty value returns.
    if (lg) set(*lg, w == "hide" ? "Visible" : "Box", str(w == "hide" ? "off" : w.substr(3)));
    return lg ? Mat(m_type(lg->handle)) : Mat(nop_t());
  }
  std::vector<Mat> labels;
  std::size_t k = 0;
  if (!a.empty() && a[0].box_) {
    labels = elements_of(cell_to_read(a[0]));
    k = 1;
  } else {
    // Labels run until the first recognised property name, and show is skipped: legend('a',
    // 'Location', 'best') gives one label, with pairs from index 1.
    for (; k < a.size() && is_text(a[k]); ++k) {
      std::string s = lower(text_of(a[k]));
      if (s == "location" || s == "orientation" || s == "fontsize" || s == "textcolor" ||
          s == "box" || s == "color")
        break;
      if (s != "show") labels.push_back(a[k]);
    }
  }
  std::vector<gobj*> items = legend_items(ax);
  // Labels go to items by position; spare labels are dropped and spare items keep their
  // DisplayName.
  for (std::size_t i = 0; i < labels.size() && i < items.size(); ++i)
    set(*items[i], "DisplayName", labels[i]);
  std::vector<Mat> shown;
  for (std::size_t i = 0; i < items.size(); ++i) {
    std::string name = text(*items[i], "DisplayName");
    // An unnamed item with no label of its own is called dataN by its 1-based place, so the third
    // is data3.
    if (name.empty() && labels.size() <= i) name = "data" + std::to_string(i + 1);
    // With labels given, only that many items are listed; with none, every item is.
    if (labels.empty() || i < labels.size()) shown.push_back(str(name));
  }
  // The legend's extra properties are pushed in directly because set rejects names an object does
  // not already have.
  if (!lg) {
    lg = &make("axes", ax.parent);
    lg->kind = "legend";
    set(*lg, "Tag", str("legend"));
    set(*lg, "Box", str("on"));
    lg->props.push_back({"__axes__", Mat(m_type(ax.handle))});
    lg->props.push_back({"String", Mat()});
    lg->props.push_back({"Location", str("northeast")});
    lg->props.push_back({"Orientation", str("vertical")});
  }
  set(*lg, "String", boxed(cell_of(1, int(shown.size()), shown)));
  set(*lg, "Visible", str("on"));
  set_pairs(*lg, a, k, "legend");
  return Mat(m_type(lg->handle));
}

// text(x, y, 'label'), text(x, y, z, 'label'), then 'Prop', v pairs; a
// vector of places gives one text object each.
Mat text(const Cell& args) {
  plot_args p = take_axes(args, true);
  std::vector<Mat>& a = p.a;
  std::size_t nd = 0;
  while (nd < a.size() && nd < 3 && !is_text(a[nd]) && !a[nd].box_) ++nd;
  if (nd < 2 || nd >= a.size()) rt_error("text: invalid combination of points and text strings");
  std::vector<gobj*> made;
  std::vector<double> xs = values_of(a[0]), ys = values_of(a[1]);
  std::vector<double> zs = nd == 3 ? values_of(a[2]) : std::vector<double>(xs.size(), 0.0);
  std::vector<Mat> strings = a[nd].box_ ? elements_of(cell_to_read(a[nd])) : std::vector<Mat>{a[nd]};
  // One text object per point, as many as the shorter of xs and ys.
  for (std::size_t i = 0; i < xs.size() && i < ys.size(); ++i) {
    gobj& t = add_object(*p.ax, "text");
    set(t, "Position", row_of({xs[i], ys[i], i < zs.size() ? zs[i] : 0.0}));
    set(t, "String", strings.size() == xs.size() ? strings[i] : a[nd]);
    made.push_back(&t);
  }
  set_trailing(made, a, nd + 1, "text");
  return handles(made);
}
