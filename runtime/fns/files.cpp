// Files and messages: fopen, fclose, the line readers, the print functions on file ids, error and
// warning, and the compressed forms of saved files.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "display/display.h"
#include "fns/streams.h"
#include "fns/util.h"
#include "core/internal.h"
#include "core/structs.h"
#include "matfile/matfile.h"

namespace zl {

// save -v7 and save -z: the file that save has just written takes its compressed form.
void compress_saved(const Mat& file, bool gzip) { mat_compress(chars_of(file), gzip); }

// Open files by id; 0, 1 and 2 are standard input, output and error.
static std::map<int, std::FILE*>& open_files() {
  static std::map<int, std::FILE*> files;
  return files;
}

int fid_of(const Mat& fid, const char* who) {
  double v = fid.numel() == 1 && !fid.isstr() ? double(fid.re()[0]) : -1;
  if (v < 0 || v != double(int(v)) || (v > 2 && !open_files().count(int(v))))
    rt_error(std::string(who) + ": invalid stream number = " + (fid.numel() == 1 ? std::to_string(int(v)) : "-1"));
  return int(v);
}

std::FILE* stream_of(const Mat& fid, const char* who) {
  int id = fid_of(fid, who);
  std::FILE* f = id == 0 ? stdin : id > 2 ? open_files()[id] : nullptr;
  if (!f) rt_error(std::string(who) + ": invalid stream number = " + std::to_string(id));
  return f;
}

std::string read_rest(std::FILE* f) {
  std::string text;
  char buf[4096];
  std::size_t n;
  while ((n = std::fread(buf, 1, sizeof buf, f)) > 0) text.append(buf, n);
  return text;
}

static void write_to(int fid, const std::string& text) {
  if (fid == 1) zl_stdout() << text;
  else if (fid == 2) std::cerr << text;
  else if (fid > 2) std::fwrite(text.data(), 1, text.size(), open_files()[fid]);
}

static std::vector<mvalue> mvalues(const std::vector<Mat>& args) {
  std::vector<mvalue> v;
  for (const Mat& a : args) v.push_back(to_mvalue(a));
  return v;
}

// fopen's modes: r, w, a, each with an optional + and a t or b (ignored here).
static std::string c_mode(const Mat& mode) {
  std::string m = text_of(mode), c;
  for (char ch : m)
    if (ch != 't' && ch != 'b') c += ch;
  if (c != "r" && c != "w" && c != "a" && c != "r+" && c != "w+" && c != "a+")
    rt_error("invalid mode specified");
  return c;
}

// One line of the file, with its newline when keep_newline, at most limit
// characters (-1: no limit); -1 at the end. After a newline the next character
// is looked at, so that feof is true once the last line has been read, as M has it.
static Mat read_line(const Mat& fid, bool keep_newline, long limit, const char* who) {
  std::FILE* f = stream_of(fid, who);
  std::string line;
  int c;
  bool any = false;
  while ((limit < 0 || long(line.size()) < limit) && (c = std::fgetc(f)) != EOF) {
    any = true;
    if (c == '\n') {
      if (keep_newline) line += '\n';
      int next = std::fgetc(f);
      if (next != EOF) std::ungetc(next, f);
      return TM(line);
    }
    line += char(c);
  }
  return any ? TM(line) : Mat(-1.0);
}

// Whether warnings show: all of them, and any identifier switched on or off
// by name, which then holds whatever "all" says.
static bool warnings_on = true;
static std::map<std::string, bool>& id_states() {
  static std::map<std::string, bool> states;
  return states;
}
static bool warning_shown(const std::string& id) {
  auto it = id_states().find(id);
  return it == id_states().end() ? warnings_on : it->second;
}
static void set_warning(const std::string& id, bool on) {
  if (id == "all") {
    warnings_on = on;
    id_states().clear();
  } else {
    id_states()[id] = on;
  }
}

// The state of an identifier as warning('query', id) gives it.
static Mat warning_state_of(const std::string& id) {
  struct_array s;
  s.values[s.add("identifier")].re_w()[0] = TM(id);
  s.values[s.add("state")].re_w()[0] = TM(warning_shown(id) ? "on" : "off");
  return boxed(s);
}

// warning(s) with a structure that query gave: each identifier takes its state.
static void restore_states(const Mat& saved) {
  const struct_array& s = unboxed_struct(saved);
  int id = s.find("identifier"), state = s.find("state");
  if (id < 0 || state < 0) rt_error("warning: STATE structure must have fields 'identifier' and 'state'");
  for (std::size_t k = 0; k < s.numel(); ++k) set_warning(text_of(s.at(id, k)), text_of(s.at(state, k)) == "on");
}

// error(id, fmt, ...) and warning(id, fmt, ...): a first argument of several
// that is one word with a colon is a message identifier, not the message.
static void drop_identifier(std::vector<Mat>& args) {
  if (args.size() > 1 && is_identifier(text_of(args[0]))) args.erase(args.begin());
}

// warning('off', id) and warning('on', id) switch messages off and on (all of
// them without an id); warning('query', id) changes nothing; warning(s)
// restores states; warning(id, fmt, ...) shows unless id is off. Returns the
// state of the identifier named before the call (s = warning('off', id)).
static Mat warn(std::vector<Mat> args) {
  if (held_struct(args[0])) {
    restore_states(args[0]);
    return Mat();
  }
  std::string first = text_of(args[0]);
  if (first == "off" || first == "on" || first == "query") {
    std::string id = args.size() > 1 ? text_of(args[1]) : "all";
    Mat before = warning_state_of(id);
    if (first != "query") set_warning(id, first == "on");
    return before;
  }
  std::string id = args.size() > 1 && is_identifier(first) ? first : "";
  drop_identifier(args);
  Mat f = args[0];
  args.erase(args.begin());
  if (!warning_shown(id.empty() ? "all" : id)) return Mat();
  zl_stdout().flush();
  std::cerr << "warning: " << format_printf(text_of(f), mvalues(args), "warning") << std::endl;
  return Mat();
}

}  // namespace zl

// fprintf(fmt, ...) or fprintf(fid, fmt, ...): a first argument that is not a
// string is the file id. Gives the count of bytes written.
Mat fprintf_count(const Cell& args) {
  std::vector<Mat> rest = zl::elements_of(args);
  if (rest.empty()) zl::rt_error("Invalid call to fprintf");
  Mat fmt = rest.front();
  rest.erase(rest.begin());
  int fid = 1;
  if (!fmt.isstr()) {
    fid = zl::fid_of(fmt, "fprintf");
    if (rest.empty()) return Mat(0.0);
    fmt = rest.front();
    rest.erase(rest.begin());
  }
  if (fid == 0) zl::rt_error("fprintf: invalid stream number = 0");
  if (!fmt.isstr()) zl::rt_error("fprintf: format TEMPLATE must be a string");
  std::string text = zl::format_printf(zl::text_of(fmt), zl::mvalues(rest), "fprintf");
  zl::write_to(fid, text);
  return Mat(double(text.size()));
}
void fprintf(const Cell& args) { fprintf_count(args); }

Mat fopen(const Mat& name) { return fopen(name, TM("r")); }
Mat fopen(const Mat& name, const Mat& mode) {
  Mat fid, msg;
  fopen(name, mode, i_o, fid, msg);
  return fid;
}
void fopen(const Mat& name, const Mat& mode, i_o_t, Mat& fid, Mat& msg) {
  std::string m = zl::c_mode(mode);
  std::FILE* f = std::fopen(zl::text_of(name).c_str(), m.c_str());
  if (!f) {
    fid = Mat(-1.0);
    msg = TM("No such file or directory");
    return;
  }
  int id = 3;
  while (zl::open_files().count(id)) ++id;
  zl::open_files()[id] = f;
  fid = Mat(double(id));
  msg = TM("");
}

Mat fclose(const Mat& fid) {
  if (fid.isstr() && zl::text_of(fid) == "all") {
    for (auto& e : zl::open_files()) std::fclose(e.second);
    zl::open_files().clear();
    return Mat(0.0);
  }
  int id = zl::fid_of(fid, "fclose");
  if (id > 2) {
    std::fclose(zl::open_files()[id]);
    zl::open_files().erase(id);
  }
  return Mat(0.0);
}

Mat printf_count(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to printf");
  if (!all[0].isstr()) zl::rt_error("printf: format TEMPLATE must be a string");
  std::string text = zl::format_printf(zl::text_of(all[0]),
                                       zl::mvalues(std::vector<Mat>(all.begin() + 1, all.end())), "printf");
  zl::write_to(1, text);
  return Mat(double(text.size()));
}
void printf(const Cell& args) { printf_count(args); }

void puts(const Mat& s) { fputs(Mat(1.0), s); }
void fputs(const Mat& fid, const Mat& s) { zl::write_to(zl::fid_of(fid, "fputs"), zl::text_of(s)); }
void fdisp(const Mat& fid, const Mat& x) { zl::write_to(zl::fid_of(fid, "fdisp"), zl::display_disp(zl::to_mvalue(x, true))); }
void fdisp(const Mat& fid, const Cell& x) { zl::write_to(zl::fid_of(fid, "fdisp"), zl::display_disp(zl::to_mvalue(x))); }

Mat fflush(const Mat& fid) {
  int id = zl::fid_of(fid, "fflush");
  if (id == 1) zl_stdout().flush();
  else if (id == 2) std::cerr.flush();
  else if (id > 2) std::fflush(zl::open_files()[id]);
  return Mat(0.0);
}

Mat fgetl(const Mat& fid) { return zl::read_line(fid, false, -1, "fgetl"); }
Mat fgetl(const Mat& fid, const Mat& len) { return zl::read_line(fid, false, zl::count_of(len, "fgetl"), "fgetl"); }
Mat fgets(const Mat& fid) { return zl::read_line(fid, true, -1, "fgets"); }
Mat fgets(const Mat& fid, const Mat& len) { return zl::read_line(fid, true, zl::count_of(len, "fgets"), "fgets"); }

void warning(const Cell& args) { warning_state(args); }
Mat warning_state(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to warning");
  return zl::warn(all);
}
