// Files and folders: fullfile, fileparts, mkdir, rmdir, copyfile, movefile, delete, isfile, isfolder, tempdir, tempname, ls and dir.
#include <glob.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <random>

#include "fns/process.h"
#include "fns/util.h"

namespace fs = std::filesystem;

namespace zl {

static bool is_folder(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode);
}

static bool is_plain_file(const std::string& path) {
  struct stat st;
  return stat(path.c_str(), &st) == 0 && !S_ISDIR(st.st_mode);
}

// The paths a pattern names (*, ? and [...] as the shell expands them); a
// pattern that matches nothing stands for itself.
static std::vector<std::string> expand(const std::string& pattern) {
  glob_t g;
  std::vector<std::string> paths;
  if (glob(pattern.c_str(), GLOB_NOCHECK, nullptr, &g) == 0)
    for (std::size_t k = 0; k < g.gl_pathc; ++k) paths.push_back(g.gl_pathv[k]);
  globfree(&g);
  return paths;
}

// mkdir makes the missing parents as well; an existing folder is no failure.
static bool make_folder(const std::string& path, std::string& msg) {
  if (is_folder(path)) {
    msg = "directory exists";
    return true;
  }
  for (std::size_t slash = path.find('/', 1); slash != std::string::npos; slash = path.find('/', slash + 1))
    if (!is_folder(path.substr(0, slash))) ::mkdir(path.substr(0, slash).c_str(), 0777);
  if (::mkdir(path.c_str(), 0777) != 0) {
    msg = std::strerror(errno);
    return false;
  }
  msg.clear();
  return true;
}

static bool remove_folder(const std::string& path, bool all, std::string& msg) {
  std::error_code ec;
  if (all && is_folder(path)) fs::remove_all(path, ec);
  else if (::rmdir(path.c_str()) != 0) ec = std::error_code(errno, std::generic_category());
  msg = ec ? std::strerror(ec.value()) : "";
  return !ec;
}

// copyfile and movefile: every file the source pattern names goes to the
// destination (into it, when it is a folder).
static bool copy_or_move(const std::string& from, const std::string& to, bool move, std::string& msg) {
  std::vector<std::string> sources;
  for (const std::string& s : expand(from))
    if (fs::exists(s)) sources.push_back(s);
  if (sources.empty()) {
    msg = "no files to move";
    return false;
  }
  std::error_code ec;
  for (const std::string& s : sources) {
    fs::path target = is_folder(to) ? fs::path(to) / fs::path(s).filename() : fs::path(to);
    if (move) fs::rename(s, target, ec);
    else fs::copy(s, target, fs::copy_options::overwrite_existing | fs::copy_options::recursive, ec);
    if (ec) break;
  }
  msg = ec ? ec.message() : "";
  return !ec;
}

// The outputs [status, msg, msgid] of the folder functions: msgid names the
// function when there is a message.
static void status_outputs(bool ok, const std::string& msg, const char* who, Mat& status, Mat& m, Mat& id) {
  status = Mat(ok ? 1.0 : 0.0);
  m = TM(msg);
  id = TM(msg.empty() ? "" : who);
}

static std::string argument_text(const Mat& x, const char* who, const char* what) {
  if (!x.isstr()) rt_error(std::string(who) + ": " + what + " must be a string");
  return text_of(x);
}

// Each name of a string or of a cell of strings, and whether the path passes the test.
template <class S> static Mat each_path(const S& x, const char* who, bool (*test)(const std::string&)) {
  if constexpr (std::is_same<S, Cell>::value) {
    Mat r = bool_mat(x.rows(), x.cols());
    for (std::size_t k = 0; k < x.numel(); ++k) {
      if (!x.re()[k].isstr()) rt_error(std::string(who) + ": F must be a string or cell array of strings");
      r.re_w()[k] = test(text_of(x.re()[k]));
    }
    return r;
  } else {
    if (!x.isstr()) rt_error(std::string(who) + ": F must be a string or cell array of strings");
    return bool_scalar(test(text_of(x)));
  }
}

// The names in columns across 80 characters, down each column first, two
// blanks after the longest; the last of a row is not padded.
static void list_in_columns(const std::vector<std::string>& names) {
  if (names.empty()) return;
  std::size_t width = 0;
  for (const std::string& n : names) width = std::max(width, n.size());
  width += 2;
  std::size_t ncols = std::max<std::size_t>(1, 80 / width), nrows = (names.size() + ncols - 1) / ncols;
  for (std::size_t r = 0; r < nrows; ++r) {
    for (std::size_t k = r; k < names.size(); k += nrows) {
      zl_stdout() << names[k];
      if (k + nrows < names.size()) zl_stdout() << std::string(width - names[k].size(), ' ');
    }
    zl_stdout() << "\n";
  }
}

// The names that dir shows: a folder's entries with . and .., or the files
// a pattern matches, in the order of their bytes.
static std::vector<std::string> dir_names(const std::string& target) {
  std::vector<std::string> names;
  if (is_folder(target)) {
    names = {".", ".."};
    for (const auto& e : fs::directory_iterator(target)) names.push_back(e.path().filename().string());
  } else {
    for (const std::string& p : expand(target))
      if (fs::exists(p)) names.push_back(fs::path(p).filename().string());
  }
  std::sort(names.begin(), names.end());
  return names;
}

// ls's arguments, each a pattern the shell would have expanded.
static std::vector<std::string> ls_arguments(const Cell& args) {
  std::vector<std::string> argv;
  for (const Mat& a : elements_of(args)) {
    if (!a.isstr()) rt_error("ls: all arguments must be character strings");
    std::string t = text_of(a);
    std::vector<std::string> paths = t.empty() || t[0] == '-' ? std::vector<std::string>{t} : expand(t);
    argv.insert(argv.end(), paths.begin(), paths.end());
  }
  return argv;
}

}  // namespace zl

namespace zl {
// The parts joined by /, the empty ones dropped and every doubled / made one.
static std::string joined_path(const std::vector<Mat>& parts) {
  std::string path;
  for (const Mat& p : parts) {
    if (!p.isstr() && !p.isempty()) rt_error("fullfile: input must either be strings or cell strings");
    std::string t = text_of(p);
    if (!t.empty()) path += (path.empty() ? "" : "/") + t;
  }
  std::string joined;
  for (char c : path)
    if (c != '/' || joined.empty() || joined.back() != '/') joined += c;
  return joined;
}
}  // namespace zl

// fullfile('a', 'b', 'c.txt') is a/b/c.txt; a cell of names last gives a
// cell of paths, one for each name.
Mat fullfile(const Cell& parts) {
  std::vector<Mat> all = zl::elements_of(parts);
  if (all.empty() || !istrue(iscell(all.back()))) return TM(zl::joined_path(all));
  const Cell& names = zl::unboxed(all.back());
  std::vector<Mat> paths;
  for (const Mat& name : zl::elements_of(names)) {
    all.back() = name;
    paths.push_back(TM(zl::joined_path(all)));
  }
  return Mat(zl::cell_of(names.rows(), names.cols(), paths));
}

Mat fileparts(const Mat& file) {
  Mat dir, name, ext;
  fileparts(file, i_o, dir, name, ext);
  return dir;
}
void fileparts(const Mat& file, i_o_t, Mat& dir, Mat& name) {
  Mat ext;
  fileparts(file, i_o, dir, name, ext);
}
// The folder before the last /, the extension from the last dot after it.
void fileparts(const Mat& file, i_o_t, Mat& dir, Mat& name, Mat& ext) {
  if (!file.isstr() && !file.isempty()) zl::rt_error("fileparts: FILENAME must be a single string");
  std::string f = zl::text_of(file);
  std::size_t slash = f.rfind('/'), dot = f.rfind('.');
  std::size_t name_at = slash == std::string::npos ? 0 : slash + 1;
  if (dot == std::string::npos || dot < name_at) dot = f.size();
  dir = TM(slash == std::string::npos ? "" : slash == 0 ? "/" : f.substr(0, slash));
  name = TM(f.substr(name_at, dot - name_at));
  ext = TM(f.substr(dot));
}

Mat mkdir(const Mat& dir) {
  Mat status, msg, id;
  mkdir(dir, i_o, status, msg, id);
  return status;
}
Mat mkdir(const Mat& parent, const Mat& dir) { return mkdir(fullfile((CL(parent), dir))); }
void mkdir(const Mat& dir, i_o_t, Mat& status, Mat& msg) {
  Mat id;
  mkdir(dir, i_o, status, msg, id);
}
void mkdir(const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id) {
  std::string m;
  bool ok = zl::make_folder(zl::argument_text(dir, "mkdir", "DIRNAME"), m);
  zl::status_outputs(ok, m, "mkdir", status, msg, id);
}
void mkdir(const Mat& parent, const Mat& dir, i_o_t, Mat& status, Mat& msg) {
  mkdir(fullfile((CL(parent), dir)), i_o, status, msg);
}
void mkdir(const Mat& parent, const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id) {
  mkdir(fullfile((CL(parent), dir)), i_o, status, msg, id);
}
// A statement mkdir(dir) warns about an existing folder and stops at a failure.
void mkdir_cmd(const Mat& dir) {
  std::string m;
  if (!zl::make_folder(zl::argument_text(dir, "mkdir", "DIRNAME"), m)) zl::rt_error("mkdir: operation failed: " + m);
  if (!m.empty()) warning(Cell(CL(TM("mkdir: " + m))));
}
void mkdir_cmd(const Mat& parent, const Mat& dir) { mkdir_cmd(fullfile((CL(parent), dir))); }

Mat rmdir(const Mat& dir) { return rmdir(dir, TM("")); }
Mat rmdir(const Mat& dir, const Mat& opt) {
  Mat status, msg, id;
  rmdir(dir, opt, i_o, status, msg, id);
  return status;
}
void rmdir(const Mat& dir, i_o_t, Mat& status, Mat& msg) { rmdir(dir, TM(""), i_o, status, msg); }
void rmdir(const Mat& dir, i_o_t, Mat& status, Mat& msg, Mat& id) { rmdir(dir, TM(""), i_o, status, msg, id); }
void rmdir(const Mat& dir, const Mat& opt, i_o_t, Mat& status, Mat& msg) {
  Mat id;
  rmdir(dir, opt, i_o, status, msg, id);
}
// rmdir(dir, "s") removes the folder with everything in it.
void rmdir(const Mat& dir, const Mat& opt, i_o_t, Mat& status, Mat& msg, Mat& id) {
  std::string m;
  bool ok = zl::remove_folder(zl::argument_text(dir, "rmdir", "DIR"), zl::text_of(opt) == "s", m);
  zl::status_outputs(ok, m, "rmdir", status, msg, id);
}
void rmdir_cmd(const Mat& dir) { rmdir_cmd(dir, TM("")); }
void rmdir_cmd(const Mat& dir, const Mat& opt) {
  std::string m;
  if (!zl::remove_folder(zl::argument_text(dir, "rmdir", "DIR"), zl::text_of(opt) == "s", m))
    zl::rt_error("rmdir: operation failed: " + m);
}

#define ZL_COPY_FORMS(NAME, MOVE)                                                                   \
  Mat NAME(const Mat& from, const Mat& to) {                                                        \
    Mat status, msg, id;                                                                            \
    NAME(from, to, i_o, status, msg, id);                                                           \
    return status;                                                                                  \
  }                                                                                                 \
  void NAME(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg) {                         \
    Mat id;                                                                                         \
    NAME(from, to, i_o, status, msg, id);                                                           \
  }                                                                                                 \
  void NAME(const Mat& from, const Mat& to, i_o_t, Mat& status, Mat& msg, Mat& id) {                \
    std::string m;                                                                                  \
    bool ok = zl::copy_or_move(zl::argument_text(from, #NAME, "F1"), zl::argument_text(to, #NAME, "F2"), \
                               MOVE, m);                                                            \
    zl::status_outputs(ok, m, #NAME, status, msg, id);                                              \
  }                                                                                                 \
  void NAME##_cmd(const Mat& from, const Mat& to) {                                                 \
    std::string m;                                                                                  \
    if (!zl::copy_or_move(zl::argument_text(from, #NAME, "F1"), zl::argument_text(to, #NAME, "F2"),  \
                          MOVE, m))                                                                 \
      zl::rt_error(#NAME ": " + m);                                                                 \
  }
ZL_COPY_FORMS(copyfile, false)
ZL_COPY_FORMS(movefile, true)
#undef ZL_COPY_FORMS

// delete(file) removes every file the pattern names; none is only a warning.
// delete(h) of numbers deletes graphics objects; delete('f') files.
void deleteM(const Mat& file) {
  if (!file.isstr() && !file.box_ && !file.isempty()) return zl::delete_graphics(file);
  bool any = false;
  for (const std::string& path : zl::expand(zl::argument_text(file, "delete", "FILE")))
    any = std::remove(path.c_str()) == 0 || any;
  if (!any) warning((CL(TM("delete: no such file: %s")), file));
}

Mat isfile(const Mat& f) { return zl::each_path(f, "isfile", zl::is_plain_file); }
Mat isfile(const Cell& f) { return zl::each_path(f, "isfile", zl::is_plain_file); }
Mat isfolder(const Mat& f) { return zl::each_path(f, "isfolder", zl::is_folder); }
Mat isfolder(const Cell& f) { return zl::each_path(f, "isfolder", zl::is_folder); }
// isdir is isfolder under its old name, with M's warning the first time.
Mat isdir(const Mat& f) {
  static bool warned = false;
  if (!warned) warning(Cell(CL(TM("isdir is obsolete; use isfolder or dir_in_loadpath instead"))));
  warned = true;
  return zl::bool_scalar(zl::is_folder(zl::argument_text(f, "isdir", "DIR")));
}

// The folder for temporary files: $TMPDIR or /tmp, with a / at its end.
Mat tempdir() {
  const char* env = std::getenv("TMPDIR");
  std::string d = env && *env ? env : "/tmp";
  if (d.back() != '/') d += '/';
  return TM(d);
}

// A name for a temporary file that does not exist yet: dir/prefix and six
// letters or digits (the folder tempdir gives and "oct-" by default).
Mat tempname() { return tempname(TM(""), TM("oct-")); }
Mat tempname(const Mat& dir) { return tempname(dir, TM("oct-")); }
Mat tempname(const Mat& dir, const Mat& prefix) {
  std::string d = zl::text_of(dir);
  if (d.empty()) d = zl::text_of(tempdir());
  if (d.back() == '/' && d.size() > 1) d.pop_back();
  static const char chars[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789";
  static std::mt19937 gen{std::random_device{}()};
  std::string path;
  do {
    path = d + "/" + zl::text_of(prefix);
    for (int k = 0; k < 6; ++k) path += chars[gen() % (sizeof chars - 1)];
  } while (access(path.c_str(), F_OK) == 0);
  return TM(path);
}

// ls runs the system's ls (in columns when it prints, one name a line for
// the rows of its answer); a failure is M's error.
Mat ls() { return ls(Cell()); }
Mat ls(const Cell& args) {
  std::vector<std::string> argv = {"ls", "-1"}, rest = zl::ls_arguments(args);
  argv.insert(argv.end(), rest.begin(), rest.end());
  std::string out;
  int status = zl::run_program(argv, &out);
  if (status != 0) zl::rt_error("ls: command exited abnormally with status " + std::to_string(status));
  std::vector<Mat> lines;
  std::size_t start = 0;
  for (std::size_t nl; (nl = out.find('\n', start)) != std::string::npos; start = nl + 1)
    if (nl > start) lines.push_back(TM(out.substr(start, nl - start)));
  if (start < out.size()) lines.push_back(TM(out.substr(start)));
  return strvcat(zl::cell_of(1, int(lines.size()), lines));
}
void ls_cmd(const Cell& args) {
  std::vector<std::string> argv = {"ls", "-C"}, rest = zl::ls_arguments(args);
  argv.insert(argv.end(), rest.begin(), rest.end());
  int status = zl::run_program(argv, nullptr);
  if (status != 0) zl::rt_error("ls: command exited abnormally with status " + std::to_string(status));
}

// dir as a statement lists the names in columns.
void dir_cmd() { dir_cmd(TM(".")); }
void dir_cmd(const Mat& target) {
  std::string t = zl::argument_text(target, "dir", "DIRECTORY");
  std::vector<std::string> names = zl::dir_names(t);
  if (names.empty()) warning((CL(TM("dir: nonexistent directory '%s'")), target));
  zl::list_in_columns(names);
}

namespace zl {

// The local time of a file time as a date number.
static Mat file_datenum(std::time_t when) {
  std::tm t{};
  localtime_r(&when, &t);
  return datenum(Mat(t.tm_year + 1900.0), Mat(t.tm_mon + 1.0), Mat(double(t.tm_mday)),
                 Mat(double(t.tm_hour)), Mat(double(t.tm_min)), Mat(double(t.tm_sec)));
}

// statinfo of one entry: the fields of stat, as M's lstat gives them.
static Mat stat_info(const struct stat& st) {
  Mat s;
  FW(s, "dev") = Mat(double(st.st_dev));
  FW(s, "ino") = Mat(double(st.st_ino));
  FW(s, "mode") = Mat(double(st.st_mode));
  FW(s, "nlink") = Mat(double(st.st_nlink));
  FW(s, "uid") = Mat(double(st.st_uid));
  FW(s, "gid") = Mat(double(st.st_gid));
  FW(s, "size") = Mat(double(st.st_size));
  FW(s, "atime") = Mat(double(st.st_atime));
  FW(s, "mtime") = Mat(double(st.st_mtime));
  FW(s, "ctime") = Mat(double(st.st_ctime));
  return s;
}

}  // namespace zl

// d = dir(target): for each name, a column element with name, folder, date,
// bytes, isdir, datenum and statinfo.
Mat dir() { return dir(TM(".")); }
Mat dir(const Mat& target) {
  std::string t = zl::argument_text(target, "dir", "DIRECTORY");
  std::string folder = zl::is_folder(t) ? t : std::filesystem::path(t).parent_path().string();
  folder = std::filesystem::absolute(folder.empty() ? "." : folder).lexically_normal().string();
  if (folder.size() > 1 && folder.back() == '/') folder.pop_back();
  Cell none = cells(0.0, 1.0);  // an empty listing is 0x1
  Mat list = struct_(Cell((CL(TM("name")), none, TM("folder"), none, TM("date"), none, TM("bytes"),
                           none, TM("isdir"), none, TM("datenum"), none, TM("statinfo"), none)));
  double k = 0;
  for (const std::string& name : zl::dir_names(t)) {
    struct stat st;
    if (stat((folder + "/" + name).c_str(), &st) != 0) continue;
    Mat when = zl::file_datenum(st.st_mtime);
    FW(SW(list, k + 1, 1.0), "name") = TM(name);
    FW(SW(list, k + 1, 1.0), "folder") = TM(folder);
    FW(SW(list, k + 1, 1.0), "date") = datestr(when);
    FW(SW(list, k + 1, 1.0), "bytes") = Mat(double(st.st_size));
    FW(SW(list, k + 1, 1.0), "isdir") = zl::bool_scalar(S_ISDIR(st.st_mode));
    FW(SW(list, k + 1, 1.0), "datenum") = when;
    FW(SW(list, k + 1, 1.0), "statinfo") = zl::stat_info(st);
    ++k;
  }
  return list;
}
