// Functions as values: func2str, str2func, is_function_handle, and the
// functions that apply a function to every element: cellfun, arrayfun,
// structfun.

#include "core/structs.h"
#include "fns/util.h"

namespace zl {

namespace {

// The options at the end of the arguments: 'UniformOutput', u and
// 'ErrorHandler', h (any case); the arguments before them are the inputs.
struct apply_options {
  bool uniform = true;
  Mat handler;
  std::vector<Mat> inputs;
};

apply_options read_options(const std::vector<Mat>& args) {
  apply_options o;
  std::size_t n = args.size();
  while (n >= 2 && args[n - 2].isstr() && !args[n - 2].box_) {
    std::string name = text_of(args[n - 2]);
    for (char& c : name) c = char(std::tolower(static_cast<unsigned char>(c)));
    if (name == "uniformoutput") o.uniform = istrue(args[n - 1]);
    else if (name == "errorhandler") o.handler = args[n - 1];
    else break;
    n -= 2;
  }
  o.inputs.assign(args.begin(), args.begin() + long(n));
  return o;
}

// One call of f with its outputs; an error goes to the error handler when
// there is one: handler(s, inputs...) with s.message, s.identifier, s.index.
std::vector<Mat> call_guarded(const Mat& f, const apply_options& o, const std::vector<Mat>& in,
                              int nout, std::size_t index) {
  if (o.handler.isempty() && !o.handler.box_) return call_function(f, in, nout);
  std::vector<Mat> out;
  {
    try_frame frame;
    try {
      out = call_function(f, in, nout);
    } catch (const m_error& e) {
      frame.fail(e);
    }
    frame.cleanup();
    if (!frame.caught()) return out;
    struct_array s;
    s.values[s.add("message")].re_w()[0] = TM(frame.error);
    s.values[s.add("identifier")].re_w()[0] = TM(frame.identifier);
    s.values[s.add("index")].re_w()[0] = Mat(double(index + 1));
    std::vector<Mat> args{boxed(s)};
    args.insert(args.end(), in.begin(), in.end());
    return call_function(o.handler, args, nout);
  }
}

// The uniform result of output j: the values' class is the first value's
// (a logical result turns later numbers into logicals, as M warns).
Mat uniform_result(const char* who, const std::vector<Mat>& values, int rows, int cols) {
  if (!values.empty() && held_cell(values[0])) {
    Cell c(0, rows, cols);
    for (std::size_t k = 0; k < values.size(); ++k) c.re_w()[k] = values[k];
    return c;
  }
  Mat r = real_mat(rows, cols);
  bool warned = false;
  for (std::size_t k = 0; k < values.size(); ++k) {
    const Mat& v = values[k];
    if (v.numel() != 1 || v.box_)
      rt_error(std::string(who) + ": all values must be scalars when UniformOutput = true; use the "
               "'UniformOutput', false options");
    if (v.isc()) {
      if (!r.isc()) {
        Mat z(1, rows, cols);
        for (std::size_t j = 0; j < k; ++j) z.re_w()[j] = r.re()[j];
        r = z;
      }
      r.im_w()[k] = v.im()[0];
    }
    double x = v.re()[0];
    if (values[0].islogical() && x != 0 && x != 1 && !warned) {
      warning(Cell(CL(TM("value not equal to 1 or 0 converted to logical 1"))));
      warned = true;
    }
    r.re_w()[k] = values[0].islogical() ? double(x != 0) : x;
  }
  if (!values.empty() && values[0].islogical()) r.setlogical(true);
  if (!values.empty() && values[0].isstr()) r.setstr(true);
  return r;
}

// Calls f on element k of every input (element(i, k)) for the elements of a
// rows x cols shape; the outputs are matrices (uniform) or cells of that shape.
template <class E>
std::vector<Mat> apply(const char* who, const Mat& f, const apply_options& o, int n_inputs,
                       int rows, int cols, E element, int nout) {
  std::size_t n = std::size_t(rows) * std::size_t(cols);
  int wanted = nout > 1 ? nout : 1;
  std::vector<std::vector<Mat>> values(static_cast<std::size_t>(wanted), std::vector<Mat>(n));
  std::vector<Mat> in(static_cast<std::size_t>(n_inputs));
  for (std::size_t k = 0; k < n; ++k) {
    for (int i = 0; i < n_inputs; ++i) in[std::size_t(i)] = element(i, k);
    std::vector<Mat> r = call_guarded(f, o, in, nout, k);
    for (int j = 0; j < wanted; ++j) {
      // A function without a value is called for what it does (printing)
      // when only one output is asked for.
      if ((r[std::size_t(j)].fl_ & F_UNSET) && nout > 1)
        rt_error(std::string(who) + ": function returned fewer than nargout values");
      values[std::size_t(j)][k] = r[std::size_t(j)];
    }
  }
  if (nout <= 1 && n > 0 && (values[0][0].fl_ & F_UNSET)) return {Mat()};
  std::vector<Mat> out;
  for (int j = 0; j < wanted; ++j) {
    if (o.uniform) {
      out.push_back(uniform_result(who, values[std::size_t(j)], rows, cols));
    } else {
      Cell c(0, rows, cols);
      for (std::size_t k = 0; k < n; ++k) c.re_w()[k] = values[std::size_t(j)][k];
      out.push_back(c);
    }
  }
  return out;
}

// The inputs of cellfun and arrayfun share one shape.
void same_shapes(const char* who, const std::vector<Mat>& inputs) {
  for (const Mat& x : inputs)
    if (x.size(1) != inputs[0].size(1) || x.size(2) != inputs[0].size(2))
      rt_error(std::string(who) + ": all the input arguments must have the same size and shape");
}

// cellfun's own names, older than handles: 'isempty', 'length', ...
bool legacy_cellfun(const std::string& name, const std::vector<Mat>& args, Mat& out) {
  static const char* const names[] = {"isempty", "islogical", "isnumeric", "isreal", "length",
                                      "ndims",   "numel",     "prodofsize", "size",  "isclass"};
  bool known = false;
  for (const char* n : names) known |= name == n;
  if (!known || args.empty()) return false;
  const Cell& c = cell_to_read(args[0]);
  bool logical = name.compare(0, 2, "is") == 0;
  Mat r = logical ? bool_mat(c.rows(), c.cols()) : real_mat(c.rows(), c.cols());
  for (std::size_t k = 0; k < c.numel(); ++k) {
    const Mat& x = c.re()[k];
    double v = 0;
    if (name == "isempty") v = x.size() == 0;
    else if (name == "islogical") v = x.islogical() && !x.box_;
    else if (name == "isnumeric") v = !x.islogical() && !x.isstr() && !x.box_;
    else if (name == "isreal") v = !x.isc() && !x.box_;
    else if (name == "length") v = x.size() == 0 ? 0 : std::max(x.size(1), x.size(2));
    else if (name == "ndims") v = 2;
    else if (name == "numel" || name == "prodofsize") v = x.size();
    else if (name == "size") v = x.size(int(scalar_of(args.at(1), "cellfun")));
    else v = text_of(class_(x)) == text_of(args.at(1));
    r.re_w()[k] = v;
  }
  out = r;
  return true;
}

}  // namespace

std::vector<Mat> cellfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout) {
  if (f.isstr() && !f.box_) {
    Mat r;
    if (legacy_cellfun(text_of(f), args, r)) return {r};
  }
  apply_options o = read_options(args);
  if (o.inputs.empty()) rt_error("Invalid call to cellfun");
  std::vector<const Cell*> cells;
  for (const Mat& x : o.inputs) {
    if (!held_cell(x)) rt_error("cellfun: C must be a cell array");
    cells.push_back(&unboxed(x));
  }
  same_shapes("cellfun", o.inputs);
  return apply("cellfun", f, o, int(cells.size()), cells[0]->rows(), cells[0]->cols(),
               [&cells](int i, std::size_t k) { return cells[std::size_t(i)]->re()[k]; }, nout);
}

std::vector<Mat> arrayfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout) {
  apply_options o = read_options(args);
  if (o.inputs.empty()) rt_error("Invalid call to arrayfun");
  same_shapes("arrayfun", o.inputs);
  const std::vector<Mat>& in = o.inputs;
  return apply("arrayfun", f, o, int(in.size()), int(in[0].size(1)), int(in[0].size(2)),
               [&in](int i, std::size_t k) { return in[std::size_t(i)].get(idx_t(double(k + 1))); },
               nout);
}

// structfun(f, s): f on each field's value; the uniform result is a column,
// the other a structure with the same fields.
std::vector<Mat> structfun_outputs(const Mat& f, const std::vector<Mat>& args, int nout) {
  apply_options o = read_options(args);
  if (o.inputs.size() != 1 || !held_struct(o.inputs[0]) || unboxed_struct(o.inputs[0]).numel() != 1)
    rt_error("structfun: S must be a scalar structure");
  const struct_array& s = unboxed_struct(o.inputs[0]);
  int n = int(s.names.size());
  std::vector<Mat> out = apply("structfun", f, o, 1, n, 1,
                               [&s](int, std::size_t k) { return s.at(int(k), 0); }, nout);
  if (o.uniform) return out;
  for (Mat& c : out) {
    struct_array r;
    for (int k = 0; k < n; ++k) r.values[r.add(s.names[std::size_t(k)])].re_w()[0] = unboxed(c).re()[k];
    c = boxed(r);
  }
  return out;
}

}  // namespace zl

// bsxfun(f, a, b): f of a and b expanded along their singleton dimensions to
// a common shape; f works element by element, so one call does every column.
Cell outputs_of_call(const Mat& f, const Mat& n, const Cell& args) {
  int count = int(zl::scalar_of(n, "outputs"));
  std::vector<Mat> r = zl::call_function(f, zl::elements_of(args), count);
  for (int k = 0; k < count; ++k) zl::check_output(r[std::size_t(k)], k + 1);
  return zl::cell_of(1, count, std::vector<Mat>(r.begin(), r.begin() + count));
}

Mat bsxfun(const Mat& f, const Mat& a, const Mat& b) {
  double shape[2];
  for (int d = 1; d <= 2; ++d) {
    double m = a.size(d), n = b.size(d);
    if (m != n && m != 1 && n != 1)
      zl::rt_error("bsxfun: dimensions of A and B must match");
    shape[d - 1] = m == 1 ? n : m;
  }
  auto expand = [&shape](const Mat& x) {
    return repmat(x, Mat(x.size(1) == shape[0] ? 1.0 : shape[0]), Mat(x.size(2) == shape[1] ? 1.0 : shape[1]));
  };
  return zl::call_function1(f, {expand(a), expand(b)});
}

// eval and its kin run M text that a compiled program no longer has the
// translator for: a clear error when the program reaches them.
static void text_at_run_time(const char* who, const Mat& text) {
  zl::rt_error(std::string(who) + ": running M text given when the program runs is not supported in a "
               "compiled program ('" + zl::text_of(text) + "')");
}
void eval(const Mat& text) { text_at_run_time("eval", text); }
void eval(const Mat& text, const Mat&) { text_at_run_time("eval", text); }
void evalin(const Mat&, const Mat& text) { text_at_run_time("evalin", text); }
void evalin(const Mat&, const Mat& text, const Mat&) { text_at_run_time("evalin", text); }
void assignin(const Mat&, const Mat& name, const Mat&) { text_at_run_time("assignin", name); }

Mat func2str(const Mat& f) { return TM(zl::handle_of(f).text); }

// str2func('name'): the handle of a function of the program that is known by
// name; the text of an anonymous function is translated where it is a literal.
Mat str2func(const Mat& name) {
  std::string n = zl::text_of(name);
  if (!n.empty() && n[0] == '@')
    zl::rt_error("str2func: the anonymous function '" + n + "' is known only when the program runs; "
                 "write it as a literal text or as @(...) in the program");
  if (const zl::fn_handle* h = zl::registered_function(n)) return zl::make_handle(*h);
  // Calls go by the name, through the program's feval dispatcher.
  return zl::make_handle({n, [name](int nin, const Mat* in, int nout, Mat* out) {
                            std::vector<Mat> r = zl::call_function(name, std::vector<Mat>(in, in + nin), nout);
                            for (std::size_t k = 0; k < r.size(); ++k) out[k] = r[k];
                          }, -1, false});
}

Mat is_function_handle(const Mat& x) {
  return zl::bool_scalar(zl::held_handle(x) && !zl::handle_of(x).is_inline);
}

namespace zl {
void inline_at_run_time() {
  rt_error("inline: the formula must be a literal text in a compiled program; use an anonymous function");
}

Mat as_inline(const Mat& formula, const Mat& f) {
  static bool warned = false;
  if (!warned) std::cerr << "warning: inline is obsolete; use anonymous functions instead\n";
  warned = true;
  fn_handle h = handle_of(f);
  h.is_inline = true;
  h.formula = text_of(formula);
  return make_handle(h);
}
}  // namespace zl

static const zl::fn_handle& inline_of(const Mat& f, const char* who) {
  if (!zl::held_handle(f) || !zl::handle_of(f).is_inline)
    zl::rt_error(std::string(who) + ": FUN must be an inline function");
  return zl::handle_of(f);
}

Mat formula(const Mat& f) { return TM(inline_of(f, "formula").formula); }

// The names between "@(" and ")" of the function behind the inline object, as a column.
Mat argnames(const Mat& f) {
  const std::string& text = inline_of(f, "argnames").text;
  std::string list = text.substr(2, text.find(')') - 2);
  std::vector<Mat> names;
  for (std::size_t at = 0; at < list.size();) {
    std::size_t end = list.find(", ", at);
    names.push_back(TM(list.substr(at, end == std::string::npos ? end : end - at)));
    at = end == std::string::npos ? list.size() : end + 2;
  }
  Cell c(0, int(names.size()), 1);
  for (std::size_t k = 0; k < names.size(); ++k) c.re_w()[k] = names[k];
  return c;
}

// vectorize('x^2*y') -> 'x.^2.*y': every *, / and ^ becomes element-wise; an
// inline object gives the inline object of the new formula.
Mat vectorize(const Mat& f) {
  bool object = zl::held_handle(f);
  std::string text = object ? inline_of(f, "vectorize").formula : zl::text_of(f), out;
  for (std::size_t k = 0; k < text.size(); ++k) {
    if ((text[k] == '*' || text[k] == '/' || text[k] == '^') && (k == 0 || text[k - 1] != '.')) out += '.';
    out += text[k];
  }
  if (!object) return TM(out);
  zl::fn_handle h = zl::handle_of(f);
  h.formula = out;
  return zl::make_handle(h);
}
Mat is_function_handle(const Cell&) { return zl::bool_scalar(false); }
