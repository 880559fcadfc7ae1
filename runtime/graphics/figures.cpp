// The figure and axes commands: accepted, and nothing is drawn.
#include "zorlib.h"

Mat figure() { return Mat(1.0); }
Mat figure(const Cell&) { return Mat(1.0); }
void close() {}
void close(const Cell&) {}
void hold() {}
void hold(const Cell&) {}
void axis() {}
void axis(const Cell&) {}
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
