// Figures, axes and their commands as a compiled program meets them. The
// program draws nothing yet: each command takes every argument form that M
// allows (the arguments arrive as one cell) and shows nothing, so programs
// that plot as a side line still build and print what they compute.
#pragma once

Mat figure(); Mat figure(const Cell& args);    // the figure's number, 1
void close(); void close(const Cell& args);    // close, close all, close(h)
void hold(); void hold(const Cell& args);      // hold on, hold off
// axis off, axis([x0 x1 y0 y1]); v = axis gives the limits last set, [0 1 0 1] at first.
Mat axis(); Mat axis(const Cell& args);
void clf(); void clf(const Cell& args);
void cla(); void cla(const Cell& args);
void grid(); void grid(const Cell& args);      // grid on, grid minor
Mat subplot(); Mat subplot(const Cell& args);  // the axes' number, 1
void drawnow(); void drawnow(const Cell& args);
