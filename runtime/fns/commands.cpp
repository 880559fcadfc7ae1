// The command-form builtins of the session: format, pause, more, type, cd, pwd, echo, clc, clear
// and the search path.
#include <unistd.h>

#include <cerrno>
#include <chrono>
#include <climits>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>

#include "base/folder_tree.h"
#include "display/display.h"
#include "fns/util.h"

// format long and format short pick the digits of displayed numbers; format
// alone goes back to the default, format short.
void format() { zl::set_format_long(false); }

void format(const Mat& mode) {
  std::string m = zl::text_of(mode);
  if (m == "long" || m == "short")
    zl::set_format_long(m == "long");
  else
    zl::rt_error("format: unrecognized format state '" + m + "'");
}

// pause(t) waits t seconds; pause alone waits for a key, which a program run
// without a terminal reads as one character of its input (none at its end).
// pause on and pause off are accepted; the program never pauses on its own.
// Written pauseM, as the C library has a pause of its own. Figures on the
// screen are drawn first, as M draws them before it waits.
void pauseM() {
  drawnow();
  zl_stdout().flush();
  std::getchar();
}
Mat waitforbuttonpress() {
  pauseM();
  return Mat(m_type(1));
}
void pauseM(const Mat& t) {
  if (t.isstr()) {
    std::string state = zl::text_of(t);
    if (state != "on" && state != "off" && state != "query")
      zl::rt_error("pause: first argument must be \"on\", \"off\", or \"query\"");
    return;
  }
  double seconds = zl::scalar_of(t, "pause");
  if (std::isnan(seconds) || seconds < 0)
    zl::rt_error("pause: N must be a non-negative real value");
  drawnow();
  zl_stdout().flush();
  if (std::isinf(seconds)) return pauseM();
  std::this_thread::sleep_for(std::chrono::duration<double>(seconds));
}

// A compiled program's output goes through no pager: more on and more off
// have nothing to switch, and clear no screen.
void more() {}
void more(const Mat& state) {
  std::string s = zl::text_of(state);
  if (s != "on" && s != "off") zl::rt_error("more: argument must be string \"on\" or \"off\"");
}
void clc() {}

// echo on and echo off: the translator writes the echoed source lines into
// the program, so at run time there is nothing left to switch.
void echo() {}
void echo(const Mat&) {}

namespace zl {

static std::string current_directory() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? std::string(buf) : std::string();
}

static bool read_file(const std::string& path, std::string& text) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream s;
  s << in.rdbuf();
  text = s.str();
  return true;
}

}  // namespace zl

// type name prints the file, a function's M-file under a line that names it,
// and a newline after the text; type a b prints each in turn.
void type(const Cell& names) {
  for (const Mat& n : zl::elements_of(names)) type(n);
}
void type(const Mat& name) {
  std::string n = zl::text_of(name), text;
  bool m_file = n.size() > 2 && n.compare(n.size() - 2, 2, ".m") == 0;
  std::string path = n;
  if (!zl::read_file(path, text)) {
    path = n + ".m";
    if (!zl::read_file(path, text)) zl::rt_error("type: '" + n + "' undefined");
    m_file = true;
  }
  if (m_file) {
    std::string full = path[0] == '/' ? path : zl::current_directory() + "/" + path;
    zl_stdout() << n << " is the user-defined function defined from: " << full << "\n\n";
  }
  zl_stdout() << text << "\n";
}

// cd dir changes the working directory and gives the one it left. cd alone
// gives the working directory and stays there: a compiled program cannot tell
// a statement from x = cd, and only the statement would go home.
Mat cd() { return pwd(); }
Mat cd(const Mat& dir) {
  Mat before = pwd();
  std::string d = zl::text_of(dir);
  if (chdir(d.c_str()) != 0) zl::rt_error(d + ": " + std::strerror(errno));
  return before;
}
Mat pwd() { return TM(zl::current_directory()); }

// addpath and rmpath change where the session looks for M-files. A compiled
// program holds its functions already (the translator searched the folders
// that addpath names), so they change nothing. genpath gives the tree of a
// folder as M does.
void addpath(const Cell&) {}
void rmpath(const Cell&) {}
Mat genpath(const Mat& dir) { return TM(zl::folder_tree(zl::text_of(dir))); }

void clear_names(const std::vector<Mat>& names) {
  for (const Mat& n : names) {
    std::string name = zl::text_of(n);
    if (name == "all" || name == "-all" || name == "-a" || name == "variables" || name == "-v") continue;
    zl::named_clear(name.c_str());
  }
}
