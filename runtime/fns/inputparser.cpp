// inputParser: M's parser of a function's arguments, a handle object whose
// public properties (FunctionName, KeepUnmatched, Results, UsingDefaults,
// Unmatched, ...) are the fields of its structure and whose argument lists
// are its state. parse follows M's inputParser.m: the same order of the
// results, the same defaults and the same error texts.
#include <algorithm>
#include <cctype>

#include "fns/util.h"
#include "core/handles.h"
#include "core/structs.h"

namespace zl {

namespace {

// One argument recorded by an add call: its name as checked by new_name, its default (nop_M for a
// required argument) and its validator. An argument counts as having a validator when val is
// non-empty or boxed, so a boxed empty value is still called.
struct argument_t {
  std::string name;
  Mat def, val;  // val empty: any value is valid
};

// The argument lists kept in the order of the add calls. check_order keeps required before
// optional, and both before any parameter or switch. The state hangs off the struct_array, so
// every copy of the object reaches the same lists.
struct parser_state : object_state {
  std::vector<argument_t> required, optional, parameters;
  std::vector<std::string> switches;
  bool method(const Mat& self, const char* name, Mat& bound) const override;
};

// Raises an error for any value that is not a held structure of class inputParser. State and
// properties are reached only through this check.
struct_array& object_of(const Mat& p) {
  if (!held_struct(p) || unboxed_struct(p).class_name != "inputParser")
    rt_error(type_name(p) + " is not an inputParser object");
  // The object is shared by every copy of the value: it changes in place.
  return const_cast<struct_array&>(unboxed_struct(p));
}

parser_state& state_of(const Mat& p) { return static_cast<parser_state&>(*object_of(p).state); }

// Gives a writable reference to the first element of a property's field, adding the field when it
// is new. Assigning through it changes the shared object.
Mat& property(const Mat& p, const char* name) {
  struct_array& s = object_of(p);
  return s.values[s.add(name)].re_w()[0];
}

std::string upper_text(std::string s) {
  for (char& c : s) c = char(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

// M's error of the object: "fname: msg" when FunctionName is set.
[[noreturn]] void parser_error(const Mat& p, const std::string& msg) {
  std::string where = text_of(property(p, "FunctionName"));
  rt_error(where.empty() ? msg : where + ": " + msg);
}

// Requires a letter first, then only letters, digits or underscores. "a_1" passes; "_a", "1a" and
// "" fail.
bool is_var_name(const std::string& s) {
  if (s.empty() || !(std::isalpha(static_cast<unsigned char>(s[0])))) return false;
  return std::all_of(s.begin(), s.end(), [](char c) { return std::isalnum(static_cast<unsigned char>(c)) || c == '_'; });
}

// A new argument's name: an identifier no argument of any kind has yet
// (compared without regard to case).
std::string new_name(const Mat& p, const char* kind, const Mat& name_arg) {
  // The name is checked as an identifier before duplicates are looked for. A non-char value is
  // rejected even if its text would be a valid name.
  std::string name = text_of(name_arg);
  if (!name_arg.isstr() || !is_var_name(name)) rt_error(std::string("inputParser.add") + kind + ": NAME is an invalid identifier");
  // Parameters holds the names of every kind of argument in the order they were added, so a switch
  // cannot reuse a parameter's name. If Parameters is not a cell, the search starts from an empty
  // list.
  Mat& names = property(p, "Parameters");
  Cell list = held_cell(names) ? Cell(names) : Cell();
  std::vector<Mat> v = elements_of(list);
  for (const Mat& n : v)
    if (lower_text(text_of(n)) == lower_text(name))
      rt_error(std::string("inputParser.add") + kind + ": argname '" + name + "' has already been specified");
  v.push_back(TM(name));
  // Parameters is rebuilt as a 1xN cell with the new name at its end.
  names = Mat(cell_of(1, int(v.size()), v));
  return name;
}

// The field of a structure for writing, added at its end when it is new.
void set_field(Mat& s, const std::string& name, const Mat& v) {
  struct_array& a = struct_for_write(s, true);
  a.values[a.add(name)].re_w()[0] = v;
}

bool has_field(const Mat& s, const std::string& name) { return held_struct(s) && unboxed_struct(s).find(name) >= 0; }

// M's validate_arg: the validator's value must be true, or the validator must
// give none and raise no error; its error's message becomes the reason.
void validate(const Mat& p, const argument_t& a, const Mat& in) {
  // reason stays empty when there is no validator. ok then stays true, so an argument without a
  // validator always passes.
  std::string reason;
  bool ok = true;
  if (!a.val.isempty() || a.val.box_) {
    reason = "Checked with \"" + text_of(func2str(a.val)) + "\"";
    try_frame frame;
    try {
      Mat r = call_function(a.val, {in}, 1)[0];
      // A validator that returns no value (F_UNSET) accepts the input; otherwise its result must
      // be true.
      ok = (r.fl_ & F_UNSET) || istrue(r);
    } catch (const m_error& e) {
      frame.fail(e);
    }
    // cleanup runs before caught() is read. An error inside the validator rejects the input, and
    // its message replaces the "Checked with" reason.
    frame.cleanup();
    if (frame.caught()) ok = false, reason = frame.error;
  }
  // The name is upper-cased in the message, so an argument "width" is reported as WIDTH.
  if (!ok) parser_error(p, "failed validation of " + upper_text(a.name) + ". " + reason);
}

// Whether a value names an argument of the list (a char row), and which.
const argument_t* named(const Mat& p, const std::vector<argument_t>& list, const Mat& in) {
  // Only a one-row char value can name an argument; a two-row char matrix never matches. With
  // CaseSensitive false, both sides are lowercased. The first match in list order wins.
  if (!in.isstr() || in.rows() != 1) return nullptr;
  bool exact = istrue(property(p, "CaseSensitive"));
  std::string s = text_of(in);
  for (const argument_t& a : list)
    if (exact ? a.name == s : lower_text(a.name) == lower_text(s)) return &a;
  return nullptr;
}

// Does the same lookup as named, over the switches, and returns the switch's stored spelling so
// Results uses it as the field name.
const std::string* named_switch(const Mat& p, const Mat& in) {
  if (!in.isstr() || in.rows() != 1) return nullptr;
  bool exact = istrue(property(p, "CaseSensitive"));
  std::string s = text_of(in);
  for (const std::string& n : state_of(p).switches)
    if (exact ? n == s : lower_text(n) == lower_text(s)) return &n;
  return nullptr;
}

bool is_scalar_struct(const Mat& v) { return held_struct(v) && unboxed_struct(v).numel() == 1; }

// The optional arguments: each takes the next input that its validator
// accepts, until a parameter name (with a value after it) or a switch.
std::size_t take_optional(const Mat& p, const std::vector<Mat>& in, std::size_t next, Mat& results) {
  const parser_state& st = state_of(p);
  std::size_t k = 0;
  for (; k < st.optional.size() && next < in.size(); ++k, ++next) {
    const argument_t& opt = st.optional[k];
    const Mat& v = in[next];
    // A parameter name stops the optionals only when a value follows it. As the last input, it is
    // tried against the optional argument instead.
    if ((named(p, st.parameters, v) && next + 1 < in.size()) || named_switch(p, v)) break;
    bool valid = true;
    if (!opt.val.isempty() || opt.val.box_) {
      try_frame frame;
      try {
        valid = istrue(call_function(opt.val, {v}, 1)[0]);
      } catch (const m_error& e) {
        frame.fail(e);
      }
      frame.cleanup();
      // Here a validator's error only rejects the input; its message is not kept.
      if (frame.caught()) valid = false;
    }
    if (!valid) {
      // A rejected string, or a scalar structure when StructExpand is on, ends the optionals
      // without error so the loop in parse_inputs can read it. Any other rejected value is an
      // error.
      if (v.isstr() || (istrue(property(p, "StructExpand")) && is_scalar_struct(v))) break;
      parser_error(p, "failed validation of " + upper_text(opt.name) + "\nValidation function: " +
                          text_of(func2str(opt.val)));
    }
    set_field(results, opt.name, v);
  }
  Mat& defaults = property(p, "UsingDefaults");
  std::vector<Mat> used = held_cell(defaults) ? elements_of(Cell(defaults)) : std::vector<Mat>();
  // k carries on from where matching stopped. Every optional not filled takes its default and is
  // listed in UsingDefaults, which becomes 1xN, or 0x0 when nothing was defaulted.
  for (; k < st.optional.size(); ++k) {
    used.push_back(TM(st.optional[k].name));
    set_field(results, st.optional[k].name, st.optional[k].def);
  }
  defaults = Mat(cell_of(used.empty() ? 0 : 1, int(used.size()), used));
  return next;
}

// The parameters and switches the call did not name take their defaults, in
// the order of their names (M's setdiff sorts them).
void add_missing(const Mat& p, Mat& results) {
  const parser_state& st = state_of(p);
  std::vector<std::pair<std::string, Mat>> missing;
  for (const argument_t& a : st.parameters)
    if (!has_field(results, a.name)) missing.push_back({a.name, a.def});
  // std::sort on std::string compares bytes, so "Zeta" sorts before "alpha". The switches are
  // sorted separately and placed after all parameters. For missing parameters b and a and a
  // missing switch c, the order is a, b, c.
  std::sort(missing.begin(), missing.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  std::vector<std::pair<std::string, Mat>> off;
  for (const std::string& n : st.switches)
    if (!has_field(results, n)) off.push_back({n, bool_scalar(false)});
  std::sort(off.begin(), off.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  missing.insert(missing.end(), off.begin(), off.end());
  Mat& defaults = property(p, "UsingDefaults");
  std::vector<Mat> used = held_cell(defaults) ? elements_of(Cell(defaults)) : std::vector<Mat>();
  for (const auto& m : missing) {
    used.push_back(TM(m.first));
    set_field(results, m.first, m.second);
  }
  defaults = Mat(cell_of(used.empty() ? 0 : 1, int(used.size()), used));
}

Mat empty_struct() { return boxed(struct_array()); }

// in is taken by value because expanding a structure rewrites it. The three result properties are
// reset first, so an error part way through leaves them at these values.
void parse_inputs(const Mat& p, std::vector<Mat> in) {
  const parser_state& st = state_of(p);
  Mat results = empty_struct(), unmatched = empty_struct();
  property(p, "Results") = results;
  property(p, "Unmatched") = unmatched;
  property(p, "UsingDefaults") = Mat(Cell());
  if (in.size() < st.required.size()) {
    std::string fname = text_of(property(p, "FunctionName"));
    // With FunctionName set, this message is raised without the "fname: " prefix that parser_error
    // would add.
    if (!fname.empty()) rt_error("Invalid call to " + fname);
    parser_error(p, "inputParser.parse: not enough input arguments");
  }
  // Required arguments are validated in order, and the first failure stops the parse.
  for (std::size_t k = 0; k < st.required.size(); ++k) {
    validate(p, st.required[k], in[k]);
    set_field(results, st.required[k].name, in[k]);
  }
  std::size_t next = take_optional(p, in, st.required.size(), results);
  for (; next < in.size(); ++next) {
    // A scalar structure is replaced in place by its fields as name, value pairs, using each
    // field's first element. At index 3, fields a=1 and b=2 become 'a',1,'b',2 at indices 3 to 6,
    // and next stays on 'a'.
    if (istrue(property(p, "StructExpand")) && is_scalar_struct(in[next])) {
      // A structure stands for its fields as name, value pairs.
      const struct_array& s = unboxed_struct(in[next]);
      std::vector<Mat> pairs;
      for (std::size_t f = 0; f < s.names.size(); ++f) pairs.push_back(TM(s.names[f])), pairs.push_back(s.at(int(f), 0));
      in.erase(in.begin() + std::ptrdiff_t(next));
      in.insert(in.begin() + std::ptrdiff_t(next), pairs.begin(), pairs.end());
      // A structure with no fields just disappears; decrementing next cancels the loop's
      // increment, so the same index is read again.
      if (pairs.empty()) {
        --next;
        continue;
      }
    }
    const Mat& name = in[next];
    // Past the optionals, every remaining input must be a string that begins a name, value pair or
    // is a switch.
    if (!name.isstr()) parser_error(p, "non-string for Parameter name or Switch");
    if (const argument_t* a = named(p, st.parameters, name)) {
      // A parameter name as the last input raises a varargin-style index error. With 4 inputs and
      // the name at index 3, next becomes 4 and the message reads "varargin(5): out of bound 4
      // (dimensions are 1x4)".
      if (++next >= in.size())
        rt_error("varargin(" + std::to_string(next + 1) + "): out of bound " + std::to_string(in.size()) +
                 " (dimensions are 1x" + std::to_string(in.size()) + ")");
      validate(p, *a, in[next]);
      set_field(results, a->name, in[next]);
    } else if (const std::string* sw = named_switch(p, name)) {
      set_field(results, *sw, bool_scalar(true));
    } else if (next + 1 < in.size() && istrue(property(p, "KeepUnmatched"))) {
      ++next;
      set_field(unmatched, text_of(name), in[next]);
    } else {
      parser_error(p, "argument '" + upper_text(text_of(name)) + "' is not a valid parameter");
    }
  }
  // Defaults come last, so the fields of Results run: required, optional, named ones in call
  // order, then the defaulted ones.
  add_missing(p, results);
  property(p, "Results") = results;
  property(p, "Unmatched") = unmatched;
}

// What disp(p) prints, as M's inputParser writes it (FunctionName shows as
// true when it holds a name).
std::string shown(const Mat& p) {
  // A property shows as true when any element is nonzero. An empty FunctionName shows false; any
  // name shows true.
  auto yes = [&](const char* name) {
    const Mat& v = property(p, name);
    bool any = false;
    for (std::size_t k = 0; k < v.numel(); ++k) any = any || v.re()[k] != 0;
    return any ? "true" : "false";
  };
  std::string names;
  // Lists every argument name, of all kinds, in the order added, joined by ", ".
  for (const Mat& n : elements_of(Cell(property(p, "Parameters")))) names += (names.empty() ? "" : ", ") + text_of(n);
  return std::string("inputParser object with properties:\n\n") + "   CaseSensitive   : " + yes("CaseSensitive") +
         "\n   FunctionName    : " + yes("FunctionName") + "\n   KeepUnmatched   : " + yes("KeepUnmatched") +
         "\n   PartialMatching : " + yes("PartialMatching") + "\n   StructExpand    : " + yes("StructExpand") +
         "\n\nDefined parameters:\n\n   {" + names + "}\n";
}

// p.addRequired(...) and the other methods: a handle bound to the object.
bool parser_state::method(const Mat& self, const char* name, Mat& bound) const {
  using call_t = void (*)(const Mat&, const std::vector<Mat>&);
  // Each entry adapts the argument vector to the overload its count selects. addSwitch ignores
  // arguments after the first.
  static const std::pair<const char*, call_t> methods[] = {
      {"addRequired", [](const Mat& p, const std::vector<Mat>& a) {
         a.size() < 2 ? addRequired(p, a.at(0)) : addRequired(p, a[0], a[1]);
       }},
      {"addOptional", [](const Mat& p, const std::vector<Mat>& a) {
         a.size() < 3 ? addOptional(p, a.at(0), a.at(1)) : addOptional(p, a[0], a[1], a[2]);
       }},
      {"addParameter", [](const Mat& p, const std::vector<Mat>& a) {
         a.size() < 3 ? addParameter(p, a.at(0), a.at(1)) : addParameter(p, a[0], a[1], a[2]);
       }},
      {"addParamValue", [](const Mat& p, const std::vector<Mat>& a) {
         a.size() < 3 ? addParamValue(p, a.at(0), a.at(1)) : addParamValue(p, a[0], a[1], a[2]);
       }},
      {"addSwitch", [](const Mat& p, const std::vector<Mat>& a) { addSwitch(p, a.at(0)); }},
      {"parse", [](const Mat& p, const std::vector<Mat>& a) { parse_inputs(p, a); }},
      {"disp", [](const Mat& p, const std::vector<Mat>&) { zl_stdout() << shown(p); }},
  };
  // Looks each name up linearly. An unknown name returns false and leaves bound untouched.
  for (const auto& m : methods) {
    if (std::string(m.first) != name) continue;
    std::string text = std::string("inputParser.") + m.first;
    call_t call = m.second;
    // The handle captures self, so every later call acts on the same shared object.
    bound = make_handle(fn_handle(
        text,
        [self, call, text](int nin, const Mat* in, int nout, Mat*) {
          // None of these methods returns a value, so asking for more than one output is an error.
          if (nout > 1) rt_error(text + ": function called with too many outputs");
          std::vector<Mat> args(in, in + nin);
          // Only parse and disp may be called with no arguments; every other method needs at least
          // a name.
          if (args.empty() && text != "inputParser.parse" && text != "inputParser.disp")
            rt_error("Invalid call to " + text);
          call(self, args);
        },
        -1, false));
    return true;
  }
  return false;
}

// Raises an error for a required argument after any optional, parameter or switch, and for an
// optional after any parameter or switch. Parameters and switches may be added at any point.
void check_order(const Mat& p, bool optional) {
  const parser_state& st = state_of(p);
  if (!optional && !st.optional.empty())
    rt_error("inputParser.addRequired: can't have a Required argument after Optional, Parameter, or Switch");
  if (!st.parameters.empty() || !st.switches.empty())
    rt_error(optional ? "inputParser.Optional: can't have Optional arguments after Parameter or Switch"
                      : "inputParser.addRequired: can't have a Required argument after Optional, Parameter, or Switch");
}

}  // namespace

}  // namespace zl

using zl::state_of;

Mat inputParser() {
  zl::struct_array s;
  s.class_name = "inputParser";
  s.state = std::make_shared<zl::parser_state>();
  // The fields are created here in a fixed order, before any value is set.
  for (const char* f : {"CaseSensitive", "FunctionName", "KeepUnmatched", "PartialMatching", "StructExpand",
                        "Parameters", "Results", "Unmatched", "UsingDefaults"})
    s.add(f);
  Mat r = zl::boxed(s);
  zl::property(r, "CaseSensitive") = zl::bool_scalar(false);
  zl::property(r, "FunctionName") = TM("");
  zl::property(r, "KeepUnmatched") = zl::bool_scalar(false);
  zl::property(r, "PartialMatching") = zl::bool_scalar(false);
  // StructExpand alone starts true; the other flags start false and FunctionName starts empty.
  zl::property(r, "StructExpand") = zl::bool_scalar(true);
  zl::property(r, "Parameters") = Mat(Cell());
  zl::property(r, "Results") = zl::empty_struct();
  zl::property(r, "Unmatched") = zl::empty_struct();
  zl::property(r, "UsingDefaults") = Mat(Cell());
  return r;
}

void addRequired(const Mat& p, const Mat& name) { addRequired(p, name, nop_M); }
void addRequired(const Mat& p, const Mat& name, const Mat& val) {
  zl::check_order(p, false);
  std::string n = zl::new_name(p, "Required", name);
  // A required argument stores nop_M as its default; it is never used, since a missing required
  // input is an error.
  state_of(p).required.push_back({n, nop_M, val});
}

void addOptional(const Mat& p, const Mat& name, const Mat& def) { addOptional(p, name, def, nop_M); }
void addOptional(const Mat& p, const Mat& name, const Mat& def, const Mat& val) {
  zl::check_order(p, true);
  std::string n = zl::new_name(p, "Optional", name);
  state_of(p).optional.push_back({n, def, val});
}

void addParameter(const Mat& p, const Mat& name, const Mat& def) { addParameter(p, name, def, nop_M); }
void addParameter(const Mat& p, const Mat& name, const Mat& def, const Mat& val) {
  std::string n = zl::new_name(p, "Parameter", name);
  state_of(p).parameters.push_back({n, def, val});
}

// Both overloads forward to addParameter, so their errors read "inputParser.addParameter".
void addParamValue(const Mat& p, const Mat& name, const Mat& def) { addParameter(p, name, def); }
void addParamValue(const Mat& p, const Mat& name, const Mat& def, const Mat& val) { addParameter(p, name, def, val); }

void addSwitch(const Mat& p, const Mat& name) {
  std::string n = zl::new_name(p, "Switch", name);
  state_of(p).switches.push_back(n);
}

// Unpacks the cell's elements into the list that parse_inputs reads.
void parse(const Mat& p, const Cell& args) { zl::parse_inputs(p, zl::elements_of(args)); }
