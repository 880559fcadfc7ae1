// Start and end, the call-protocol globals, zorlibout, errors, save and load.
#include "core/internal.h"

#include <sys/resource.h>

#include <cstdio>
#include <limits>
#include <new>

#include "core/handles.h"
#include "core/structs.h"
#include "display/display.h"
#include "matfile/matfile.h"

const zl::c_p_t c_p{};
const zl::nop_t nop_M{};
const zl::semi_t semi{};
const i_o_t i_o{};
const zl::junk_t junkM{};
ZV_PER_THREAD Mat x_M("x_M", 0, 0);
ZV_PER_THREAD double nargin_val = 0, nargout_val = 0;
ZV_PER_THREAD int nargin_set = 0, nargout_set = 0;
zl::out_t zorlibout;

namespace {
std::ostream* out_stream = &std::cout;
std::ostream* err_stream = &std::cerr;
}  // namespace

Mat nargin() { return Mat(m_type(nargin_val)); }
Mat nargout() { return Mat(m_type(nargout_val)); }

// A failed allocation is M's error, not an exception: generated code is built
// without exception support, so nothing may unwind through it.
static void out_of_memory() {
  zl::rt_error("out of memory or dimension too large for Octave's index type");
}

int zl::extent(double n) {
  if (n > double(std::numeric_limits<int>::max())) out_of_memory();
  return int(n);
}

ZV_PER_THREAD std::uintptr_t zl::stack_floor = 0;

void zl::recursion_error() { rt_error("max_recursion_depth exceeded"); }

// The stack of the main thread grows on demand up to its limit: the limit is
// raised to stack_room where the system allows, and the floor lies that far
// below this call, less a reserve for the library's own calls at the deepest
// point (display, LAPACK). M's limit of calls is then far above the floor.
static void set_stack_floor() {
  const rlim_t stack_room = rlim_t(64) << 20;
  struct rlimit rl;
  if (getrlimit(RLIMIT_STACK, &rl) != 0) return;
  if (rl.rlim_cur != RLIM_INFINITY && rl.rlim_cur < stack_room) {
    rlim_t want = rl.rlim_max == RLIM_INFINITY || rl.rlim_max > stack_room ? stack_room : rl.rlim_max;
    struct rlimit raised = {want, rl.rlim_max};
    if (setrlimit(RLIMIT_STACK, &raised) == 0) rl.rlim_cur = want;
  }
  std::uintptr_t room = rl.rlim_cur == RLIM_INFINITY ? stack_room : rl.rlim_cur;
  std::uintptr_t reserve = std::min<std::uintptr_t>(room / 4, std::uintptr_t(4) << 20);
  char here;
  std::uintptr_t top = reinterpret_cast<std::uintptr_t>(&here);
  zl::stack_floor = top > room ? top - room + reserve : 0;
}

void initM(std::istream&, std::ostream& out, std::ostream& err) {
  out_stream = &out;
  err_stream = &err;
  std::set_new_handler(out_of_memory);
  set_stack_floor();
  // A host (MEX, IDL, Xmath) starts each call here, also after an error that
  // its handler took out of the calls that were running.
  zl::call_depth = 0;
}

void exitM() {
  out_stream->flush();
  err_stream->flush();
}

std::ostream& zl_stdout() { return *out_stream; }

namespace zl {
// An object shows itself through its disp method: true when x is one.
static bool object_disp(const Mat& x) {
  Mat shown;
  if (!held_struct(x) || !unboxed_struct(x).state || !unboxed_struct(x).state->method(x, "disp", shown)) return false;
  call_function(shown, {}, 0);
  return true;
}

// name = value of an object: its name line, then what its disp prints.
static bool object_display(const Mat& x, const char* name) {
  if (!held_struct(x) || !unboxed_struct(x).state) return false;
  *out_stream << name << " =\n\n";
  object_disp(x);
  *out_stream << "\n";
  return true;
}
}  // namespace zl

zl::out_t& operator<<(zl::out_t& o, const Mat& x) {
  if (!zl::object_display(x, x.getname())) *out_stream << zl::display_named(zl::to_mvalue(x, true), x.getname());
  return o;
}

zl::out_t& operator<<(zl::out_t& o, const Cell& x) {
  *out_stream << zl::display_named(zl::to_mvalue(x), x.getname());
  return o;
}

zl::out_t& operator<<(zl::out_t& o, Mat&& x) {
  if (!zl::object_display(x, "ans")) *out_stream << zl::display_named(zl::to_mvalue(x, true), "ans");
  return o;
}

zl::out_t& operator<<(zl::out_t& o, Cell&& x) {
  *out_stream << zl::display_named(zl::to_mvalue(x), "ans");
  return o;
}

zl::out_t& operator<<(zl::out_t& o, const char* text) {
  *out_stream << text;
  return o;
}

zl::out_t& operator<<(zl::out_t& o, const std::string& text) {
  *out_stream << text;
  return o;
}

zl::out_t& operator<<(zl::out_t& o, std::ostream& (*manip)(std::ostream&)) {
  manip(*out_stream);
  return o;
}

void disp(const Mat& x) {
  if (!zl::object_disp(x)) *out_stream << zl::display_disp(zl::to_mvalue(x, true));
}
void disp(const Cell& x) { *out_stream << zl::display_disp(zl::to_mvalue(x)); }
Mat disp_text(const Mat& x) { return TM(zl::display_disp(zl::to_mvalue(x, true))); }
Mat disp_text(const Cell& x) { return TM(zl::display_disp(zl::to_mvalue(x))); }
// display(x) of a variable shows it under its name; of a value computed in
// the call, as disp shows it.
void display(const Mat& x) { x.name_ ? void(zorlibout << x) : disp(x); }
void display(const Cell& x) { x.name_ ? void(zorlibout << x) : disp(x); }
void display(Mat&& x) { disp(x); }
void display(Cell&& x) { disp(x); }

// One variable's line of M's whos table: attribute (c for complex), name,
// size and bytes in one 30-character field, and the class.
void whos_line(const char* name, bool isc, int rows, int cols, const char* type) {
  std::string size = zl::dims(rows, cols);
  std::string bytes = std::to_string(std::size_t(rows) * cols * sizeof(m_type) * (isc ? 2 : 1));
  std::string gap(size.size() + bytes.size() < 30 ? 30 - size.size() - bytes.size() : 1, ' ');
  char head[64];
  std::snprintf(head, sizeof head, "  %-7s%-12s", isc ? "c" : "", name);
  *out_stream << head << size << gap << bytes << "  " << type << "\n";
}

void error(const char* text) { zl::rt_error(text); }
// With only a message M prints it as it stands, without format processing.
void error(const Mat& text) { zl::rt_error(zl::chars_of(text)); }
void error(const Mat& fmt, const std::vector<Mat>& args) {
  std::vector<zl::mvalue> vals;
  for (const Mat& a : args) vals.push_back(zl::to_mvalue(a));
  zl::rt_error(zl::format_printf(zl::chars_of(fmt), vals, "error"));
}

namespace zl {

// A MAT-file keeps a sparse matrix sparse; a text file of numbers holds its elements.
static named_value named(const var_ref& v, bool keep_sparse) {
  named_value n;
  n.name = v.m ? v.m->getname() : v.c->getname();
  n.value = v.m ? to_mvalue(*v.m, keep_sparse) : to_mvalue(*v.c);
  return n;
}

// A variable that holds no value yet is not written (save alone names every
// variable of the function).
void save_vars(const Mat& file, const std::vector<var_ref>& vars, bool ascii) {
  std::vector<named_value> list;
  for (const var_ref& v : vars)
    if (!((v.m ? v.m->fl_ : v.c->fl_) & F_UNSET)) list.push_back(named(v, !ascii));
  if (ascii) ascii_write(zl::chars_of(file), list);
  else mat_write(zl::chars_of(file), list);
}

static void assign(const var_ref& v, const mvalue& val) {
  if (v.m) *v.m = from_mvalue(val);
  else *v.c = cell_from_mvalue(val);
}

// load f x finds the file as named or with ".mat" added, and each variable by
// name; a variable that the file does not hold is left as it is, as M does.
static std::string load_path(const Mat& file) {
  std::string path = zl::chars_of(file);
  if (!std::ifstream(path) && std::ifstream(path + ".mat")) path += ".mat";
  return path;
}

void load_vars(const Mat& file, const std::vector<var_ref>& vars, bool ascii, bool if_exists) {
  std::string path = load_path(file);
  if (!std::ifstream(path)) {
    if (if_exists) return;
    rt_error("load: unable to find file " + zl::chars_of(file));
  }
  if (ascii) {
    for (const var_ref& v : vars) assign(v, ascii_read(path));
    return;
  }
  std::vector<named_value> got = mat_read(path);
  for (const var_ref& v : vars) {
    std::string want = v.m ? v.m->getname() : v.c->getname();
    for (const named_value& n : got)
      if (n.name == want) assign(v, n.value);
  }
}

}  // namespace zl

// x = load('data.txt'): the numbers of a text file. A MAT-file would give a
// structure of its variables, which a value here cannot hold.
Mat load(const Mat& file) {
  std::string path = zl::load_path(file);
  if (!std::ifstream(path)) zl::rt_error("load: unable to find file " + zl::chars_of(file));
  bool numeric_text;
  std::vector<zl::named_value> got = zl::mat_read(path, &numeric_text);
  // A text file of numbers is its matrix; any other file a structure of its
  // variables.
  if (numeric_text) return zl::from_mvalue(got[0].value);
  zl::mvalue all;
  all.cls = zl::vclass::strct;
  all.rows = all.cols = 1;
  for (const zl::named_value& v : got) {
    all.fields.push_back(v.name);
    all.elems.push_back(v.value);
  }
  return zl::from_mvalue(all);
}
