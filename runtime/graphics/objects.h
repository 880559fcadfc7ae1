// The figure model: figures, axes and what they hold, as objects with numeric
// handles and named properties. Only the graphics family includes this header.
#pragma once
#include <string>
#include <utility>
#include <vector>

#include "zorlib.h"

namespace zl {
namespace gfx {

// One graphics object. Figures have the handles 1, 2, ...; every other object
// a negative non-integer handle, as M gives them. `kind` tells the writer how
// to draw an hggroup (bar, stem, errorbar, ...), whose type M shows as "hggroup".
struct gobj {
  double handle = 0;
  std::string type;
  std::string kind;
  double parent = 0;
  std::vector<double> children;                     // in the order they were made
  std::vector<std::pair<std::string, Mat> > props;  // names as M spells them
};

// Counts the changes to the model, so that shown figures are drawn again only
// after a change.
unsigned& model_version();
gobj* find(double h);             // null when h is no live object
gobj& object(double h, const char* who);  // "who: invalid handle (= h)" otherwise
// A new object of the type under parent, with the type's default properties.
gobj& make(const std::string& type, double parent);
// Figure n (the next free number for 0); a figure that is no numbered
// window (a wait bar) has a handle like any other object's.
gobj& make_figure(double number, bool numbered);
gobj& root();                      // handle 0: the screen, and defaults for new objects
void remove(double h);             // the object and everything under it
std::vector<double> figures();     // the open figures, in the order they were made

// The current figure and its current axes, each made when there is none.
gobj& current_figure();
gobj& current_axes();
double current_figure_handle();    // 0 when no figure is open
void make_current(gobj& o);        // a figure, or axes and their figure
void reset_axes(gobj& ax);
// The axes that a command's first argument names (plot(ax, ...), hold(ax, 'on')), or null.
gobj* leading_axes(const std::vector<Mat>& args);         // cla: children removed, limits, labels and modes back
void clear_children(gobj& o);

// Properties, looked up without regard to case.
Mat* prop(gobj& o, const std::string& name);
const Mat* prop(const gobj& o, const std::string& name);
Mat get(const gobj& o, const std::string& name);   // M's error for an unknown name
void set(gobj& o, const std::string& name, const Mat& v);
void set_pairs(gobj& o, const std::vector<Mat>& args, std::size_t from, const char* who);
std::string text(const gobj& o, const char* name);  // a string property
double number(const gobj& o, const char* name);     // the first element of a numeric one
bool is_on(const gobj& o, const char* name);        // an on/off property is "on"

// The text object (title, labels) that axes property `which` names.
gobj& label_of(gobj& ax, const char* which);

// Values.
Mat str(const std::string& s);
Mat rgb(double r, double g, double b);
Mat color_order();  // M's default ColorOrder, 7 x 3
std::string lower(std::string s);
bool is_text(const Mat& v);
// A colour from a name ('r', 'red') or an RGB triple; false when v is neither.
bool color_of(const Mat& v, Mat& out);

// Axis limits and ticks (limits.cpp): the automatic ones computed from the data.
void update_limits(gobj& ax);
std::string tick_label(double v);
bool image_axes(const gobj& ax);

// The figure's colormap functions (colormaps.cpp): n x 3 maps.
Mat colormap_named(const std::string& name, int n);

// The contour matrix of z at the levels (contours.cpp): x and y are the grid's
// vectors or meshgrid matrices ([] for 1:n); who names the function in errors.
Mat contour_matrix_of(const Mat& x, const Mat& y, const Mat& z, const std::vector<double>& levels, const char* who);

// Rendering (gnuplot.cpp): the figure written as a file of the given format
// ("png", "svg", "pdf", "eps") at dpi dots per inch (0: the format's default).
void render(const gobj& fig, const std::string& format, const std::string& file, double dpi,
            const char* who);
// Figures on the screen (with DISPLAY set): each changed figure drawn again.
void show_changed();
// Registers what the end of the program does with the open figures (once):
// save them to ZORVEX_FIGURES, leave them on the screen.
void at_exit_hook();

}  // namespace gfx
}  // namespace zl
