// The figure and axes commands: accepted, and nothing is drawn.
#include "fns/util.h"

Mat figure() { return Mat(1.0); }
Mat figure(const Cell&) { return Mat(1.0); }
void close() {}
void close(const Cell&) {}
void hold() {}
void hold(const Cell&) {}
namespace {
Mat& axis_limits() {
  static Mat limits = zl::row_of({0, 1, 0, 1});
  return limits;
}
}  // namespace

Mat axis() { return axis_limits(); }
Mat axis(const Cell& args) {
  for (const Mat& a : zl::elements_of(args))
    if (!a.isstr() && !a.box_ && (a.numel() == 4 || a.numel() == 6)) axis_limits() = a;
  return axis_limits();
}
void clf() {}
void clf(const Cell&) {}
void cla() {}
void cla(const Cell&) {}
void grid() {}
void grid(const Cell&) {}
Mat subplot() { return Mat(1.0); }
Mat subplot(const Cell&) { return Mat(1.0); }
void drawnow() {}
void drawnow(const Cell&) {}
