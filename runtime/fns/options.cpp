// Options of the function functions: optimset, optimget, odeset and odeget,
// and the option reads the solvers share.
#include <algorithm>
#include <cmath>
#include <cstring>

#include "core/structs.h"
#include "fns/solvers.h"
#include "fns/util.h"

namespace zl {

namespace {

// The options optimset knows: those of the optimisation functions M ships,
// in its order (sorted without regard to case).
const char* const optim_names[] = {"AutoScaling", "ComplexEqn",  "Display", "FinDiffType", "FunValCheck",
                                   "GradObj",     "Jacobian",    "MaxFunEvals", "MaxIter", "OutputFcn",
                                   "TolFun",      "TolX",        "TypicalX", "Updating"};

// The options odeset knows, in the order of its structures (byte order).
const char* const ode_names[] = {"AbsTol", "BDF", "Events", "InitialSlope", "InitialStep", "JConstant",
                                 "JPattern", "Jacobian", "MStateDependence", "Mass", "MassSingular",
                                 "MaxOrder", "MaxStep", "MvPattern", "NonNegative", "NormControl",
                                 "OutputFcn", "OutputSel", "Refine", "RelTol", "Stats", "Vectorized"};

// optimset's and optimget's name lookup: the known names that the given one
// begins (without regard to case). One match gives its spelling; none or
// several keep the name, with M's warning.
std::string optim_name(const std::string& key, const char* who) {
  std::vector<std::string> hits;
  for (const char* n : optim_names)
    if (lower_text(std::string(n).substr(0, key.size())) == lower_text(key) && key.size() <= std::strlen(n))
      hits.push_back(n);
  if (hits.size() == 1) return hits[0];
  if (hits.empty()) {
    solver_warning(std::string(who) + ": unrecognized option: " + key);
  } else {
    std::string all;
    for (const std::string& h : hits) all += (all.empty() ? "" : ", ") + h;
    solver_warning(std::string(who) + ": ambiguous option: " + key + " (" + all + ")");
  }
  return key;
}

void set_field(struct_array& s, const std::string& name, const Mat& v) {
  s.values[s.add(name)].re_w()[0] = v;
}

// The defaults that optimset('fzero') and its like give.
Mat solver_defaults(const std::string& fn) {
  struct_array s;
  Mat none = nop_M;
  if (fn == "fminunc" || fn == "fsolve") {
    bool solve = fn == "fsolve";
    set_field(s, "AutoScaling", TM("off"));
    if (solve) set_field(s, "ComplexEqn", TM("off"));
    set_field(s, "FunValCheck", TM("off"));
    set_field(s, "FinDiffType", TM("forward"));
    set_field(s, solve ? "Jacobian" : "GradObj", TM("off"));
    set_field(s, "MaxFunEvals", none);
    set_field(s, "MaxIter", Mat(400.0));
    set_field(s, "OutputFcn", none);
    if (solve) set_field(s, "Updating", TM("off"));
    set_field(s, "TolFun", Mat(1e-6));
    set_field(s, "TolX", Mat(1e-6));
    set_field(s, "TypicalX", none);
    return boxed(s);
  }
  if (fn == "fzero" || fn == "fminbnd" || fn == "fminsearch") {
    bool search = fn == "fminsearch";
    double limit = fn == "fzero" ? INFINITY : 500;
    set_field(s, "Display", TM("notify"));
    set_field(s, "FunValCheck", TM("off"));
    set_field(s, "MaxFunEvals", search ? none : Mat(limit));
    set_field(s, "MaxIter", search ? none : Mat(limit));
    set_field(s, "OutputFcn", none);
    if (search) set_field(s, "TolFun", Mat(1e-4));
    set_field(s, "TolX", Mat(fn == "fzero" ? 2.220446049250313e-16 : 1e-4));
    return boxed(s);
  }
  rt_error("optimset: no defaults for function '" + fn + "'");
}

const struct_array& options_struct(const Mat& x, const char* who) {
  if (!held_struct(x)) rt_error(std::string("Invalid call to ") + who);
  return unboxed_struct(x);
}

}  // namespace

bool given(const Mat& v) { return held_handle(v) || !istrue(isempty(v)); }

Mat option_of(const Mat& opts, const char* name) {
  if (!held_struct(opts)) return nop_M;
  const struct_array& s = unboxed_struct(opts);
  int f = s.find(name);
  if (f < 0 || s.numel() == 0 || !given(s.at(f, 0))) return nop_M;
  return s.at(f, 0);
}

double option_number(const Mat& opts, const char* name, double fallback) {
  Mat v = option_of(opts, name);
  return given(v) ? scalar_of(v, name) : fallback;
}

std::string option_text(const Mat& opts, const char* name, const char* fallback) {
  Mat v = option_of(opts, name);
  return given(v) ? text_of(v) : fallback;
}

void solver_warning(const std::string& msg) { warning(CL(TM("%s"), TM(msg))); }

const Mat& function_arg(const Mat& f) {
  if (f.isstr() && !registered_function(text_of(f)))
    rt_error("invalid function handle, unable to find function for @" + text_of(f));
  return f;
}

double value_at(const Mat& f, double x, const char* who) {
  Mat y = call_function1(f, {Mat(m_type(x))});
  if (y.isempty()) rt_error(std::string(who) + ": the function returned an empty value");
  return double(y.re()[0]);
}

}  // namespace zl

using zl::struct_array;

// optimset() lists every option with an empty value; optimset('fzero') gives
// that function's defaults; optimset(old, new) and optimset(old, 'Name', v,
// ...) change old. Names are matched by their beginning, without regard to
// case, and take the known spelling.
Mat optimset() {
  struct_array s;
  for (const char* n : zl::optim_names) zl::set_field(s, n, nop_M);
  return zl::boxed(s);
}

Mat optimset(const Cell& args) {
  std::vector<Mat> a = zl::elements_of(args);
  if (a.size() == 1 && a[0].isstr()) return zl::solver_defaults(zl::text_of(a[0]));
  struct_array s;
  std::size_t first = 0;
  if (!a.empty() && zl::held_struct(a[0])) {
    s = zl::unboxed_struct(a[0]);
    first = 1;
  }
  if (a.size() == 2 && first == 1 && zl::held_struct(a[1])) {
    // optimset(old, new): the new structure's empty fields change nothing.
    const struct_array& n = zl::unboxed_struct(a[1]);
    for (std::size_t f = 0; f < n.names.size(); ++f)
      if (zl::given(n.at(int(f), 0))) zl::set_field(s, zl::optim_name(n.names[f], "optimset"), n.at(int(f), 0));
    return zl::boxed(s);
  }
  if ((a.size() - first) % 2 != 0) zl::rt_error("Invalid call to optimset");
  for (std::size_t k = first; k < a.size(); k += 2)
    zl::set_field(s, zl::optim_name(zl::text_of(a[k]), "optimset"), a[k + 1]);
  return zl::boxed(s);
}

Mat optimget(const Mat& opts, const Mat& name, const Mat& fallback) {
  zl::options_struct(opts, "optimget");
  if (!name.isstr()) zl::rt_error("Invalid call to optimget");
  Mat v = zl::option_of(opts, zl::optim_name(zl::text_of(name), "optimget").c_str());
  return zl::given(v) ? v : fallback;
}

Mat optimget(const Mat& opts, const Mat& name) { return optimget(opts, name, nop_M); }

// odeset(...): the arguments are name, value pairs and structures whose fields
// count as pairs, later ones replacing earlier ones. Names match the known
// options whole, without regard to case; the result holds the options in the
// order they were first given, then the others (empty), then unknown names
// (with a warning) in sorted order.
Mat odeset() {
  struct_array s;
  for (const char* n : zl::ode_names) zl::set_field(s, n, nop_M);
  return zl::boxed(s);
}

Mat odeset(const Cell& args) {
  std::vector<std::pair<std::string, Mat> > pairs;
  std::vector<Mat> a = zl::elements_of(args);
  for (std::size_t k = 0; k < a.size(); ++k) {
    if (zl::held_struct(a[k])) {
      const struct_array& in = zl::unboxed_struct(a[k]);
      for (std::size_t f = 0; f < in.names.size(); ++f)
        pairs.emplace_back(in.names[f], in.numel() ? in.at(int(f), 0) : nop_M);
    } else if (!a[k].isstr()) {
      zl::rt_error("non-string for Parameter name or Switch");
    } else if (k + 1 == a.size()) {
      zl::rt_error("odeset: no value for option '" + zl::text_of(a[k]) + "'");
    } else {
      pairs.emplace_back(zl::text_of(a[k]), a[k + 1]);
      ++k;
    }
  }
  struct_array s, unknown;
  for (const auto& p : pairs) {
    const char* known = nullptr;
    for (const char* n : zl::ode_names)
      if (zl::lower_text(n) == zl::lower_text(p.first)) known = n;
    if (known) zl::set_field(s, known, p.second);
    else zl::set_field(unknown, p.first, p.second);
  }
  for (const char* n : zl::ode_names)
    if (s.find(n) < 0) zl::set_field(s, n, nop_M);
  std::vector<std::string> extra = unknown.names;
  std::sort(extra.begin(), extra.end());
  for (const std::string& n : extra) {
    zl::solver_warning("odeset: unknown option \"" + n + "\"");
    zl::set_field(s, n, unknown.at(unknown.find(n), 0));
  }
  return zl::boxed(s);
}

// odeget(opts, 'Name', default): the field as it is spelt; an empty value
// gives the default.
Mat odeget(const Mat& opts, const Mat& name, const Mat& fallback) {
  if (!zl::held_struct(opts)) zl::rt_error("input must be of class:\n\n  struct\n\nbut was of class " + zl::text_of(class_(opts)));
  const struct_array& s = zl::unboxed_struct(opts);
  std::string n = zl::text_of(name);
  int f = s.find(n);
  if (f < 0) zl::rt_error_id("Octave:odeget:InvalidPropName", "odeget: Unrecognized property name \"" + n + "\".");
  Mat v = s.numel() ? s.at(f, 0) : nop_M;
  return zl::given(v) ? v : fallback;
}

Mat odeget(const Mat& opts, const Mat& name) { return odeget(opts, name, nop_M); }
