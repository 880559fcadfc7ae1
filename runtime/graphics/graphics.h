// Figures, axes and the plots in them, as a compiled program meets them. Each
// command takes every argument form that M allows: the arguments arrive as
// one cell. Objects are kept with their handles and properties; print and
// saveas write them through gnuplot, and ZORVEX_FIGURES=folder saves every
// open figure there when the program ends (figures.cpp, gnuplot.cpp).
#pragma once

// ---- figures and axes (figures.cpp) ----
Mat figure(); Mat figure(const Cell& args);    // figure, figure(n), figure('Name', ...)
void close(); void close(const Cell& args);    // close, close all, close(h)
void hold(); void hold(const Cell& args);      // hold on, hold off, hold all
Mat ishold(); Mat ishold(const Cell& args);
// axis off, axis equal, axis([x0 x1 y0 y1]); v = axis gives the current limits.
Mat axis(); Mat axis(const Cell& args);
void clf(); void clf(const Cell& args);
void cla(); void cla(const Cell& args);
void grid(); void grid(const Cell& args);      // grid on, grid minor
void box(); void box(const Cell& args);        // box on, box off
Mat subplot(); Mat subplot(const Cell& args);  // subplot(m, n, p): the axes' handle
Mat axes(); Mat axes(const Cell& args);        // new axes, or axes(h) made current
Mat waitbar(const Cell& args);                 // h = waitbar(x, msg), waitbar(x, h)
void drawnow(); void drawnow(const Cell& args);
Mat gcf(); Mat gca(); Mat gco();
Mat set(const Cell& args);                     // set(h, 'Prop', v, ...)
Mat get(const Cell& args);                     // get(h, 'Prop')
Mat findobj(); Mat findobj(const Cell& args);  // findobj('Type', 'line'), findobj(h, ...)
Mat ishandle(const Mat& h); Mat isgraphics(const Cell& args);
Mat xlim(); Mat xlim(const Cell& args);        // the limits, or set them: xlim([a b])
Mat ylim(); Mat ylim(const Cell& args);
Mat zlim(); Mat zlim(const Cell& args);
void view(const Cell& args);                   // view(2), view(3), view(az, el)
Mat view_angles(); Mat view_angles(const Cell& args);  // v = view, [az, el] = view
void view_angles(i_o_t, Mat& az, Mat& el); void view_angles(const Cell& args, i_o_t, Mat& az, Mat& el);
void shading(const Cell& args);                // shading flat, interp, faceted
namespace zl {
void delete_graphics(const Mat& h);            // delete(h) of graphics handles
}

// ---- plots (plots.cpp, surfaces.cpp): the handles of the objects made ----
Mat plot(const Cell& args);      // plot(y), plot(x, y, 'r--o', x2, y2, 'Prop', v)
Mat plot3(const Cell& args);
Mat semilogx(const Cell& args); Mat semilogy(const Cell& args); Mat loglog(const Cell& args);
Mat line(const Cell& args);      // line(x, y), line('XData', x, 'YData', y)
Mat stairs(const Cell& args); Mat stem(const Cell& args);
Mat errorbar(const Cell& args);  // errorbar(x, y, e), errorbar(x, y, lo, hi)
Mat area(const Cell& args);
Mat scatter(const Cell& args);   // scatter(x, y, s, c, 'filled')
Mat bar(const Cell& args); Mat barh(const Cell& args);
Mat fill(const Cell& args); Mat patch(const Cell& args);
Mat surf(const Cell& args); Mat mesh(const Cell& args); Mat pcolor(const Cell& args);
Mat contour(const Cell& args); Mat contourf(const Cell& args);
// c = contour(...), [c, h] = contour(...): the contour matrix and the group's handle.
Mat contour_matrix(const Cell& args); void contour_matrix(const Cell& args, i_o_t, Mat& c, Mat& h);
Mat contourf_matrix(const Cell& args); void contourf_matrix(const Cell& args, i_o_t, Mat& c, Mat& h);
// c = contourc(z), contourc(x, y, z, n), [c, lev] = contourc(...): the contour matrix alone.
Mat contourc(const Cell& args); void contourc(const Cell& args, i_o_t, Mat& c, Mat& lev);
Mat quiver(const Cell& args);
Mat imagesc(const Cell& args); Mat image(const Cell& args); Mat imshow(const Cell& args);
Mat colormap(); Mat colormap(const Cell& args);  // colormap(jet), colormap('gray'), map = colormap
Mat colorbar(); Mat colorbar(const Cell& args);
Mat jet(); Mat jet(const Mat& n); Mat gray(); Mat gray(const Mat& n);
Mat hot(); Mat hot(const Mat& n); Mat cool(); Mat cool(const Mat& n);
Mat viridis(); Mat viridis(const Mat& n);

// ---- labels (labels.cpp) ----
Mat xlabel(const Cell& args); Mat ylabel(const Cell& args); Mat zlabel(const Cell& args);
Mat title(const Cell& args);
Mat legend(); Mat legend(const Cell& args);  // legend('a', 'b'), legend({..}), legend off
Mat text(const Cell& args);                  // text(x, y, 'label')

// ---- output (gnuplot.cpp) ----
void print(const Cell& args);    // print('-dpng', '-r100', 'f.png'), print(h, ...)
void saveas(const Cell& args);   // saveas(h, 'f.png'), saveas(h, 'f', 'svg')
