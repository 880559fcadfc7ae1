// Value builders, the value dump, fixture paths and the Octave runner of the MAT-file tests.
#include "matfile_support.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <stdexcept>

#include "base/rterror.h"

// posix_spawnp passes this environment to octave-cli, so the child sees the same PATH that
// octave_available searched.
extern char** environ;

namespace zt {

using zl::mvalue;
using zl::vclass;

// The vectors are taken by value and moved in; an empty im is the default, and cls keeps mvalue's
// own default.
mvalue num(int rows, int cols, std::vector<double> re, std::vector<double> im) {
  mvalue v;
  v.rows = rows;
  v.cols = cols;
  v.re = std::move(re);
  v.im = std::move(im);
  return v;
}

// Characters are stored column by column: {"ab", "cd"} gives codes a, c, b, d. The width comes
// from the first row, {""} gives 1x0 and an empty list 0x0; the unsigned char cast keeps bytes
// above 127 positive.
mvalue str(const std::vector<std::string>& rows) {
  mvalue v;
  v.cls = vclass::chr;
  v.rows = int(rows.size());
  v.cols = rows.empty() ? 0 : int(rows[0].size());
  for (int c = 0; c < v.cols; ++c)
    for (const std::string& r : rows) v.re.push_back(static_cast<unsigned char>(r[c]));
  return v;
}

mvalue logical(int rows, int cols, std::vector<double> re) {
  mvalue v = num(rows, cols, std::move(re));
  v.cls = vclass::logical;
  return v;
}

mvalue cell(int rows, int cols, std::vector<mvalue> elems) {
  mvalue v;
  v.cls = vclass::cell;
  v.rows = rows;
  v.cols = cols;
  v.elems = std::move(elems);
  return v;
}

// Fields of all elements share one vector: element k's field j sits at k * nf + j, so for a 1x2
// struct with fields a and bb the order is (1).a, (1).bb, (2).a, (2).bb.
mvalue strct(int rows, int cols, std::vector<std::string> fields, std::vector<mvalue> elems) {
  mvalue v = cell(rows, cols, std::move(elems));
  v.cls = vclass::strct;
  v.fields = std::move(fields);
  return v;
}

namespace {

// printf(' %.17g') as Octave prints it: non-finite values by name.
std::string numbers(const std::vector<double>& xs) {
  // An empty vector gives a single blank, so the line reads " re: ".
  if (xs.empty()) return " ";
  std::string out;
  char buf[40];
  for (double x : xs) {
    // %.17g prints enough digits to give the same double back (0.1 prints 0.10000000000000001);
    // NaN and infinities are named here because C's printf writes them as nan and inf.
    if (std::isnan(x)) std::snprintf(buf, sizeof buf, " NaN");
    else if (std::isinf(x)) std::snprintf(buf, sizeof buf, x < 0 ? " -Inf" : " Inf");
    else std::snprintf(buf, sizeof buf, " %.17g", x);
    out += buf;
  }
  return out;
}

const char* class_name(vclass c) {
  switch (c) {
    case vclass::chr: return "char";
    case vclass::logical: return "logical";
    case vclass::cell: return "cell";
    case vclass::strct: return "struct";
    default: return "double";
  }
}

}  // namespace

std::string dump_value(const std::string& name, const mvalue& v, bool global) {
  std::ostringstream out;
  // For example "x: double 2x3", or "g: double 1x1 global"; the global mark is not passed to
  // nested values.
  out << name << ": " << class_name(v.cls) << ' ' << v.rows << 'x' << v.cols << (global ? " global" : "");
  if (v.cls == vclass::cell) {
    out << '\n';
    // Elements are named with one-based braces and the name grows with nesting, as in nest{2}{1}.
    for (size_t k = 0; k < v.elems.size(); ++k)
      out << dump_value(name + "{" + std::to_string(k + 1) + "}", v.elems[k]);
  } else if (v.cls == vclass::strct) {
    out << " fields:";
    for (const std::string& f : v.fields) out << ' ' << f;
    // A struct without fields keeps a trailing blank on its header line, so the text matches the
    // fixture dumps.
    out << (v.fields.empty() ? " \n" : "\n");
    size_t nf = v.fields.size();
    // Names come out like rec(2).bb, element by element and in field order within each.
    for (size_t k = 0; k < size_t(v.numel()); ++k)
      for (size_t j = 0; j < nf; ++j)
        out << dump_value(name + "(" + std::to_string(k + 1) + ")." + v.fields[j], v.elems[k * nf + j]);
  } else {
    out << "\n re:" << numbers(v.re) << '\n';
    if (v.is_complex()) out << " im:" << numbers(v.im) << '\n';
  }
  return out.str();
}

std::string dump_vars(const std::vector<zl::named_value>& vars) {
  std::string out;
  for (const zl::named_value& nv : vars) out += dump_value(nv.name, nv.value, nv.global);
  return out;
}

// FIXTURE_DIR is joined without a separator, so it must end with a slash.
std::string fixture(const std::string& name) { return std::string(FIXTURE_DIR) + name; }

std::string read_text(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) throw std::runtime_error("cannot read " + path);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// The process id in the name keeps test processes that run at once from sharing files; /tmp is
// used when TMPDIR is unset.
std::string temp_path(const std::string& name) {
  const char* dir = std::getenv("TMPDIR");
  return std::string(dir ? dir : "/tmp") + "/zl_matfile_" + std::to_string(getpid()) + "_" + name;
}

const mvalue& find_var(const std::vector<zl::named_value>& vars, const std::string& name) {
  for (const zl::named_value& nv : vars)
    if (nv.name == name) return nv.value;
  throw std::runtime_error("no variable " + name);
}

void throw_on_error() {
  // The handler throws runtime_error with the message, which is what error_of catches.
  zv_set_error_handler([](const char* msg) { throw std::runtime_error(msg); });
}

bool octave_available() {
  const char* path = std::getenv("PATH");
  std::istringstream dirs(path ? path : "");
  // PATH is split at each colon; empty entries are skipped, and X_OK asks whether the file may be
  // executed.
  for (std::string d; std::getline(dirs, d, ':');)
    if (!d.empty() && access((d + "/octave-cli").c_str(), X_OK) == 0) return true;
  return false;
}

std::string run_octave(const std::string& expr) {
  // addpath lets Octave find dump_vars.m and dump_value.m among the fixtures.
  std::string code = "addpath('" + std::string(FIXTURE_DIR) + "'); " + expr;
  int fds[2];
  if (pipe(fds) != 0) throw std::runtime_error("pipe failed");
  posix_spawn_file_actions_t acts;
  posix_spawn_file_actions_init(&acts);
  // In the child, standard output becomes the pipe's write end and the read end is closed.
  posix_spawn_file_actions_adddup2(&acts, fds[1], 1);
  posix_spawn_file_actions_addclose(&acts, fds[0]);
  const char* argv[] = {"octave-cli", "--no-init-file", "--quiet", "--no-history",
                        "--no-window-system", "--eval", code.c_str(), nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, "octave-cli", &acts, nullptr, const_cast<char**>(argv), environ);
  posix_spawn_file_actions_destroy(&acts);
  // The parent must close its copy of the write end, or read would never see end of file once the
  // child exits.
  close(fds[1]);
  std::string out;
  char buf[4096];
  // Nothing is read when the spawn failed, so a missing octave-cli gives an empty string; standard
  // error is not captured.
  for (ssize_t n; rc == 0 && (n = read(fds[0], buf, sizeof buf)) > 0;) out.append(buf, size_t(n));
  close(fds[0]);
  // waitpid reaps the child; its exit status is not looked at.
  if (rc == 0) waitpid(pid, nullptr, 0);
  return out;
}

}  // namespace zt
