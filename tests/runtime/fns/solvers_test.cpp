// The function functions against Octave: optimset and odeset, fzero, fminbnd,
// fminsearch, quadgk, integral, quad, ode45 and ode23, on small well-known
// problems whose handles are written here as the translator writes them.
#include <cmath>
#include <fstream>
#include <iostream>
#include <sstream>
#include <vector>

#include "fns_test.h"

using fns_test::show;
using fns_test::exact;
using fns_test::two;

namespace {

// Empty fixture; the handles and helpers below are plain functions shared by every table.
class SolversTest : public rt_test::runtime_test {};

// @(x) g(x) for an element-wise g.
template <class G> Mat map1(const char* text, G g) {
  // Wraps an element-wise C++ function as a one-input handle whose text is the Octave form of the
  // same expression; the two unnamed ints mean the handle ignores how many arguments and outputs
  // it was called with.
  return zl::anonymous_function(text, 1, [g](int, const Mat* in, int, Mat* out) {
    Mat y = in[0];
    // y starts as a copy of the input, so the result has the input's shape; g then runs on each
    // element, so a vector of nodes, for example [1 2] through x.^2 - 2, gives [-1 2].
    for (std::size_t k = 0; k < y.numel(); ++k) y.re_w()[k] = m_type(g(double(in[0].re()[k])));
    out[0] = y;
  });
}

// @(x) g(x) for a g on whole values (through the library's functions).
template <class G> Mat m_handle(const char* text, G g) {
  // Hands g the whole Mat, so g can return whatever the library's function gives, complex or
  // infinite values included, which map1's real-double loop would not keep.
  return zl::anonymous_function(text, 1, [g](int, const Mat* in, int, Mat* out) { out[0] = g(in[0]); });
}

// @(t, y) [g1; g2; ...] of a system: g gives the column of slopes.
template <class G> Mat system2(const char* text, G g) {
  return zl::anonymous_function(text, 2, [g](int, const Mat* in, int, Mat* out) {
    // The state arrives as the second input and is copied into a vector; of the time input only
    // the first element is read.
    std::vector<double> y(in[1].re(), in[1].re() + in[1].numel());
    std::vector<double> dy = g(double(in[0].re()[0]), y);
    Mat r;
    // The slopes always form a column as long as g's result, whatever the shape of y; van_der_pol
    // is started from the row [2 0] and still returns a 2x1.
    r.alloc(int(dy.size()), 1);
    for (std::size_t k = 0; k < dy.size(); ++k) r.re_w()[k] = m_type(dy[k]);
    out[0] = r;
  });
}

// x^2 - 2 has its positive root at sqrt(2), about 1.4142, inside [0 2]; x^2 + 1 in a later row has
// no real root.
Mat square_minus_two() { return map1("@(x) x.^2 - 2", [](double x) { return x * x - 2; }); }
// cos(x) = x near 0.7391; the same function serves fzero, fminbnd and the display test.
Mat cos_minus_x() { return map1("@(x) cos(x) - x", [](double x) { return std::cos(x) - x; }); }
// The cubic's real root is near 2.0946, between 2 and 3, matching the bracket one row gives fzero.
Mat cubic() { return map1("@(x) x.^3 - 2*x - 5", [](double x) { return std::pow(x, 3) - 2 * x - 5; }); }
// Minimum 3 at x = 1, so fminbnd on [0 4] and fminunc or fminsearch from 10 all aim for it.
Mat parabola() { return map1("@(x) (x - 1).^2 + 3", [](double x) { return std::pow(x - 1, 2) + 3; }); }
Mat rosenbrock() {
  return zl::anonymous_function("@(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2", 1,
                                [](int, const Mat* in, int, Mat* out) {
                                  // Only the first two elements are read, so a row start [-1.2 1]
                                  // and a column start [-1.2; 1] give the same value; the minimum
                                  // is 0 at (1, 1).
                                  double a = double(in[0].re()[0]), b = double(in[0].re()[1]);
                                  out[0] = Mat(100 * std::pow(b - std::pow(a, 2), 2) + std::pow(1 - a, 2));
                                });
}
Mat bowl() {
  return zl::anonymous_function("@(x) (x(1) - 2)^2 + 3*(x(2) + 1)^2 + x(1)*x(2)", 1, [](int, const Mat* in, int, Mat* out) {
    double a = double(in[0].re()[0]), b = double(in[0].re()[1]);
    // The gradient is zero where 2(a - 2) + b = 0 and 6(b + 1) + a = 0, at a = 30/11 and b =
    // -16/11.
    out[0] = Mat(std::pow(a - 2, 2) + 3 * std::pow(b + 1, 2) + a * b);
  });
}
// @(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1]: a circle and a parabola, the
// column of the two equations whatever the shape of x.
Mat circle_parabola() {
  return zl::anonymous_function("@(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1]", 1, [](int, const Mat* in, int, Mat* out) {
    double a = double(in[0].re()[0]), b = double(in[0].re()[1]);
    // Setting u = x(1)^2, the second equation gives x(2) = u - 1 and the first becomes u^2 - u - 3
    // = 0, so u is about 2.303, x(1) about 1.5175 and x(2) about 1.303.
    out[0] = (BR(a * a + b * b - 4), semi, b - a * a + 1);
  });
}
// The integral over the whole line is sqrt(pi), about 1.7725.
Mat gauss() { return map1("@(x) exp(-x.^2)", [](double x) { return std::exp(-(x * x)); }); }
// 1/x integrates to log(2) on [1 2] and to log(10) on [1 10]; at 0 it gives Inf, which the
// FunValCheck row for fminsearch starts from.
Mat reciprocal() { return map1("@(x) 1./x", [](double x) { return 1 / x; }); }
Mat array_valued() {
  return zl::anonymous_function("@(x) [x, x.^2; 1./(1 + x), exp(x)]", 1, [](int, const Mat* in, int, Mat* out) {
    // Only the first element of x is read and a 2x2 comes back, so the handle fits callers that
    // pass one scalar point at a time.
    double x = double(in[0].re()[0]);
    out[0] = (BR(x), x * x, semi, 1 / (1 + x), std::exp(x));
  });
}
Mat decay() {
  // y' = -y from y(0) = 1 has the solution exp(-t), so y(1) is about 0.3679.
  return system2("@(t,y) -y", [](double, const std::vector<double>& y) { return std::vector<double>{-y[0]}; });
}
Mat oscillator() {
  // From [1; 0] the solution is y(1) = cos t and y(2) = -sin t, so the four output times of the
  // ode45 row land on known points of one period.
  return system2("@(t,y) [y(2); -y(1)]",
                 [](double, const std::vector<double>& y) { return std::vector<double>{y[1], -y[0]}; });
}
Mat van_der_pol() {
  return system2("@(t,y) [y(2); (1 - y(1)^2)*y(2) - y(1)]", [](double, const std::vector<double>& y) {
    return std::vector<double>{y[1], (1 - std::pow(y[0], 2)) * y[1] - y[0]};
  });
}

// @(t,y) deal(value, isterminal, direction): an events function of values g.
template <class G> Mat events(const char* text, G g) {
  // g must give at least three lists, read in order as the event values, isterminal and direction;
  // each is written as a column to one of the three outputs.
  return zl::anonymous_function(text, 2, [g](int, const Mat* in, int, Mat* out) {
    std::vector<double> y(in[1].re(), in[1].re() + in[1].numel());
    std::vector<std::vector<double> > r = g(y);  // values, isterminal, direction
    for (int k = 0; k < 3; ++k) {
      Mat v;
      v.alloc(int(r[std::size_t(k)].size()), 1);
      for (std::size_t j = 0; j < r[std::size_t(k)].size(); ++j) v.re_w()[j] = m_type(r[std::size_t(k)][j]);
      out[k] = v;
    }
  });
}

Mat fall() {
  // Free fall from height 10 at rest: y(1) = 10 - 9.81 t^2 / 2 reaches zero at sqrt(20/9.81),
  // about 1.428 s, inside [0 5].
  return system2("@(t,y) [y(2); -9.81]", [](double, const std::vector<double>& y) { return std::vector<double>{y[1], -9.81}; });
}
Mat ground() {
  // The event value is the height; isterminal 1 stops the solver at the first zero and direction
  // -1 counts only downward crossings.
  return odeset((CL(TM("Events")), events("@(t,y) deal(y(1), 1, -1)", [](const std::vector<double>& y) {
                   return std::vector<std::vector<double> >{{y[0]}, {1}, {-1}};
                 })));
}

// The five outputs [t, y, te, ye, ie] of an ODE solver with 17 digits.
template <class F> std::string five(F f) {
  Mat t, y, te, ye, ie;
  // The solver call fills all five outputs, each then printed with 17 digits and joined by " ; ".
  f(t, y, te, ye, ie);
  return exact(t) + " ; " + exact(y) + " ; " + exact(te) + " ; " + exact(ye) + " ; " + exact(ie);
}

Mat pairs(std::initializer_list<Mat> v) {
  // Gathers the list into a Cell indexed from 1 in list order and hands it to optimset as
  // name/value pairs; pairs({TM("TolX"), 1e-3}) stands for optimset('TolX', 1e-3).
  Cell c(0, 1, int(v.size()));
  int k = 1;
  for (const Mat& m : v) c[k++] = m;
  return optimset(c);
}

template <class F> std::string four(F f) {
  Mat a, b, c, d;
  f(a, b, c, d);
  // The four outputs are shown and joined by " ; ", the count the 4| labels give.
  return show(a) + " ; " + show(b) + " ; " + show(c) + " ; " + show(d);
}

// The last of four outputs.
template <class F> std::string four_last(F f) {
  Mat a, b, c, d;
  // All four outputs are still passed, so the solver runs as a four-output call, but only the
  // fourth, the output structure, is shown, as nthargout(4, ...) does.
  f(a, b, c, d);
  return show(d);
}

// fminunc's output structure.
Mat unc_output(const Mat& f, const Mat& x0, const Mat& opts) {
  Mat x, fval, flag, output;
  // The first three outputs are requested only so that the fourth, the structure, is filled.
  fminunc(f, x0, opts, i_o, x, fval, flag, output);
  return output;
}

// fminsearch's output structure without its message.
std::string search_output(const Mat& f, const Mat& x0, const Mat& opts) {
  Mat x, fval, flag, output;
  fminsearch(f, x0, opts, i_o, x, fval, flag, output);
  // The remaining fields of the structure are shown; the recorded line is the Octave result with
  // the message removed in the same way.
  return show(rmfield(output, TM("message")));
}

// Options: names matched by their beginning without regard to case (optimset)
// or whole (odeset), the order of the fields, defaults and errors.
const fns_test::row_t option_rows[] = {
    R("1|optimset()", show(optimset())),
    R("1|optimset('tolx', 1e-8, 'Display', 'off')", show(pairs({TM("tolx"), 1e-8, TM("Display"), TM("off")}))),
    R("1|optimset('maxfun', 50)", show(pairs({TM("maxfun"), 50.0}))),
    R("1|optimset(optimset('TolX', 1), 'maxiter', 5, 'TolX', [])",
      show(optimset((CL(pairs({TM("TolX"), 1.0})), TM("maxiter"), 5.0, TM("TolX"), nop_M)))),
    R("1|optimset(optimset('TolX', 1), optimset('TolFun', 2, 'TolX', []))",
      show(optimset((CL(pairs({TM("TolX"), 1.0})), pairs({TM("TolFun"), 2.0, TM("TolX"), nop_M}))))),
    R("1|optimset('fzero')", show(optimset(Cell(CL(TM("fzero")))))),
    R("1|optimset('fminsearch')", show(optimset(Cell(CL(TM("fminsearch")))))),
    R("1|optimset('nosuchsolver')", show(optimset(Cell(CL(TM("nosuchsolver")))))),
    R("1|optimget(optimset('TolX', 1e-3), 'tolx')", show(optimget(pairs({TM("TolX"), 1e-3}), TM("tolx")))),
    R("1|optimget(optimset('TolX', 1e-3), 'TolFun', 7)",
      show(optimget(pairs({TM("TolX"), 1e-3}), TM("TolFun"), 7.0))),
    R("1|optimget(optimset('TolX', []), 'TolX')", show(optimget(pairs({TM("TolX"), nop_M}), TM("TolX")))),
    R("1|odeset('reltol', 1e-3, 'AbsTol', 2)", show(odeset((CL(TM("reltol")), 1e-3, TM("AbsTol"), 2.0)))),
    R("1|odeset(odeset('MaxStep', 1), 'Foo', 2, 'RelTol', 3)",
      show(odeset((CL(odeset((CL(TM("MaxStep")), 1.0))), TM("Foo"), 2.0, TM("RelTol"), 3.0)))),
    R("1|odeset(odeset('Refine', 3), odeset('MaxStep', 1))",
      show(odeset((CL(odeset((CL(TM("Refine")), 3.0))), odeset((CL(TM("MaxStep")), 1.0)))))),
    R("1|odeget(odeset('RelTol', 1e-4), 'RelTol')",
      show(odeget(odeset((CL(TM("RelTol")), 1e-4)), TM("RelTol")))),
    R("1|odeget(odeset(), 'MaxStep', 0.5)", show(odeget(odeset(), TM("MaxStep"), 0.5))),
    R("1|odeget(odeset(), 'maxstep', 0.5)", show(odeget(odeset(), TM("maxstep"), 0.5))),
    R("1|odeget(3, 'RelTol')", show(odeget(3.0, TM("RelTol")))),
};

// The options table runs as one test.
TEST_F(SolversTest, OptionsMatchOctave) { fns_test::check_rows(option_rows); }

// Roots and minima: the iterates follow Octave's, so the results agree to
// every bit and the counts exactly.
const fns_test::row_t optimize_rows[] = {
    R("4|fzero(@(x) x.^2 - 2, [0 2])",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) { fzero(square_minus_two(), (BR(0.0), 2.0), i_o, x, f, e, o); })),
    R("2x|fzero(@(x) x.^2 - 2, [0 2])",
      fns_test::two_exact([](Mat& x, Mat& f) { fzero(square_minus_two(), (BR(0.0), 2.0), i_o, x, f); })),
    R("4|fzero(@(x) cos(x) - x, 1)", four([](Mat& x, Mat& f, Mat& e, Mat& o) { fzero(cos_minus_x(), 1.0, i_o, x, f, e, o); })),
    R("1x|fzero(@(x) cos(x) - x, 0)", exact(fzero(cos_minus_x(), 0.0))),
    R("2x|fzero(@(x) x.^3 - 2*x - 5, 2)", fns_test::two_exact([](Mat& x, Mat& f) { fzero(cubic(), 2.0, i_o, x, f); })),
    R("4|fzero(@(x) x.^3 - 2*x - 5, [2 3], optimset('TolX', 1e-3))",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) {
        // TolX 1e-3 loosens the stop so the iteration counts in the output structure differ from
        // the default run.
        fzero(cubic(), (BR(2.0), 3.0), pairs({TM("TolX"), 1e-3}), i_o, x, f, e, o);
      })),
    // A name: the function the program registered under it.
    R("1x|fzero('cos', 1)", exact(fzero(TM("cos"), 1.0))),
    R("1|fzero('nosuchfunction', 1)", show(fzero(TM("nosuchfunction"), 1.0))),
    R("1|fzero(@(x) x.^2 - 2, [2 0])", show(fzero(square_minus_two(), (BR(2.0), 0.0)))),
    R("1|fzero(@(x) x.^2 + 1, [0 2])",
      show(fzero(map1("@(x) x.^2 + 1", [](double x) { return x * x + 1; }), (BR(0.0), 2.0)))),
    R("1|fzero(@(x) sqrt(x) - 1, [-1 4], optimset('FunValCheck', 'on'))",
      show(fzero(m_handle("@(x) sqrt(x) - 1", [](const Mat& x) { return Mat(minus(sqrt(x), Mat(1.0))); }),
                 (BR(-1.0), 4.0), pairs({TM("FunValCheck"), TM("on")})))),
    R("1|fminbnd(@(x) log(x), -1, 1, optimset('FunValCheck', 'on'))",
      show(fminbnd(m_handle("@(x) log(x)", [](const Mat& x) { return Mat(log(x)); }), -1.0, 1.0,
                   pairs({TM("FunValCheck"), TM("on")})))),
    R("1|fminsearch(@(x) 1 ./ x, 0, optimset('FunValCheck', 'on'))",
      show(fminsearch(reciprocal(), 0.0, pairs({TM("FunValCheck"), TM("on")})))),
    // fminunc's BFGS factor carries the last bits of the library sums into
    // the iterates: the results agree to the tolerance, the counts exactly.
    R("1|round(1e5 * fminunc(@(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2 1]))",
      show(round(times(1e5, fminunc(rosenbrock(), (BR(-1.2), 1.0)))))),
    R("1|nthargout(4, @fminunc, @(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2 1])",
      show(unc_output(rosenbrock(), (BR(-1.2), 1.0), nop_M))),
    R("1|round(1e5 * fminunc(@(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2; 1], optimset('FinDiffType', 'central')))",
      show(round(times(1e5, fminunc(rosenbrock(), (BR(-1.2), semi, 1.0), pairs({TM("FinDiffType"), TM("central")})))))),
    R("4|fminunc(@(x) (x - 1).^2 + 3, 10)",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) { fminunc(parabola(), 10.0, i_o, x, f, e, o); })),
    R("4|fminunc(@(x) (x(1) - 2)^2 + 3*(x(2) + 1)^2 + x(1)*x(2), [0; 0])",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) { fminunc(bowl(), (BR(0.0), semi, 0.0), i_o, x, f, e, o); })),
    R("2x|fminunc(@(x) (x(1) - 2)^2 + 3*(x(2) + 1)^2 + x(1)*x(2), [0; 0])",
      fns_test::two_exact([](Mat& x, Mat& f) { fminunc(bowl(), (BR(0.0), semi, 0.0), i_o, x, f); })),
    R("1|fminunc(@(x) (x - 1).^2 + 3, 10, optimset('AutoScaling', 'on', 'MaxIter', 3))",
      show(fminunc(parabola(), 10.0, pairs({TM("AutoScaling"), TM("on"), TM("MaxIter"), 3.0})))),
    R("1|optimset('fminunc')", show(optimset(Cell(CL(TM("fminunc")))))),
    // fsolve: the counts of its steps show that it takes M's steps; a row
    // start steps with the first element's size along every direction.
    R("4|fsolve(@(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1], [1; 1])",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) { fsolve(circle_parabola(), (BR(1.0), semi, 1.0), i_o, x, f, e, o); })),
    R("1|nthargout(4, @fsolve, @(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1], [3 -2])",
      four_last([] (Mat& x, Mat& f, Mat& e, Mat& o) { fsolve(circle_parabola(), (BR(3.0), -2.0), i_o, x, f, e, o); })),
    R("1|fsolve(@(x) [x(1)^2 + x(2)^2 - 4; x(2) - x(1)^2 + 1], [1; 1], optimset('FinDiffType', 'central', 'Updating', 'on', 'TolX', 1e-10))",
      show(fsolve(circle_parabola(), (BR(1.0), semi, 1.0), pairs({TM("FinDiffType"), TM("central"), TM("Updating"), TM("on"), TM("TolX"), 1e-10})))),
    R("1|fsolve(@(x) x.^3 - 2*x - 5, 2, optimset('AutoScaling', 'on', 'MaxIter', 3))",
      show(fsolve(cubic(), 2.0, pairs({TM("AutoScaling"), TM("on"), TM("MaxIter"), 3.0})))),
    R("1|optimset('fsolve')", show(optimset(Cell(CL(TM("fsolve")))))),
    R("1|fminbnd(@(x) (x - 1).^2 + 3, 0, 4, optimset('OutputFcn', []))",
      show(fminbnd(parabola(), 0.0, 4.0, pairs({TM("OutputFcn"), nop_M})))),
    R("4|fminbnd(@(x) (x - 1).^2 + 3, 0, 4)",
      four([](Mat& x, Mat& f, Mat& e, Mat& o) { fminbnd(parabola(), 0.0, 4.0, i_o, x, f, e, o); })),
    R("2x|fminbnd(@(x) cos(x) - x, 0, 6)",
      fns_test::two_exact([](Mat& x, Mat& f) { fminbnd(cos_minus_x(), 0.0, 6.0, i_o, x, f); })),
    R("2x|fminbnd(@(x) x.^3 - 2*x - 5, 0, 2, optimset('TolX', 1e-8))",
      fns_test::two_exact([](Mat& x, Mat& f) { fminbnd(cubic(), 0.0, 2.0, pairs({TM("TolX"), 1e-8}), i_o, x, f); })),
    R("1|fminbnd(@(x) (x - 1).^2 + 3, 2, 1)", show(fminbnd(parabola(), 2.0, 1.0))),
    R("3|fminsearch(@(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2 1])",
      fns_test::three([](Mat& x, Mat& f, Mat& e) { fminsearch(rosenbrock(), (BR(-1.2), 1.0), i_o, x, f, e); })),
    // The message ends in a new line, which a recorded line cannot hold.
    R("1|rmfield(nthargout(4, @fminsearch, @(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2 1]), 'message')",
      search_output(rosenbrock(), (BR(-1.2), 1.0), nop_M)),
    R("2x|fminsearch(@(x) 100*(x(2) - x(1)^2)^2 + (1 - x(1))^2, [-1.2; 1], optimset('TolX', 1e-8, 'TolFun', 1e-8))",
      fns_test::two_exact([](Mat& x, Mat& f) {
        // Tighter TolX and TolFun make fminsearch run on and land closer to (1, 1).
        fminsearch(rosenbrock(), (BR(-1.2), semi, 1.0), pairs({TM("TolX"), 1e-8, TM("TolFun"), 1e-8}), i_o, x, f);
      })),
    R("3|fminsearch(@(x) (x - 1).^2 + 3, 10, optimset('MaxIter', 5))",
      fns_test::three([](Mat& x, Mat& f, Mat& e) {
        // MaxIter 5 cuts the search off long before it reaches 1, so the exit flag and x record an
        // unfinished run.
        fminsearch(parabola(), 10.0, pairs({TM("MaxIter"), 5.0}), i_o, x, f, e);
      })),
    R("1|rmfield(nthargout(4, @fminsearch, @(x) (x - 1).^2 + 3, 10, optimset('MaxIter', 5)), 'message')",
      search_output(parabola(), 10.0, pairs({TM("MaxIter"), 5.0}))),
};

TEST_F(SolversTest, RootsAndMinimaMatchOctave) {
  // Gives the name "cos" a one-input function that applies the library's cos to its input, for the
  // fzero('cos', 1) row to find; "nosuchfunction" stays unregistered.
  zl::register_function("cos", {"cos", [](int, const Mat* in, int, Mat* out) { out[0] = cos(in[0]); }, 1, false});
  // The roots-and-minima table runs here, after the name is in place.
  fns_test::check_rows(optimize_rows);
}

// Integrals: quadgk and quadl follow Octave's own steps; integral and quad
// (Octave's quadcc and QUADPACK) agree to the digits shown.
const fns_test::row_t quadrature_rows[] = {
    R("2|quadgk(@(x) exp(-x.^2), 0, 1)", two([](Mat& q, Mat& e) { quadgk(gauss(), 0.0, 1.0, i_o, q, e); })),
    R("1x|quadgk(@(x) exp(-x.^2), -Inf, Inf)", exact(quadgk(gauss(), -INFINITY, INFINITY))),
    R("1x|quadgk(@(x) 1./x, 2, 1)", exact(quadgk(reciprocal(), 2.0, 1.0))),
    R("1x|quadgk(@(x) exp(-x.^2), 0, Inf, 'AbsTol', 1e-12, 'RelTol', 1e-12)",
      exact(quadgk(gauss(), 0.0, INFINITY, (CL(TM("AbsTol")), 1e-12, TM("RelTol"), 1e-12)))),
    R("1x|quadgk(@(x) 1./sqrt(x), 0, 1)",
      exact(quadgk(map1("@(x) 1./sqrt(x)", [](double x) { return 1 / std::sqrt(x); }), 0.0, 1.0))),
    R("1|integral(@(x) exp(-x.^2), 0, 1)", show(integral(gauss(), 0.0, 1.0))),
    R("1|integral(@(x) 1./x, 1, 2)", show(integral(reciprocal(), 1.0, 2.0))),
    R("1|integral(@(x) exp(-x.^2), -Inf, Inf)", show(integral(gauss(), -INFINITY, INFINITY))),
    R("1|integral(@(x) 1./x, 1, 10, 'RelTol', 1e-12, 'abstol', 1e-14)",
      show(integral(reciprocal(), 1.0, 10.0, (CL(TM("RelTol")), 1e-12, TM("abstol"), 1e-14)))),
    R("1|integral(@(x) 1./x, 1, 2, 'Foo', 1)", show(integral(reciprocal(), 1.0, 2.0, (CL(TM("Foo")), 1.0)))),
    R("1|quad(@(x) exp(-x.^2), 0, 1)", show(quad(gauss(), 0.0, 1.0))),
    R("2|quad(@(x) 1./x, 1, 2, [1e-12 1e-12])",
      two([](Mat& q, Mat& ier) { quad(reciprocal(), 1.0, 2.0, (BR(1e-12), 1e-12), i_o, q, ier); })),
    R("2x|quadl(@(x) exp(-x.^2), 0, 1)", fns_test::two_exact([](Mat& q, Mat& n) { quadl(gauss(), 0.0, 1.0, i_o, q, n); })),
    R("2x|quadl(@(x) 1./x, 1, 2, 1e-10)",
      fns_test::two_exact([](Mat& q, Mat& n) { quadl(reciprocal(), 1.0, 2.0, 1e-10, i_o, q, n); })),
    R("1|quadl(@(x) 1./x, 1, 2, -1)", show(quadl(reciprocal(), 1.0, 2.0, -1.0))),
    R("2x|quadv(@(x) exp(-x.^2), 0, 1)", fns_test::two_exact([](Mat& q, Mat& n) { quadv(gauss(), 0.0, 1.0, i_o, q, n); })),
    R("1x|quadv(@(x) [x, x.^2; 1./(1 + x), exp(x)], 0, 2, 1e-9)", exact(quadv(array_valued(), 0.0, 2.0, 1e-9))),
    R("1x|integral(@(x) [x, x.^2; 1./(1 + x), exp(x)], 0, 2, 'ArrayValued', true)",
      exact(integral(array_valued(), 0.0, 2.0, (CL(TM("ArrayValued")), true_())))),
};

// The quadrature table runs as one test.
TEST_F(SolversTest, IntegralsMatchOctave) { fns_test::check_rows(quadrature_rows); }

// ODEs: the steps Octave takes (their number and times) and the values.
const fns_test::row_t ode_rows[] = {
    R("2x|ode45(@(t,y) -y, [0 1], 1)", fns_test::two_exact([](Mat& t, Mat& y) { ode45(decay(), (BR(0.0), 1.0), 1.0, i_o, t, y); })),
    R("2x|ode45(@(t,y) [y(2); -y(1)], [0 pi/2 pi 2*pi], [1; 0])",
      fns_test::two_exact([](Mat& t, Mat& y) {
        // Four times in the span make ode45 report only at those times rather than at every step.
        ode45(oscillator(), (BR(0.0), M_PI / 2, M_PI, 2 * M_PI), (BR(1.0), semi, 0.0), i_o, t, y);
      })),
    R("2x|ode45(@(t,y) [y(2); (1 - y(1)^2)*y(2) - y(1)], [0 2], [2 0])",
      fns_test::two_exact([](Mat& t, Mat& y) { ode45(van_der_pol(), (BR(0.0), 2.0), (BR(2.0), 0.0), i_o, t, y); })),
    R("2x|ode45(@(t,y) -y, [0 2], 1, odeset('RelTol', 1e-8, 'AbsTol', 1e-10))",
      fns_test::two_exact([](Mat& t, Mat& y) {
        // Tighter RelTol and AbsTol force more and smaller steps on [0 2] than the default run on
        // [0 1].
        ode45(decay(), (BR(0.0), 2.0), 1.0, odeset((CL(TM("RelTol")), 1e-8, TM("AbsTol"), 1e-10)), i_o, t, y);
      })),
    R("2x|ode45(@(t,y) -y, [1 0], 1, odeset('InitialStep', 0.3, 'MaxStep', 0.25))",
      fns_test::two_exact([](Mat& t, Mat& y) {
        // The span [1 0] runs backward in time; InitialStep 0.3 is larger than MaxStep 0.25, so
        // the first step must respect the cap.
        ode45(decay(), (BR(1.0), 0.0), 1.0, odeset((CL(TM("InitialStep")), 0.3, TM("MaxStep"), 0.25)), i_o, t, y);
      })),
    R("1x|ode45(@(t,y) -y, [0 0.5 1], 1)", exact(ode45(decay(), (BR(0.0), 0.5, 1.0), 1.0))),
    R("2x|ode23(@(t,y) -y, [0 1], 1)", fns_test::two_exact([](Mat& t, Mat& y) { ode23(decay(), (BR(0.0), 1.0), 1.0, i_o, t, y); })),
    R("2x|ode23(@(t,y) [y(2); (1 - y(1)^2)*y(2) - y(1)], [0 1 2], [2; 0], odeset('NormControl', 'on'))",
      fns_test::two_exact([](Mat& t, Mat& y) {
        // NormControl on, with three output times and a column start, so both the error measure
        // and the interpolation at t = 1 are checked.
        ode23(van_der_pol(), (BR(0.0), 1.0, 2.0), (BR(2.0), semi, 0.0), odeset((CL(TM("NormControl")), TM("on"))),
              i_o, t, y);
      })),
    R("5x|ode45(@(t,y) [y(2); -9.81], [0 5], [10; 0], odeset('Events', @(t,y) deal(y(1), 1, -1)))",
      five([](Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) {
        // Integration stops at the ground event near 1.428 s, so t ends there, and te, ye and ie
        // record the single terminal event.
        ode45(fall(), (BR(0.0), 5.0), (BR(10.0), semi, 0.0), ground(), i_o, t, y, te, ye, ie);
      })),
    R("5x|ode45(@(t,y) [y(2); -9.81], [0 0.5 1 1.5 2], [10; 0], odeset('Events', @(t,y) deal(y(1), 1, -1)))",
      five([](Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) {
        // The same fall with five output times: the event lands between 1 and 1.5.
        ode45(fall(), (BR(0.0), 0.5, 1.0, 1.5, 2.0), (BR(10.0), semi, 0.0), ground(), i_o, t, y, te, ye, ie);
      })),
    R("5x|ode45(@(t,y) [y(2); -y(1)], [0 10], [1; 0], odeset('Events', @(t,y) deal([y(1); y(2)], [0; 0], [0; 0])))",
      five([](Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) {
        // Two non-terminal events in both directions: y(1) = cos t is zero at odd multiples of
        // pi/2 and y(2) = -sin t at multiples of pi, so [0 10] holds several of each and ie tells
        // which one fired.
        Mat crossings = events("@(t,y) deal([y(1); y(2)], [0; 0], [0; 0])", [](const std::vector<double>& y) {
          return std::vector<std::vector<double> >{{y[0], y[1]}, {0, 0}, {0, 0}};
        });
        // The events handle goes in through odeset's Events field like the ground handle.
        ode45(oscillator(), (BR(0.0), 10.0), (BR(1.0), semi, 0.0), odeset((CL(TM("Events")), crossings)), i_o, t, y, te,
              ye, ie);
      })),
    R("1x|ode23(@(t,y) [y(2); -9.81], [0 5], [10; 0], odeset('Events', @(t,y) deal(y(1), 1, -1)))",
      exact(ode23(fall(), (BR(0.0), 5.0), (BR(10.0), semi, 0.0), ground()))),
    R("5x|ode23(@(t,y) -y, [0 0.5], 1)",
      five([](Mat& t, Mat& y, Mat& te, Mat& ye, Mat& ie) { ode23(decay(), (BR(0.0), 0.5), 1.0, i_o, t, y, te, ye, ie); })),
    R("1|ode45('nosuchfunction', [0 1], 1)", show(ode45(TM("nosuchfunction"), (BR(0.0), 1.0), 1.0))),
    R("1|ode45(@(t,y) -y, [1 1], 1)", show(ode45(decay(), (BR(1.0), 1.0), 1.0))),
    R("1|ode45(@(t,y) -y, 1, 1)", show(ode45(decay(), 1.0, 1.0))),
};

// The ODE table runs as one test.
TEST_F(SolversTest, OdeSolutionsMatchOctave) { fns_test::check_rows(ode_rows); }

// fixtures/solvers_display.m: the tables and messages of Display 'iter',
// 'final' and 'notify', and the counts of Stats 'on'.
TEST_F(SolversTest, ReportsMatchOctave) {
  // A local stream catches every table and message the calls below print; the fixture's own output
  // is not redirected.
  std::ostringstream out;
  initM(std::cin, out, std::cerr);
  // The two display settings are built once and reused across solvers.
  Mat it = optimset((CL(TM("Display")), TM("iter")));
  Mat fin = optimset((CL(TM("Display")), TM("final")));
  fzero(cos_minus_x(), 1.0, it);
  fzero(cos_minus_x(), (BR(0.0), 1.0), fin);
  fminbnd(cos_minus_x(), 0.0, 6.0, it);
  // MaxIter 3 with no Display setting stops fminbnd before it converges, so the recording holds
  // only what the default display prints for such a run.
  fminbnd(cos_minus_x(), 0.0, 6.0, pairs({TM("MaxIter"), 3.0}));
  // Minimum 3 at (2, -1); MaxIter 6 in the next call keeps the iteration table short.
  Mat q = zl::anonymous_function("@(x) (x(1) - 2)^2 + (x(2) + 1)^2 + 3", 1, [](int, const Mat* in, int, Mat* out) {
    double a = double(in[0].re()[0]), b = double(in[0].re()[1]);
    out[0] = Mat(std::pow(a - 2, 2) + std::pow(b + 1, 2) + 3);
  });
  fminsearch(q, (BR(0.0), 0.0), pairs({TM("Display"), TM("iter"), TM("MaxIter"), 6.0}));
  fminsearch(q, (BR(0.0), 0.0), fin);
  // MaxIter 2 stops fzero early with no Display setting, like the fminbnd run above.
  fzero(cos_minus_x(), 1.0, pairs({TM("MaxIter"), 2.0}));
  Mat t, y;
  // Stats on makes each ODE solver print its counts; t and y are shared by both calls, the second
  // overwriting the first.
  ode45(decay(), (BR(0.0), 1.0), 1.0, odeset((CL(TM("Stats")), TM("on"))), i_o, t, y);
  ode23(decay(), (BR(0.0), 1.0), 1.0, odeset((CL(TM("Stats")), TM("on"))), i_o, t, y);
  // Output goes back to std::cout before the comparison, and before out is destroyed at the end of
  // the test.
  initM(std::cin, std::cout, std::cerr);
  // FIXTURE_DIR joins with the file name as adjacent string literals; a file that cannot be opened
  // leaves want empty.
  std::ifstream in(FIXTURE_DIR "solvers_display.out");
  std::stringstream want;
  want << in.rdbuf();
  EXPECT_EQ(out.str(), want.str());
}

}  // namespace
