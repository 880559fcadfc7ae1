// The gnuplot writer and the process that runs it (graphics family only).
#pragma once
#include <string>

#include "graphics/objects.h"

namespace zl {
namespace gfx {

// The script that draws one axes, and one figure on a terminal (a gnuplot
// "set terminal" argument) into file ("" for a window).
std::string axes_script(const gobj& ax, const gobj& fig);
std::string figure_script(const gobj& fig, const std::string& terminal, const std::string& file);

}  // namespace gfx
}  // namespace zl
