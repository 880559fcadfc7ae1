// Argument validation: validatestring and validateattributes, with M's messages.
#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "core/structs.h"
#include "fns/util.h"

namespace zl {

namespace {

std::string lower_text(std::string s) {
  // The unsigned char cast keeps std::tolower defined for bytes above 127.
  for (char& c : s) c = char(std::tolower((unsigned char)c));
  return s;
}

// "'a', 'b'": the texts quoted and listed.
std::string quoted_list(const std::vector<std::string>& v) {
  std::string out;
  for (const std::string& s : v) out += (out.empty() ? "'" : ", '") + s + "'";
  return out;
}

std::string format_number(const char* fmt, double v) {
  char b[64];
  std::snprintf(b, sizeof b, fmt, v);
  return b;
}

// The texts of a size: 2x3, with N for a size left free (NaN).
std::string size_text(const std::vector<double>& v, bool free_as_n) {
  std::string out;
  for (double d : v) {
    if (!out.empty()) out += "x";
    // Each size prints with %.0f, so {2, NaN} reads "2xN" when free_as_n is set and "2xNaN"
    // otherwise.
    out += std::isnan(d) ? (free_as_n ? "N" : "NaN") : format_number("%.0f", d);
  }
  return out;
}

std::string class_of(const Mat& a) { return text_of(class_(a)); }

// The rows and columns of a value, of the cell or structure it holds.
void shape_of(const Mat& a, int& r, int& c) {
  // by_shape hands the held value to the callback, which writes r and c; the result of by_shape is
  // not used here.
  by_shape(a, [&](const auto& v) {
    r = v.rows();
    c = v.cols();
    return 0;
  });
}

// The classes a validation accepts, with the groups spelled out, sorted and unique.
std::string class_list(const std::vector<std::string>& wanted) {
  static const char* const integer[] = {"int8", "int16", "int32", "int64", "uint8", "uint16", "uint32", "uint64"};
  std::vector<std::string> out;
  for (const std::string& c : wanted) {
    std::string l = lower_text(c);
    bool numeric = l == "numeric";
    // 'numeric' expands to both the integer and the float groups; names outside the three groups
    // are kept in the case they were given.
    if (numeric || l == "integer") out.insert(out.end(), std::begin(integer), std::end(integer));
    if (numeric || l == "float") {
      out.push_back("single");
      out.push_back("double");
    }
    if (!numeric && l != "integer" && l != "float") out.push_back(c);
  }
  // Sorting then unique drops repeats, so {"double", "float"} yields " double single"; each name
  // carries a leading space.
  std::sort(out.begin(), out.end());
  out.erase(std::unique(out.begin(), out.end()), out.end());
  std::string text;
  for (const std::string& c : out) text += " " + c;
  return text;
}

// Whether the values break an attribute that tests them ("positive", ...);
// known is false for a name that is no such attribute.
bool value_problem(const std::string& attr, const Mat& a, bool& known) {
  known = true;
  // A boxed value yields no values, so every any-based test below finds nothing in it.
  std::vector<double> v = a.box_ ? std::vector<double>() : values_of(a);
  auto any = [&](auto f) { return std::any_of(v.begin(), v.end(), f); };
  auto any_step = [&](auto f) {
    // Any NaN fails every monotonic attribute; otherwise consecutive differences in column-major
    // order are tested, so [1 3 3] fails "increasing" (a step of 0) but passes "nondecreasing".
    if (any([](double x) { return std::isnan(x); })) return true;
    for (std::size_t k = 1; k < v.size(); ++k)
      if (f(v[k] - v[k - 1])) return true;
    return false;
  };
  if (attr == "binary") return !a.islogical() && any([](double x) { return x != 0 && x != 1; });
  if (attr == "even") return any([](double x) { return std::fmod(x, 2.0) != 0; });
  // This form gives 1 for negative odd numbers too: -3 - 2*floor(-1.5) = -3 + 4 = 1, where fmod
  // would give -1.
  if (attr == "odd") return any([](double x) { return x - 2 * std::floor(x / 2) != 1; });
  // NaN fails, since NaN never equals itself; infinities pass, since ceil leaves them unchanged.
  if (attr == "integer") return any([](double x) { return std::ceil(x) != x; });
  if (attr == "real") return a.isc();
  if (attr == "finite") return any([](double x) { return !std::isfinite(x); });
  if (attr == "nonnan") return any([](double x) { return std::isnan(x); });
  if (attr == "nonnegative") return any([](double x) { return x < 0; });
  if (attr == "nonzero") return any([](double x) { return x == 0; });
  if (attr == "positive") return any([](double x) { return x <= 0; });
  if (attr == "decreasing") return any_step([](double d) { return d >= 0; });
  if (attr == "increasing") return any_step([](double d) { return d <= 0; });
  if (attr == "nondecreasing") return any_step([](double d) { return d < 0; });
  if (attr == "nonincreasing") return any_step([](double d) { return d > 0; });
  known = false;
  return false;
}

// Whether the shape breaks an attribute that tests it ("scalar", ...).
bool shape_problem(const std::string& attr, const Mat& a, bool& known) {
  int r, c;
  shape_of(a, r, c);
  known = true;
  // Shapes here have only rows and columns, so these three never fail.
  if (attr == "2d" || attr == "3d" || attr == "nonsparse") return false;
  if (attr == "column") return c != 1;
  if (attr == "row") return r != 1;
  if (attr == "scalar") return r != 1 || c != 1;
  // Fails only when neither dimension is 1, so a scalar or a 1x0 passes.
  if (attr == "vector") return r != 1 && c != 1;
  if (attr == "square") return r != c;
  if (attr == "nonempty") return r == 0 || c == 0;
  if (attr == "diag") return !istrue(isdiag(a));
  known = false;
  return false;
}

// The attributes that take a value: size, numel, ncols, nrows, ndims and the comparisons.
void check_with_value(const std::string& attr, const Mat& a, const Mat& value, const std::string& who) {
  int r, c;
  shape_of(a, r, c);
  if (attr == "size") {
    std::vector<double> want = values_of(value), have = {double(r), double(c)};
    bool same = want.size() == 2;
    // The wanted size must have exactly two entries; a NaN entry accepts any length there, so [NaN
    // 3] accepts 2x3 and rejects 2x4 as "must be of size Nx3 but was 2x4".
    for (std::size_t k = 0; same && k < 2; ++k) same = std::isnan(want[k]) || want[k] == have[k];
    if (!same) rt_error(who + " must be of size " + size_text(want, true) + " but was " + size_text(have, false));
    return;
  }
  // An empty value gives NaN, which no count equals, so the count attributes then fail.
  double n = value.numel() ? double(value.re()[0]) : NAN;
  auto count_error = [&](const char* what) { rt_error(who + " must have " + format_number("%.0f", n) + what); };
  if (attr == "numel") {
    if (double(r) * c != n) count_error(" elements");
  } else if (attr == "ncols") {
    if (c != n) count_error(" columns");
  } else if (attr == "nrows") {
    if (r != n) count_error(" rows");
  } else if (attr == "ndims") {
    if (n != 2) count_error(" dimensions");
  } else {
    static const char* const names[] = {">", ">=", "<", "<="};
    static const char* const words[] = {"greater than", "greater than or equal to", "less than",
                                        "less than or equal to"};
    // Callers reach here only for takes_value names past the four handled above, so op is 0 to 3
    // and indexes both tables.
    int op = int(std::find(std::begin(names), std::end(names), attr) - std::begin(names));
    std::vector<double> v = a.box_ ? std::vector<double>() : values_of(a);
    // A boxed value gives no values and all_of on none is true, so it passes every comparison.
    bool fine = std::all_of(v.begin(), v.end(), [&](double x) {
      return op == 0 ? x > n : op == 1 ? x >= n : op == 2 ? x < n : x <= n;
    });
    if (!fine) rt_error(who + " must be " + words[op] + format_number(" %f", n));
  }
}

bool takes_value(const std::string& attr) {
  static const char* const names[] = {"size", "numel", "ncols", "nrows", "ndims", ">", ">=", "<", "<="};
  return std::find(std::begin(names), std::end(names), attr) != std::end(names);
}

}  // namespace

}  // namespace zl

// validatestring(str, strarray, funcname, varname, position): the one text of
// strarray that str begins (in any case), or the shortest when it begins all
// the others.
Mat validatestring(const Mat& str, const Cell& strarray, const Cell& rest) {
  std::vector<Mat> more = zl::elements_of(rest);
  double position = 0;
  // A trailing argument that is neither text nor boxed is the position, truncated: 2.9 becomes 2,
  // while 0.5 becomes 0 and fails the check.
  if (!more.empty() && !more.back().isstr() && !more.back().box_) {
    position = std::trunc(zl::scalar_of(more.back(), "validatestring"));
    more.pop_back();
    if (position < 1) zl::rt_error("validatestring: POSITION must be >= 1");
  }
  std::vector<std::string> names;
  // Of what is left only the texts count, as funcname then varname; other values are passed over.
  for (const Mat& m : more)
    if (m.isstr()) names.push_back(zl::text_of(m));
  if (names.size() > 2) zl::rt_error("validatestring: invalid number of character inputs (> 3)");
  if (!str.isstr() || str.rows() != 1) zl::rt_error("validatestring: STR must be a single character string");
  if (!istrue(iscellstr(strarray))) zl::rt_error("validatestring: STRARRAY must be a cellstr");
  // An absent or empty funcname falls back to "validatestring".
  std::string s = zl::text_of(str), func = names.empty() || names[0].empty() ? "validatestring" : names[0];
  std::string err = func + ": '" + s + "' ";
  std::string pos = position > 0 ? zl::format_number("argument #%.0f", position) : "";
  // The prefix reads "f: 'x' (variable v, argument #2) ", with either part left out when absent.
  if (names.size() == 2 && !names[1].empty())
    err += "(variable " + names[1] + (pos.empty() ? "" : ", " + pos) + ") ";
  else if (!pos.empty())
    err += "(" + pos + ") ";
  // strncmpi over the length of str compares only that many leading characters, ignoring case, so
  // each hit is an entry that str begins; hits run column-major in step with strarray.
  Mat hits = strncmpi(str, strarray, Mat(double(s.size())));
  std::vector<std::string> matched;
  for (std::size_t k = 0; k < strarray.numel(); ++k)
    if (hits.re()[k] != 0) matched.push_back(zl::text_of(strarray.re()[k]));
  if (matched.empty()) {
    std::vector<std::string> all;
    for (const Mat& e : zl::elements_of(strarray)) all.push_back(zl::text_of(e));
    zl::rt_error(err + "does not match any of\n" + zl::quoted_list(all));
  }
  // Among equal lengths min_element keeps the first match.
  auto shortest = std::min_element(matched.begin(), matched.end(),
                                   [](const std::string& a, const std::string& b) { return a.size() < b.size(); });
  std::string low = zl::lower_text(*shortest);
  // Every match must begin with the shortest one: "app" against {"apple", "applesauce"} gives
  // "apple", while against {"apple", "apply"} it stops with the multiple-values error.
  for (const std::string& m : matched)
    if (zl::lower_text(m.substr(0, low.size())) != low)
      zl::rt_error(err + "matches multiple possible values:\n" + zl::quoted_list(matched));
  // The entry is returned as stored in strarray, not in the case of str.
  return TM(*shortest);
}

// validateattributes(A, classes, attributes, funcname, varname, argidx): stops
// with M's message at the first class or attribute that A does not have.
void validateattributes(const Mat& a, const Cell& classes, const Cell& attributes, const Cell& rest) {
  if (!istrue(iscellstr(classes))) zl::rt_error("validateattributes: CLASSES must be a cell array of strings");
  std::vector<Mat> more = zl::elements_of(rest);
  std::string func, var = "input";
  auto valid_index = [](const Mat& x) {
    // A valid index is a non-text, unboxed scalar that is a positive integer.
    return !x.isstr() && !x.box_ && x.numel() == 1 && x.re()[0] > 0 && x.re()[0] == std::trunc(x.re()[0]);
  };
  if (!more.empty()) {
    // A text fourth argument is the function name; a number is taken as the index only when it is
    // the last argument, giving "input N".
    if (more[0].isstr()) func = zl::text_of(more[0]) + ": ";
    else if (more.size() == 1 && valid_index(more[0])) var = zl::format_number("input %.0f", more[0].re()[0]);
    else zl::rt_error("validateattributes: 4th input argument must be ARG_IDX or FUNC_NAME");
  }
  if (more.size() > 1) {
    if (!more[1].isstr()) zl::rt_error("validateattributes: VAR_NAME must be a string");
    var = zl::text_of(more[1]);
  }
  if (more.size() > 2) {
    if (!valid_index(more[2])) zl::rt_error("validateattributes: ARG_IDX must be a positive integer");
    var += zl::format_number(" (argument #%.0f)", more[2].re()[0]);
  }
  // With funcname f, varname x and index 2, who reads "f: x (argument #2)".
  std::string who = func + var;
  std::vector<std::string> wanted;
  for (const Mat& c : zl::elements_of(classes)) wanted.push_back(zl::text_of(c));
  // An empty class list skips the class test; otherwise A must be of at least one listed class.
  if (!wanted.empty() && !istrue(any(isa(a, classes))))
    zl::rt_error(who + " must be of class:\n\n " + zl::class_list(wanted) + "\n\nbut was of class " + zl::class_of(a));
  std::vector<Mat> attrs = zl::elements_of(attributes);
  for (std::size_t k = 0; k < attrs.size(); ++k) {
    std::string name = zl::text_of(attrs[k]), attr = zl::lower_text(name);
    if (zl::takes_value(attr)) {
      // A value-taking attribute consumes the next element; when none is left the message counts
      // from 1, e.g. {'size'} reports index (2) out of bound 1.
      if (++k >= attrs.size()) zl::rt_error("index (" + std::to_string(k + 1) + "): out of bound " + std::to_string(attrs.size()));
      zl::check_with_value(attr, a, attrs[k], who);
      continue;
    }
    bool known;
    // Shape names are tried before value names; attributes run in list order and the first one
    // that fails stops with the name as the caller spelled it.
    bool problem = zl::shape_problem(attr, a, known);
    if (!known) problem = zl::value_problem(attr, a, known);
    if (!known) zl::rt_error("validateattributes: unknown ATTRIBUTE " + name);
    if (problem) zl::rt_error(who + " must be " + name);
  }
}
