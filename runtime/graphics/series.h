// Helpers of the plotting commands: their arguments (a leading axes handle,
// line specs, property pairs), the colour order, and the new objects.
#pragma once
#include <string>
#include <vector>

#include "graphics/objects.h"

namespace zl {
namespace gfx {

// A line spec such as 'r--o': what it names; ok is false for text that is not one.
struct linespec_t {
  bool ok = false;
  Mat color;              // empty when the line spec names no colour
  std::string style;      // "" when it names none
  std::string marker;
};
linespec_t parse_linespec(const std::string& s);
// An argument that is data: numbers, not text, a cell or a structure.
bool is_data(const Mat& v);

// The arguments of a plotting command with a leading axes handle taken off,
// and the axes the command draws into (emptied unless hold is on; add_only
// keeps it as it is, as line, patch and text do).
struct plot_args {
  std::vector<Mat> a;
  gobj* ax = nullptr;
};
plot_args take_axes(const Cell& args, bool add_only = false);

// The next colour of the axes' colour order, advancing it.
Mat next_color(gobj& ax);
// A new object of the type in the axes; kind names a group's drawing.
gobj& add_object(gobj& ax, const char* type, const char* kind = "");
// Styling from a line spec; a spec without a colour takes the next colour.
void apply_spec(gobj& o, gobj& ax, const linespec_t& spec);
// The trailing 'Prop', value pairs from position k on, set on each object.
void set_trailing(const std::vector<gobj*>& objs, const std::vector<Mat>& a, std::size_t k,
                  const char* who);
// The handles as a column, the value a plotting command returns.
Mat handles(const std::vector<gobj*>& objs);
// The columns of a matrix as vectors (a vector is one column).
std::vector<Mat> column_list(const Mat& x);
// 1:n as a row.
Mat count_row(std::size_t n);

}  // namespace gfx
}  // namespace zl
