// Predicates on kinds and shapes, isequal, class, isa, cast, isvarname, exist, rows, columns,
// nnz and size with three outputs.
#include <sys/stat.h>

#include <cctype>
#include <cmath>
#include <string>

#include "core/classes.h"
#include "core/sparse.h"
#include "fns/util.h"
#include "core/structs.h"

using zl::bool_scalar;

namespace zl {

static bool same_cells(const Cell& a, const Cell& b);

// Structures are equal when they have the same shape and the same fields, in
// any order, with equal values.
static bool same_structs(const struct_array& a, const struct_array& b) {
  if (a.rows != b.rows || a.cols != b.cols || a.names.size() != b.names.size()) return false;
  for (std::size_t f = 0; f < a.names.size(); ++f) {
    int g = b.find(a.names[f]);
    if (g < 0 || !same_cells(a.values[f], b.values[g])) return false;
  }
  return true;
}

static bool same_values(const Mat& a, const Mat& b) {
  if (held_sparse(a) || held_sparse(b)) return same_values(dense(a), dense(b));
  if (a.box_ || b.box_) {
    if (held_cell(a) && held_cell(b)) return same_cells(unboxed(a), unboxed(b));
    if (held_struct(a) && held_struct(b)) return same_structs(unboxed_struct(a), unboxed_struct(b));
    // Handles: the same anonymous function (a copy of it), or the same name.
    if (held_handle(a) && held_handle(b))
      return a.box_ == b.box_ || (!handle_of(a).anonymous && handle_of(a).text == handle_of(b).text);
    return false;
  }
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (std::size_t k = 0; k < a.numel(); ++k) {
    if (a.re()[k] != b.re()[k]) return false;
    double ai = a.isc() ? a.im()[k] : 0, bi = b.isc() ? b.im()[k] : 0;
    if (ai != bi) return false;
  }
  return true;
}

static bool same_cells(const Cell& a, const Cell& b) {
  if (a.rows() != b.rows() || a.cols() != b.cols()) return false;
  for (std::size_t k = 0; k < a.numel(); ++k)
    if (!same_values(a.re()[k], b.re()[k])) return false;
  return true;
}

// A matrix value may hold a cell (a nested cell's element, strcat of cells)
// or a structure.
static const char* class_name(const Mat& x) {
  if (held_struct(x)) {
    const std::string& cls = unboxed_struct(x).class_name;
    return cls.empty() ? "struct" : cls.c_str();
  }
  if (held_handle(x)) return handle_of(x).is_inline ? "inline" : "function_handle";
  if (held_sparse(x)) return "double";
  return held_cell(x) ? "cell" : x.isstr() ? "char" : x.islogical() ? "logical" : class_text(class_of(x));
}

static bool numeric(const Mat& x) { return !x.isstr() && !x.islogical() && (!x.box_ || held_sparse(x)); }
static bool floating(const Mat& x) { return numeric(x) && !is_int_class(class_of(x)); }

}  // namespace zl

// Shape predicates: a matrix value that holds a cell or a structure answers
// by its shape.
Mat isscalar(const Cell& x) { return bool_scalar(x.numel() == 1); }
Mat isscalar(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return bool_scalar(v.numel() == 1); });
}
// A vector has one row or one column, also when it is empty (1x0).
Mat isvector(const Cell& x) { return bool_scalar(x.rows() == 1 || x.cols() == 1); }
Mat isvector(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return bool_scalar(v.rows() == 1 || v.cols() == 1); });
}
Mat isrow(const Cell& x) { return bool_scalar(x.rows() == 1); }
Mat isrow(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return bool_scalar(v.rows() == 1); });
}
Mat iscolumn(const Cell& x) { return bool_scalar(x.cols() == 1); }
Mat iscolumn(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return bool_scalar(v.cols() == 1); });
}
Mat isnumeric(const Mat& x) { return bool_scalar(zl::numeric(x)); }
Mat isnumeric(const Cell&) { return bool_scalar(false); }
Mat ischar(const Mat& x) { return bool_scalar(x.isstr()); }
Mat ischar(const Cell&) { return bool_scalar(false); }
Mat isstr(const Mat& x) { return ischar(x); }
Mat isstr(const Cell& x) { return ischar(x); }
Mat iscell(const Mat& x) { return bool_scalar(zl::held_cell(x)); }
Mat iscell(const Cell&) { return bool_scalar(true); }
Mat islogical(const Mat& x) { return bool_scalar(x.islogical()); }
Mat islogical(const Cell&) { return bool_scalar(false); }
Mat isreal(const Mat& x) { return bool_scalar(!x.isc()); }
Mat isreal(const Cell&) { return bool_scalar(false); }

// M compares values, not kinds: isequal('a', 97) is true; a cell never equals a matrix.
Mat isequal(const Mat& a, const Mat& b) { return bool_scalar(zl::same_values(a, b)); }
Mat isequal(const Cell& a, const Cell& b) { return bool_scalar(zl::same_cells(a, b)); }
Mat isequal(const Mat&, const Cell&) { return bool_scalar(false); }
Mat isequal(const Cell&, const Mat&) { return bool_scalar(false); }

Mat class_(const Mat& x) { return TM(zl::class_name(x)); }
Mat class_(const Cell&) { return TM("cell"); }

// isa(x, 'numeric'), 'float' and 'integer' name groups of classes; otherwise the class name.
Mat isa(const Mat& x, const Mat& cls) {
  std::string c = zl::text_of(cls);
  if (c == "numeric") return isnumeric(x);
  if (c == "float") return isfloat(x);
  if (c == "integer") return isinteger(x);
  // The objects held are of handle classes.
  if (c == "handle") return bool_scalar(zl::held_struct(x) && !zl::unboxed_struct(x).class_name.empty());
  return bool_scalar(c == zl::class_name(x));
}
Mat isa(const Cell&, const Mat& cls) { return bool_scalar(zl::text_of(cls) == "cell"); }
// isa(x, {'double', 'char'}): the answer for each class name, in the cell's shape.
template <class X> static Mat isa_each(const X& x, const Cell& classes) {
  Mat out = zl::bool_mat(classes.rows(), classes.cols());
  for (std::size_t k = 0; k < classes.numel(); ++k) out.re_w()[k] = istrue(isa(x, classes.re()[k]));
  return out;
}
Mat isa(const Mat& x, const Cell& classes) { return isa_each(x, classes); }
Mat isa(const Cell& x, const Cell& classes) { return isa_each(x, classes); }

Mat iscellstr(const Mat& x) { return zl::held_cell(x) ? iscellstr(zl::unboxed(x)) : bool_scalar(false); }
Mat iscellstr(const Cell& x) {
  for (std::size_t k = 0; k < x.numel(); ++k)
    if (!x.re()[k].isstr()) return bool_scalar(false);
  return bool_scalar(true);
}

Mat rows(const Cell& x) { return Mat(double(x.rows())); }
Mat rows(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return Mat(double(v.rows())); });
}
Mat columns(const Cell& x) { return Mat(double(x.cols())); }
Mat columns(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return Mat(double(v.cols())); });
}

// [r, c, p] = size(x): the last output takes the product of the extents from
// the third on.
template <class T> static void three_extents(const M<T>& x, Mat& r, Mat& c, Mat& p) {
  r = Mat(double(x.dim(1)));
  c = Mat(double(x.dim(2)));
  p = Mat(x.size(3, 3));
}
void size(const Mat& x, i_o_t, Mat& r, Mat& c, Mat& p) {
  zl::by_shape(x, [&](const auto& v) { three_extents(v, r, c, p); });
}
void size(const Cell& x, i_o_t, Mat& r, Mat& c, Mat& p) { three_extents(x, r, c, p); }

Mat nnz(const Mat& x) {
  if (zl::held_sparse(x)) return Mat(double(zl::sparse_of(x).nnz()));
  double n = 0;
  for (std::size_t k = 0; k < x.numel(); ++k) n += x.re()[k] != 0 || (x.isc() && x.im()[k] != 0);
  return Mat(n);
}

namespace {

// What exist gives for the names of M's library: 2 for the functions that M
// itself writes as M-files (std, num2str, ...), 5 for its built-in functions.
const char* const library_m_files[] = {
    "axis", "bin2dec", "blanks", "circshift", "cla", "clf", "clock", "close", "conv", "cross",
    "deblank", "dec2bin", "dec2hex", "deg2rad", "delete", "etime", "factorial", "figure",
    "findstr", "fliplr", "flipud", "grid", "hex2dec", "hold", "int2str", "interp1", "intersect",
    "isequal", "isletter", "ismember", "isprime", "isstr", "lcm", "logspace", "magic",
    "mat2str", "mean", "median", "meshgrid", "mode", "nargchk", "narginchk", "nargoutchk",
    "blkdiag", "condest", "nchoosek", "nextpow2", "nthroot", "num2str", "polyfit", "polyval", "primes", "print_usage",
    "rad2deg", "randi", "rank", "repmat", "rng",
    "roots", "rot90", "setdiff", "sortrows", "std", "str2num", "strcat", "strjoin", "strsplit",
    "strtok", "strtrim", "subplot", "trace", "trapz", "type", "union", "unique", "var", "xor",
    // files, folders and dates
    "beep", "copyfile", "csvread", "csvwrite", "date", "datenum", "datestr", "datevec", "dir",
    "dlmwrite", "fileparts", "fullfile", "importdata", "isdir", "isfile", "isfolder", "ls", "mkdir",
    "movefile", "now", "strread", "tempdir", "textread", "unix", "weekday",
    "assert", "base2dec", "cast", "dec2base", "idivide", "isdiag", "istril", "istriu", "strmatch",
    "validateattributes", "validatestring", "inputParser",
    // structures and errors
    "deal", "fieldnames", "getfield", "orderfields", "setfield",
    // figures and plots
    "area", "axes", "bar", "barh", "box", "colorbar", "colormap", "contour", "contourf", "cool",
    "errorbar", "fill", "findobj", "gca", "gcf", "gco", "gray", "hot", "image", "imagesc",
    "imshow", "isgraphics", "ishandle", "ishold", "jet", "legend", "line", "loglog", "mesh",
    "patch", "pcolor", "plot", "plot3", "print", "quiver", "saveas", "scatter", "semilogx", "semilogy",
    "shading", "stairs", "stem", "surf", "text", "title", "view", "viridis", "xlabel", "xlim",
    "waitbar", "ylabel", "ylim", "zlabel", "zlim",
    // functions as values
    "structfun", "vectorize", "formula", "argnames", "inline",
    // function functions
    "fminbnd", "fminsearch", "fminunc", "fsolve", "fzero", "integral", "ode23", "ode45", "odeget", "odeset",
    "optimget", "optimset", "quadgk", "quadl", "quadv",
    // the platform and special functions
    "ispc", "isunix", "ismac", "sinc",
    // sparse matrices
    "nonzeros", "spdiags", "speye", "spones",
};
const char* const library_builtins[] = {
    "full", "issparse", "spalloc", "sparse",
    "Inf", "NaN", "abs", "acos", "all", "and", "angle", "any", "asin", "atan", "atan2",
    "bitand", "bitor", "bitshift", "bitxor", "cat", "cd", "ceil", "cell", "char", "chol",
    "class", "clc", "clear", "colon", "columns", "complex", "conj", "cos", "cosh", "cputime",
    "ctranspose", "cumprod", "cumsum", "det", "diag", "diff", "disp", "display", "dot",
    "double", "drawnow", "echo", "eig", "eps", "eq", "erf", "erfc", "error", "exist", "exp",
    "expm1", "eye", "false", "fclose", "fdisp", "feval", "fflush", "fgetl", "fgets", "filter",
    "find", "fix", "flintmax", "floor", "fopen", "format", "fprintf", "fputs", "gamma", "gcd",
    "ge", "gt", "horzcat", "hypot", "i", "imag", "inf", "inv", "isa", "iscell", "iscellstr",
    "ischar", "iscolumn", "iscomplex", "isdigit", "isempty", "isfinite", "isinf", "islogical",
    "isnan", "isnumeric", "isreal", "isrow", "isscalar", "isspace", "isvector", "j", "kron",
    "ldivide", "le", "length", "linspace", "load", "log", "log10", "log1p", "log2", "logical",
    "lower", "lt", "lu", "max", "min", "minus", "mldivide", "mod", "more", "mpower", "mrdivide",
    "mtimes", "nan", "ndims", "ne", "nnz", "norm", "not", "num2cell", "numel", "ones", "or",
    "pause", "pi", "pinv", "plus", "power", "printf", "prod", "puts", "pwd", "qr", "rand",
    "randn", "randperm", "rdivide", "real", "realmax", "realmin", "regexprep", "rem", "reshape",
    "round", "rows", "save", "sign", "sin", "sinh", "size", "sort", "sprintf", "sqrt",
    "str2double", "strcmp", "strcmpi", "strfind", "strncmp", "strncmpi", "strrep", "strvcat",
    "sum", "svd", "system", "tan", "tanh", "tic", "times", "toc", "transpose", "tril", "triu",
    "true", "uminus", "upper", "vertcat", "warning", "zeros",
    // files and the system
    "dlmread", "feof", "fread", "frewind", "fscanf", "fseek", "ftell", "fwrite", "getenv", "input",
    "mfilename", "rmdir", "setenv", "sscanf", "tempname", "textscan", "dbstop", "dbclear",
    "cellstr", "isfloat", "isinteger", "ismatrix", "issquare", "isvarname", "regexp", "regexpi",
    "tolower", "toupper", "ipermute", "permute", "squeeze",
    "arrayfun", "assignin", "pow2", "bsxfun", "cellfun", "eval", "evalin", "func2str", "is_function_handle", "str2func",
    "cell2struct", "isfield", "isstruct", "lasterr", "numfields", "rethrow", "rmfield", "struct",
    "struct2cell", "quad",
    "get", "set",
    "sub2ind", "ind2sub", "filesep", "pathsep", "addpath", "rmpath", "genpath",
    // integer classes and single
    "int8", "uint8", "int16", "uint16", "int32", "uint32", "int64", "uint64", "single", "intmax",
    "intmin", "typecast",
};

double exist_library(const std::string& n) {
  for (const char* name : library_m_files)
    if (n == name) return 2.0;
  for (const char* name : library_builtins)
    if (n == name) return 5.0;
  return 0.0;
}

// A file (2) or directory (7) of that name, or name.m as a function file (2).
double exist_file(const std::string& n) {
  struct stat st;
  if (stat(n.c_str(), &st) == 0) return S_ISDIR(st.st_mode) ? 7.0 : 2.0;
  if (stat((n + ".m").c_str(), &st) == 0) return 2.0;
  return 0.0;
}
}  // namespace

// exist finds the program's named variables that hold a value (1), then M's
// library functions (5, or 2 for those written in M), then files and
// directories. A variable of a function that is still running further up the
// calls counts as well, since the variables carry no scope.
Mat exist(const Mat& name) {
  std::string n = zl::text_of(name);
  if (zl::named_set(n.c_str())) return Mat(1.0);
  double library = exist_library(n);
  return Mat(library != 0 ? library : exist_file(n));
}

Mat exist(const Mat& name, const Mat& type) {
  std::string t = zl::text_of(type), n = zl::text_of(name);
  if (t == "var") return Mat(zl::named_set(n.c_str()) ? 1.0 : 0.0);
  if (t == "file") return Mat(exist_library(n) == 2 ? 2.0 : exist_file(n));
  if (t == "dir") return Mat(exist_file(n) == 7 ? 7.0 : 0.0);
  if (t == "builtin") return Mat(exist_library(n) == 5 ? 5.0 : 0.0);
  zl::rt_error("exist: unrecognized type argument \"" + t + "\"");
}

// Kinds of value: the floating classes are double and single.
Mat isfloat(const Mat& x) { return bool_scalar(zl::floating(x)); }
Mat isfloat(const Cell&) { return bool_scalar(false); }
Mat isinteger(const Mat& x) { return bool_scalar(zl::is_int_class(zl::class_of(x)) && !x.box_); }
Mat isinteger(const Cell&) { return bool_scalar(false); }
Mat ismatrix(const Mat&) { return bool_scalar(true); }  // every value has two dimensions
Mat ismatrix(const Cell&) { return bool_scalar(true); }
Mat issquare(const Cell& x) { return bool_scalar(x.rows() == x.cols()); }
Mat issquare(const Mat& x) {
  return zl::by_shape(x, [](const auto& v) { return bool_scalar(v.rows() == v.cols()); });
}

namespace zl {

// Whether the numeric or logical x has no nonzero element where keep(i, j) is false.
template <class F> static Mat zero_outside(const Mat& x, F keep) {
  if (x.isstr() || x.box_) return bool_scalar(false);
  for (int j = 0; j < x.cols(); ++j)
    for (int i = 0; i < x.rows(); ++i) {
      std::size_t k = std::size_t(j) * x.rows() + i;
      if (!keep(i, j) && (x.re()[k] != 0 || (x.isc() && x.im()[k] != 0))) return bool_scalar(false);
    }
  return bool_scalar(true);
}

}  // namespace zl

Mat isdiag(const Mat& x) { return zl::zero_outside(x, [](int i, int j) { return i == j; }); }
Mat isdiag(const Cell&) { return bool_scalar(false); }
Mat istriu(const Mat& x) { return zl::zero_outside(x, [](int i, int j) { return i <= j; }); }
Mat istriu(const Cell&) { return bool_scalar(false); }
Mat istril(const Mat& x) { return zl::zero_outside(x, [](int i, int j) { return i >= j; }); }
Mat istril(const Cell&) { return bool_scalar(false); }

// cast(x, class): a numeric class, 'logical' or 'char'.
Mat cast(const Mat& x, const Mat& type) {
  std::string t = zl::text_of(type);
  if (x.box_) zl::rt_error(std::string("cast: type conversion from '") + zl::class_name(x) + "' is not supported");
  if (t == "double") return double_(x);
  if (t == "char") return char_(x);
  zl::nclass c;
  if (zl::class_from_text(t, c)) return zl::to_class(x, c);
  if (t == "logical") {
    for (std::size_t k = 0; k < x.numel(); ++k)
      if (std::isnan(x.re()[k])) zl::rt_error("invalid conversion from NaN to logical");
    return logical(x);
  }
  zl::rt_error("cast: type conversion to '" + t + "' is not supported");
}
Mat cast(const Cell&, const Mat&) { zl::rt_error("cast: type conversion from 'cell' is not supported"); }

// A name M could give a variable: a letter or underscore, then letters,
// digits and underscores, and no keyword.
Mat isvarname(const Mat& name) {
  static const char* const keywords[] = {
      "__FILE__", "__LINE__", "break", "case", "catch", "classdef", "continue", "do", "else",
      "elseif", "end", "end_try_catch", "end_unwind_protect", "endarguments", "endclassdef",
      "endenumeration", "endevents", "endfor", "endfunction", "endif", "endmethods", "endparfor",
      "endproperties", "endspmd", "endswitch", "endwhile", "for", "function", "global", "if",
      "otherwise", "parfor", "persistent", "return", "spmd", "switch", "try", "until",
      "unwind_protect", "unwind_protect_cleanup", "while"};
  if (!name.isstr() || name.rows() != 1) return bool_scalar(false);
  std::string n = zl::text_of(name);
  if (n.empty() || std::isdigit((unsigned char)n[0])) return bool_scalar(false);
  for (char c : n)
    if (!std::isalnum((unsigned char)c) && c != '_') return bool_scalar(false);
  for (const char* k : keywords)
    if (n == k) return bool_scalar(false);
  return bool_scalar(true);
}
Mat isvarname(const Cell&) { return bool_scalar(false); }
