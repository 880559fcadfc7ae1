// The figure model and its output: handles, properties and automatic limits
// as Octave gives them, and figures written through gnuplot as a reader of
// the file would see them (SVG text, PNG size).
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <regex>
#include <sstream>

#include "../core/rt_test.h"

namespace {

using rt_test::error_of;
using rt_test::show;

Mat s(const char* t) { return TM(t); }
Mat row(std::initializer_list<double> v) {
  Mat r = zeros(Mat(1.0), Mat(double(v.size())));
  int k = 1;
  for (double x : v) r.r(k++) = x;
  return r;
}
Mat prop(const Mat& h, const char* name) { return get(Cell(CL(h, s(name)))); }
std::string rounded(const Mat& x) {
  std::string t;
  for (std::size_t k = 0; k < x.numel(); ++k) {
    char b[32];
    std::snprintf(b, sizeof b, "%s%.4g", k ? " " : "", double(x.re()[k]));
    t += b;
  }
  return t;
}
std::string text_of(const Mat& x) {
  std::string t;
  for (std::size_t k = 0; k < x.numel(); ++k) t += char(int(x.re()[k]));
  return t;
}
std::string file_text(const std::string& name) {
  std::ifstream in(name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}
// A PNG's width and height, from its IHDR chunk ("" when the file is no PNG).
std::string png_size(const std::string& name) {
  std::string b = file_text(name);
  if (b.size() < 24 || b.compare(1, 3, "PNG") != 0) return "";
  auto be32 = [&](int at) {
    unsigned v = 0;
    for (int k = 0; k < 4; ++k) v = v << 8 | static_cast<unsigned char>(b[at + k]);
    return v;
  };
  return std::to_string(be32(16)) + "x" + std::to_string(be32(20));
}

class GraphicsTest : public rt_test::runtime_test {
 protected:
  void SetUp() override {
    runtime_test::SetUp();
    close(Cell(CL(s("all"))));
  }
};

// Figures are numbered 1, 2, ...; other objects have negative non-integer
// handles; close takes one figure, all of them, or reports a bad handle.
TEST_F(GraphicsTest, FiguresAndHandles) {
  EXPECT_EQ(show(figure()), "1x1: 1");
  EXPECT_EQ(show(figure()), "1x1: 2");
  EXPECT_EQ(show(figure(Cell(CL(5.0)))), "1x1: 5");
  EXPECT_EQ(show(gcf()), "1x1: 5");
  double ax = double(gca().r);
  EXPECT_LT(ax, 0);
  EXPECT_NE(ax, std::floor(ax));
  EXPECT_EQ(show(prop(Mat(ax), "Parent")), "1x1: 5");
  close(Cell(CL(2.0)));
  EXPECT_EQ(show(ishandle(row({1, 2, 5, ax}))), "1x4 l: 1 0 1 1");
  EXPECT_EQ(show(gcf()), "1x1: 5");
  close();
  EXPECT_EQ(show(gcf()), "1x1: 1");
  EXPECT_EQ(error_of([] { close(Cell(CL(7.0))); }),
            "close: first argument must be \"all\", a figure handle, or a figure name");
  Mat f = figure(Cell(CL(s("Name"), s("Results"), s("NumberTitle"), s("off"))));
  EXPECT_EQ(text_of(prop(f, "name")), "Results");
  EXPECT_EQ(text_of(prop(f, "NumberTitle")), "off");
  EXPECT_EQ(rounded(prop(f, "Position")), "300 200 560 420");
  close(Cell(CL(s("all"))));
  EXPECT_EQ(show(ishandle(row({1, 2, 5}))), "1x3 l: 0 0 0");
}

// The root (handle 0) lists the figures and holds defaults for new objects;
// axes are made and chosen; a wait bar is an unnumbered figure that leaves
// the current one alone; delete removes objects.
TEST_F(GraphicsTest, RootAxesWaitbarAndDelete) {
  EXPECT_EQ(show(prop(Mat(0.0), "CurrentFigure")), "0x0:");
  figure();
  figure();
  EXPECT_EQ(show(prop(Mat(0.0), "Children")), "2x1: 2 1");
  set(Cell(CL(0.0, s("CurrentFigure"), 1.0)));
  EXPECT_EQ(show(gcf()), "1x1: 1");
  set(Cell(CL(0.0, s("DefaultAxesFontSize"), 14.0)));
  Mat a = axes(Cell(CL(s("Position"), row({0.1, 0.1, 0.3, 0.3}))));
  EXPECT_EQ(show(prop(a, "FontSize")), "1x1: 14");
  EXPECT_EQ(show(gca()), show(a));
  Mat w = waitbar(Cell(CL(0.25, s("Loading"))));
  EXPECT_NE(double(w.r), std::floor(double(w.r)));
  EXPECT_EQ(text_of(prop(w, "Type")), "figure");
  EXPECT_EQ(show(gcf()), "1x1: 1");
  waitbar(Cell(CL(0.5, w)));
  close(Cell(CL(w)));
  Mat p = plot(Cell(CL(row({1, 2, 3}))));
  deleteM(p);
  EXPECT_EQ(show(prop(gca(), "Children")), "0x1:");
  EXPECT_EQ(error_of([] { deleteM(Mat(42.0)); }), "delete: invalid graphics object (= 42)");
  set(Cell(CL(0.0, s("DefaultAxesFontSize"), 10.0)));
}

// set and get by any case, colour names as RGB, M's errors for unknown
// properties and handles.
TEST_F(GraphicsTest, SetAndGet) {
  Mat h = plot(Cell(CL(row({1, 2, 3}))));
  set(Cell(CL(h, s("color"), s("g"), s("LineWidth"), 2.0)));
  EXPECT_EQ(show(prop(h, "Color")), "1x3: 0 1 0");
  EXPECT_EQ(show(prop(h, "linewidth")), "1x1: 2");
  EXPECT_EQ(text_of(prop(h, "type")), "line");
  EXPECT_EQ(text_of(prop(h, "marker")), "none");
  EXPECT_EQ(error_of([] { set(Cell(CL(gca(), s("Foo"), 1.0))); }), "set: unknown axes property Foo");
  EXPECT_EQ(error_of([] { get(Cell(CL(99.0, s("Color")))); }), "get: invalid handle (= 99)");
  EXPECT_EQ(show(findobj(Cell(CL(s("Type"), s("line"))))), show(h));
  EXPECT_EQ(show(isgraphics(Cell(CL(h, s("line"))))), "1x1 l: 1");
  EXPECT_EQ(show(isgraphics(Cell(CL(h, s("axes"))))), "1x1 l: 0");
}

// Line specs, the colour order (continued under hold, not advanced by a
// spec's colour), matrix columns, and replacing the plot without hold.
TEST_F(GraphicsTest, PlotForms) {
  Mat h = plot(Cell(CL(row({1, 2, 3}), BRN(2, 3, {1, 2, 3, 4, 5, 6}))));
  EXPECT_EQ(h.numel(), 2u);
  EXPECT_EQ(rounded(prop(Mat(h.r(2)), "Color")), "0.85 0.325 0.098");
  EXPECT_EQ(show(prop(Mat(h.r(2)), "YData")), "1x3: 4 5 6");
  Mat l = plot(Cell(CL(row({1, 2}), row({3, 4}), s("r--o"))));
  EXPECT_EQ(show(prop(gca(), "Children")), show(l));  // hold is off: the plot replaced the lines
  EXPECT_EQ(show(prop(l, "Color")), "1x3: 1 0 0");
  EXPECT_EQ(text_of(prop(l, "LineStyle")), "--");
  EXPECT_EQ(text_of(prop(l, "Marker")), "o");
  hold(Cell(CL(s("on"))));
  EXPECT_EQ(show(ishold()), "1x1 l: 1");
  Mat next = plot(Cell(CL(row({1, 2}), s("LineWidth"), 3.0)));
  EXPECT_EQ(rounded(prop(next, "Color")), "0 0.447 0.741");
  EXPECT_EQ(show(prop(next, "XData")), "1x2: 1 2");
  EXPECT_EQ(show(prop(next, "LineWidth")), "1x1: 3");
  EXPECT_EQ(prop(gca(), "Children").numel(), 2u);
  Mat y = plot(Cell(CL(row({1, 2}))));
  EXPECT_EQ(rounded(prop(y, "Color")), "0.85 0.325 0.098");
  set(Cell(CL(gca(), s("ColorOrder"), BRN(2, 3, {0, 0, 0, 0.5, 0.5, 0.5}), s("ColorOrderIndex"), 2.0)));
  EXPECT_EQ(show(prop(plot(Cell(CL(row({1, 2})))), "Color")), "1x3: 0.5 0.5 0.5");
  EXPECT_EQ(error_of([] { plot(Cell(CL(row({1, 2, 3}), s("q")))); }),
            "plot: properties must appear followed by a value");
  legend(Cell(CL(s("first"), s("second"))));
  EXPECT_EQ(text_of(prop(l, "DisplayName")), "first");
}

// Automatic limits and ticks as Octave rounds them, per kind of plot.
TEST_F(GraphicsTest, AutomaticLimits) {
  struct row_t {
    Mat (*draw)();
    const char* limits;
  } rows[] = {
      {[] { return plot(Cell(CL(row({1, 2}), row({3, 9})))); }, "1 2 3 9"},
      {[] { return plot(Cell(CL(1.0, 5.0, s("o")))); }, "0.9 1.1 4.4 5.6"},
      {[] { return plot(Cell(CL(row({0, 0.5, 1}), row({0, 0.48, 0.84})))); }, "0 1 0 1"},
      {[] { return semilogy(Cell(CL(row({1, 2, 3}), row({1, 10, 500})))); }, "1 3 1 1000"},
      {[] { return bar(Cell(CL(row({1, 3, 2})))); }, "0.5 3.5 0 3"},
      {[] { return imagesc(Cell(CL(magic(Mat(3.0))))); }, "0.5 3.5 0.5 3.5"},
  };
  for (const row_t& r : rows) {
    r.draw();
    EXPECT_EQ(rounded(axis()), r.limits);
  }
  EXPECT_EQ(show(prop(gca(), "CLim")), "1x2: 1 9");
  plot(Cell(CL(row({1, 2, 3}))));
  EXPECT_EQ(show(prop(gca(), "XTick")), "1x5: 1 1.5 2 2.5 3");
  Mat labels = prop(gca(), "XTickLabel");
  EXPECT_EQ(text_of(zl::cell_to_read(labels).br(2.0)), "1.5");
  axis(Cell(CL(row({0, 4, -1, 1}))));
  EXPECT_EQ(show(ylim()), "1x2: -1 1");
  xlim(Cell(CL(row({1, 2}))));
  EXPECT_EQ(rounded(axis()), "1 2 -1 1");
}

// subplot lays the axes out as Octave does and finds them again.
TEST_F(GraphicsTest, Subplots) {
  Mat a = subplot(Cell(CL(2.0, 1.0, 1.0)));
  EXPECT_EQ(rounded(prop(a, "Position")), "0.13 0.5818 0.775 0.3432");
  Mat b = subplot(Cell(CL(2.0, 2.0, 4.0)));
  EXPECT_EQ(rounded(prop(b, "Position")), "0.5782 0.11 0.3268 0.3432");
  EXPECT_EQ(show(subplot(Cell(CL(2.0, 1.0, 1.0)))), show(a));
  EXPECT_EQ(show(gca()), show(a));
  EXPECT_EQ(error_of([] { subplot(Cell(CL(2.0, 2.0, 5.0))); }),
            "subplot: INDEX value must be >= 1 and <= ROWS*COLS");
}

// The colormaps agree with Octave's (column sums of several lengths).
TEST_F(GraphicsTest, Colormaps) {
  EXPECT_EQ(show(jet(Mat(4.0))), "4x3: 0 0 1 1 0 1 1 0 1 1 0 0");
  EXPECT_EQ(rounded(sum(jet(Mat(10.0)))), "4 6 5.667");
  EXPECT_EQ(rounded(sum(jet(Mat(64.0)))), "30.25 32 29.75");
  EXPECT_EQ(rounded(sum(hot(Mat(64.0)))), "52.5 28.5 8.5");
  EXPECT_EQ(rounded(sum(viridis(Mat(7.0)))), "2.615 3.669 2.832");
  EXPECT_EQ(rounded(sum(cool(Mat(5.0)))), "2.5 2.5 5");
  figure();
  colormap(Cell(CL(gray(Mat(16.0)))));
  EXPECT_EQ(show(size(colormap())), "1x2: 16 3");
  EXPECT_EQ(show(size(jet())), "1x2: 16 3");  // a map without a length takes the figure's
  EXPECT_EQ(error_of([] { colormap(Cell(CL(row({1, 2})))); }),
            "colormap: MAP must be a real-valued N x 3 ([R,G,B]) matrix");
}

// An SVG of a labelled plot holds what a reader sees: the title, the axis
// labels, the ticks, the legend's entries, one group per series in the
// colours and dashes of the specs, and the points in proportion to the data.
TEST_F(GraphicsTest, SvgShowsWhatWasPlotted) {
  figure();
  plot(Cell(CL(row({0, 1, 2}), row({0, 1, 4}), s("r-"), row({0, 1, 2}), row({4, 2, 0}), s("b:"))));
  title(Cell(CL(s("Growth"))));
  xlabel(Cell(CL(s("time (s)"))));
  ylabel(Cell(CL(s("size"))));
  legend(Cell(CL(s("up"), s("down"))));
  std::remove("growth.svg");
  print(Cell(CL(s("-dsvg"), s("growth.svg"))));
  std::string svg = file_text("growth.svg");
  for (const char* seen : {">Growth<", ">time (s)<", ">size<", ">up<", ">down<", ">1.5<", ">4<"})
    EXPECT_NE(svg.find(seen), std::string::npos) << seen;
  std::regex group("id=\"gnuplot_plot_\\d+a?\"");
  EXPECT_EQ(std::distance(std::sregex_iterator(svg.begin(), svg.end(), group), std::sregex_iterator()), 2);
  std::smatch m;
  std::regex red("stroke='rgb\\(255,   0,   0\\)'  d='[^']*M([\\d.]+),([\\d.]+) L([\\d.]+),([\\d.]+) L([\\d.]+),([\\d.]+)");
  ASSERT_TRUE(std::regex_search(svg, m, red));
  double x0 = std::stod(m[1]), y0 = std::stod(m[2]), x1 = std::stod(m[3]), y1 = std::stod(m[4]),
         x2 = std::stod(m[5]), y2 = std::stod(m[6]);
  EXPECT_NEAR(x1 - x0, x2 - x1, 0.02);
  EXPECT_NEAR((y0 - y1) / (y0 - y2), 0.25, 0.001);  // y = 0, 1, 4: up the page
  EXPECT_NE(svg.find("stroke='rgb(  0,   0, 255)' stroke-dasharray"), std::string::npos);
}

// Bitmaps have the figure's size at 96 dots per inch, scaled by -r; saveas
// uses 150; an unknown device is an error.
TEST_F(GraphicsTest, PngSizeFollowsResolution) {
  figure(Cell(CL(s("Position"), row({0, 0, 400, 300}))));
  bar(Cell(CL(row({3, 1, 2}))));
  print(Cell(CL(s("-dpng"), s("-r96"), s("small.png"))));
  EXPECT_EQ(png_size("small.png"), "400x300");
  print(Cell(CL(gcf(), s("-r192"), s("large.png"))));
  EXPECT_EQ(png_size("large.png"), "800x600");
  saveas(Cell(CL(gcf(), s("saved.png"))));
  EXPECT_EQ(png_size("saved.png"), "625x469");
  EXPECT_EQ(error_of([] { print(Cell(CL(s("-dxyz"), s("f.xyz")))); }), "print: unknown device xyz");
  // A paper position given by hand sets the printed size; a figure sized in
  // screen fractions prints at the default size.
  set(Cell(CL(gcf(), s("PaperUnits"), s("inches"), s("PaperPosition"), row({0, 0, 6, 4}))));
  EXPECT_EQ(text_of(prop(gcf(), "PaperPositionMode")), "manual");
  print(Cell(CL(s("-dpng"), s("-r100"), s("paper.png"))));
  EXPECT_EQ(png_size("paper.png"), "600x400");
  figure(Cell(CL(s("units"), s("normalized"), s("outerposition"), row({0, 0, 1, 1}))));
  plot(Cell(CL(row({1, 2}))));
  print(Cell(CL(s("-dpng"), s("-r96"), s("screen.png"))));
  EXPECT_EQ(png_size("screen.png"), "560x420");
}

// With ZORVEX_FIGURES set, a program that ends leaves every open figure there.
TEST_F(GraphicsTest, FiguresSavedWhenTheProgramEnds) {
  std::remove("figure1.png");
  std::remove("figure3.png");
  pid_t pid = fork();
  if (pid == 0) {
    setenv("ZORVEX_FIGURES", ".", 1);
    unsetenv("DISPLAY");
    plot(Cell(CL(row({1, 2, 3}))));
    figure(Cell(CL(3.0, s("Position"), row({0, 0, 300, 200}))));
    surf(Cell(CL(magic(Mat(4.0)))));
    std::exit(0);
  }
  int status = 0;
  waitpid(pid, &status, 0);
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
  EXPECT_EQ(png_size("figure1.png"), "560x420");
  EXPECT_EQ(png_size("figure3.png"), "300x200");
}

}  // namespace
