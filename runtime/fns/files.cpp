// Files and messages: fopen, fclose, the line readers, the print functions on file ids, error and warning.
#include <cstdio>
#include <iostream>
#include <map>
#include <string>
#include <vector>

#include "display/display.h"
#include "fns/util.h"

namespace zl {

// Open files by id; 0, 1 and 2 are standard input, output and error.
static std::map<int, std::FILE*>& open_files() {
  static std::map<int, std::FILE*> files;
  return files;
}

static int fid_of(const Mat& fid, const char* who) {
  double v = fid.numel() == 1 && !fid.isstr() ? double(fid.re()[0]) : -1;
  if (v < 0 || v != double(int(v)) || (v > 2 && !open_files().count(int(v))))
    rt_error(std::string(who) + ": invalid stream number = " + (fid.numel() == 1 ? std::to_string(int(v)) : "-1"));
  return int(v);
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

// One line of the file, with its newline when keep_newline; -1 at the end.
static Mat read_line(const Mat& fid, bool keep_newline, const char* who) {
  int id = fid_of(fid, who);
  std::FILE* f = id == 0 ? stdin : id > 2 ? open_files()[id] : nullptr;
  if (!f) rt_error(std::string(who) + ": invalid stream number = " + std::to_string(id));
  std::string line;
  int c;
  while ((c = std::fgetc(f)) != EOF) {
    if (c == '\n') {
      if (keep_newline) line += '\n';
      return TM(line);
    }
    line += char(c);
  }
  return line.empty() ? Mat(-1.0) : TM(line);
}

static bool warnings_on = true;

// error(id, fmt, ...) and warning(id, fmt, ...): a first argument of several
// that is one word with a colon is a message identifier, not the message.
static void drop_identifier(std::vector<Mat>& args) {
  if (args.size() > 1 && is_identifier(text_of(args[0]))) args.erase(args.begin());
}

// warning('off', ...) and warning('on', ...) switch the messages off and on;
// warning(id, fmt, ...) drops the identifier.
static void warn(std::vector<Mat> args) {
  std::string first = text_of(args[0]);
  if (first == "off" || first == "on") {
    if (args.size() == 1 || text_of(args[1]) == "all") warnings_on = first == "on";
    return;
  }
  drop_identifier(args);
  Mat f = args[0];
  args.erase(args.begin());
  if (!warnings_on) return;
  zl_stdout().flush();
  std::cerr << "warning: " << format_printf(text_of(f), mvalues(args), "warning") << std::endl;
}

}  // namespace zl

// fprintf(fmt, ...) or fprintf(fid, fmt, ...): a first argument that is not a
// string is the file id.
void fprintf(const Cell& args) {
  std::vector<Mat> rest = zl::elements_of(args);
  if (rest.empty()) zl::rt_error("Invalid call to fprintf");
  Mat fmt = rest.front();
  rest.erase(rest.begin());
  int fid = 1;
  if (!fmt.isstr()) {
    fid = zl::fid_of(fmt, "fprintf");
    if (rest.empty()) return;
    fmt = rest.front();
    rest.erase(rest.begin());
  }
  if (fid == 0) zl::rt_error("fprintf: invalid stream number = 0");
  if (!fmt.isstr()) zl::rt_error("fprintf: format TEMPLATE must be a string");
  zl::write_to(fid, zl::format_printf(zl::text_of(fmt), zl::mvalues(rest), "fprintf"));
}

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

void printf(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to printf");
  if (!all[0].isstr()) zl::rt_error("printf: format TEMPLATE must be a string");
  zl::write_to(1, zl::format_printf(zl::text_of(all[0]), zl::mvalues(std::vector<Mat>(all.begin() + 1, all.end())),
                                    "printf"));
}

void puts(const Mat& s) { fputs(Mat(1.0), s); }
void fputs(const Mat& fid, const Mat& s) { zl::write_to(zl::fid_of(fid, "fputs"), zl::text_of(s)); }
void fdisp(const Mat& fid, const Mat& x) { zl::write_to(zl::fid_of(fid, "fdisp"), zl::display_disp(zl::to_mvalue(x))); }
void fdisp(const Mat& fid, const Cell& x) { zl::write_to(zl::fid_of(fid, "fdisp"), zl::display_disp(zl::to_mvalue(x))); }

Mat fflush(const Mat& fid) {
  int id = zl::fid_of(fid, "fflush");
  if (id == 1) zl_stdout().flush();
  else if (id == 2) std::cerr.flush();
  else if (id > 2) std::fflush(zl::open_files()[id]);
  return Mat(0.0);
}

Mat fgetl(const Mat& fid) { return zl::read_line(fid, false, "fgetl"); }
Mat fgets(const Mat& fid) { return zl::read_line(fid, true, "fgets"); }

void warning(const Cell& args) {
  std::vector<Mat> all = zl::elements_of(args);
  if (all.empty()) zl::rt_error("Invalid call to warning");
  zl::warn(all);
}
