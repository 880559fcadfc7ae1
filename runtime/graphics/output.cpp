// Figures leave the program through gnuplot, started as a child process
// without a shell: print and saveas write files; ZORVEX_FIGURES=folder saves
// every open figure when the program ends; with a display, drawnow, pause and
// the end of the program show the figures in gnuplot windows.
#include <fcntl.h>
#include <signal.h>
#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>

#include "fns/util.h"
#include "graphics/gnuplot.h"
#include "graphics/graphics.h"

extern char** environ;

using namespace zl;
using namespace zl::gfx;

namespace {

// Starts gnuplot reading a pipe; its output goes nowhere. Returns the child's
// pid and the pipe's write end, or -1.
pid_t start_gnuplot(int& to_child) {
  int fds[2];
  if (pipe(fds) != 0) return -1;
  posix_spawn_file_actions_t fa;
  posix_spawn_file_actions_init(&fa);
  posix_spawn_file_actions_adddup2(&fa, fds[0], 0);
  posix_spawn_file_actions_addclose(&fa, fds[1]);
  posix_spawn_file_actions_addopen(&fa, 1, "/dev/null", O_WRONLY, 0);
  posix_spawn_file_actions_addopen(&fa, 2, "/dev/null", O_WRONLY, 0);
  char name[] = "gnuplot";
  char* argv[] = {name, nullptr};
  pid_t pid;
  int failed = posix_spawnp(&pid, "gnuplot", &fa, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&fa);
  close(fds[0]);
  if (failed) {
    close(fds[1]);
    return -1;
  }
  fcntl(fds[1], F_SETFD, FD_CLOEXEC);
  to_child = fds[1];
  return pid;
}

// Writes all of text to fd; a child that went away ends the writing (no
// SIGPIPE), as does a full pipe of a window's gnuplot (non-blocking).
bool write_all(int fd, const std::string& text) {
  struct sigaction ignore = {}, old = {};
  ignore.sa_handler = SIG_IGN;
  sigaction(SIGPIPE, &ignore, &old);
  std::size_t done = 0;
  while (done < text.size()) {
    ssize_t n = write(fd, text.data() + done, text.size() - done);
    if (n <= 0) break;
    done += std::size_t(n);
  }
  sigaction(SIGPIPE, &old, nullptr);
  return done == text.size();
}

// Runs gnuplot on the script that writes file and waits for it: true when the
// file was written (gnuplot's exit status also counts warnings of its own).
bool run_gnuplot(const std::string& script, const std::string& file) {
  std::remove(file.c_str());
  int fd;
  pid_t pid = start_gnuplot(fd);
  if (pid < 0) return false;
  write_all(fd, script + "exit\n");
  close(fd);
  while (waitpid(pid, nullptr, 0) < 0 && errno == EINTR) {}
  struct stat st;
  return stat(file.c_str(), &st) == 0 && st.st_size > 0;
}

// The terminal of a file format at dpi (0: the format's default, 150 for
// bitmaps); the figure's Position is in pixels at 96 dots per inch.
// The printed size in pixels at 96 dots per inch: the paper position given by
// hand, else the figure's size on the screen.
void page_size(const gobj& fig, double& w, double& h) {
  std::vector<double> pos = values_of(get(fig, "Position"));
  std::string units = lower(text(fig, "Units"));
  double per = units == "inches" ? 96 : units == "centimeters" ? 96 / 2.54 : 1;
  w = pos[2] * per, h = pos[3] * per;
  if (units == "normalized" || units == "characters" || w < 1 || h < 1) w = 560, h = 420;
  if (text(fig, "PaperPositionMode") != "manual") return;
  std::vector<double> paper = values_of(get(fig, "PaperPosition"));
  std::string pu = lower(text(fig, "PaperUnits"));
  double inch = pu == "centimeters" ? 1 / 2.54 : pu == "points" ? 1.0 / 72 : 1;
  if (paper.size() == 4 && pu != "normalized" && paper[2] > 0 && paper[3] > 0)
    w = paper[2] * inch * 96, h = paper[3] * inch * 96;
}

std::string terminal_for(const gobj& fig, const std::string& format, double dpi) {
  double w, h;
  page_size(fig, w, h);
  char buf[160];
  if (format == "png" || format == "jpeg" || format == "jpg") {
    double scale = (dpi > 0 ? dpi : 150) / 96;
    std::snprintf(buf, sizeof buf, "%s size %ld,%ld noenhanced font ',%g' fontscale %g",
                  format == "png" ? "pngcairo" : "jpeg", std::lround(w * scale), std::lround(h * scale),
                  10.0, scale);
  } else if (format == "svg") {
    std::snprintf(buf, sizeof buf, "svg size %ld,%ld noenhanced font 'Helvetica,10'", std::lround(w),
                  std::lround(h));
  } else if (format == "pdf") {
    std::snprintf(buf, sizeof buf, "pdfcairo size %gin,%gin noenhanced font ',10'", w / 96, h / 96);
  } else {
    std::snprintf(buf, sizeof buf, "epscairo size %gin,%gin noenhanced font ',10'", w / 96, h / 96);
  }
  return buf;
}

// The format a file name's extension names ("" for none known).
std::string format_of_name(const std::string& file) {
  std::size_t dot = file.rfind('.');
  std::string ext = dot == std::string::npos ? "" : lower(file.substr(dot + 1));
  if (ext == "png" || ext == "svg" || ext == "pdf" || ext == "jpg" || ext == "jpeg") return ext;
  if (ext == "eps" || ext == "ps") return "eps";
  return "";
}

// Figures on the screen: one gnuplot per figure, kept open, drawing again on
// each change, until the figure is closed or the program ends.
struct window_t {
  pid_t pid;
  int fd;
};
std::map<double, window_t>& windows() {
  static std::map<double, window_t> w;
  return w;
}

// A display to show figures on: DISPLAY names one, and a local one (":0")
// has its server's socket; a gnuplot window without a server would never end.
bool has_display() {
  const char* d = std::getenv("DISPLAY");
  if (!d || !*d) return false;
  if (d[0] != ':') return true;
  std::string number(d + 1);
  number = number.substr(0, number.find('.'));
  return access(("/tmp/.X11-unix/X" + number).c_str(), F_OK) == 0;
}

void save_all_to(const std::string& folder) {
  for (double h : figures()) {
    if (h != std::floor(h)) continue;  // wait bars are no results
    std::string file = folder + "/figure" + tick_label(h) + ".png";
    run_gnuplot(figure_script(*find(h), terminal_for(*find(h), "png", 96), file), file);
  }
}

void at_program_end() {
  if (const char* folder = std::getenv("ZORVEX_FIGURES"))
    if (*folder) save_all_to(folder);
  // The windows go with the program, as Octave's go when it exits: each
  // gnuplot ends at the end of its input, taking its window.
  for (auto& w : windows()) close(w.second.fd);
  windows().clear();
}

}  // namespace

namespace zl {
namespace gfx {

void render(const gobj& fig, const std::string& format, const std::string& file, double dpi,
            const char* who) {
  if (!run_gnuplot(figure_script(fig, terminal_for(fig, format, dpi), file), file))
    rt_error(std::string(who) + ": gnuplot could not write " + file);
}

void show_changed() {
  static unsigned shown = 0;
  if (!has_display() || shown == model_version()) return;
  shown = model_version();
  auto& w = windows();
  for (auto it = w.begin(); it != w.end();) {
    if (find(it->first)) {
      ++it;
      continue;
    }
    // A closed figure's window goes away with its gnuplot.
    write_all(it->second.fd, "set terminal qt " + tick_label(it->first) + " close\nexit\n");
    close(it->second.fd);
    waitpid(it->second.pid, nullptr, WNOHANG);
    it = w.erase(it);
  }
  for (double h : figures()) {
    const gobj& fig = *find(h);
    if (!is_on(fig, "Visible")) continue;
    if (!w.count(h)) {
      window_t win;
      win.pid = start_gnuplot(win.fd);
      if (win.pid < 0) return;
      // A window that stops reading (no display server) must never stop the program.
      fcntl(win.fd, F_SETFL, fcntl(win.fd, F_GETFL) | O_NONBLOCK);
      w[h] = win;
    }
    std::string name = text(fig, "Name");
    std::string title = is_on(fig, "NumberTitle") ? "Figure " + tick_label(h) + (name.empty() ? "" : ": " + name) : name;
    title.erase(std::remove(title.begin(), title.end(), '\''), title.end());
    double width, height;
    page_size(fig, width, height);
    std::string term = "qt " + tick_label(h) + " size " + tick_label(std::round(width)) + "," + tick_label(std::round(height)) +
                       " noenhanced title '" + title + "'";
    write_all(w[h].fd, figure_script(fig, term, ""));
  }
}

// The window list is built before the hook is registered, so that it is
// destroyed after the hook has closed the windows.
void at_exit_hook() {
  static bool registered = false;
  windows();
  if (!registered) registered = std::atexit(at_program_end) == 0;
}

}  // namespace gfx
}  // namespace zl

// print(h, '-dpng', '-r100', 'file.png'), print('file.svg'): the figure (the
// current one without h) written as the option or the name's extension says.
void print(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  const gobj* fig = nullptr;
  std::string file, format;
  double dpi = 0;
  for (const Mat& v : a) {
    if (!is_text(v)) {
      if (v.numel() == 1 && find(double(v.r)) && find(double(v.r))->type == "figure") fig = find(double(v.r));
      else rt_error("print: invalid figure handle");
      continue;
    }
    std::string s = text_of(v);
    if (s.compare(0, 2, "-d") == 0) format = lower(s.substr(2));
    else if (s.compare(0, 2, "-r") == 0) dpi = std::atof(s.c_str() + 2);
    else if (s[0] != '-') file = s;
  }
  if (!fig) fig = &current_figure();
  if (format == "epsc" || format == "epsc2" || format == "eps2" || format == "eps") format = "eps";
  if (format == "jpg") format = "jpeg";
  if (format.empty()) format = format_of_name(file);
  if (format.empty()) format = "pdf";
  if (format != "png" && format != "svg" && format != "pdf" && format != "eps" && format != "jpeg")
    rt_error("print: unknown device " + format);
  if (file.empty()) rt_error("print: no output file name given");
  if (format_of_name(file).empty()) file += "." + std::string(format == "jpeg" ? "jpg" : format);
  render(*fig, format, file, dpi, "print");
}

// saveas(h, 'file.png'), saveas(h, 'file', 'svg').
void saveas(const Cell& args) {
  std::vector<Mat> a = elements_of(args);
  if (a.size() < 2 || !is_text(a[1])) rt_error("Invalid call to saveas");
  const gobj& o = object(double(a[0].r), "saveas");
  const gobj* fig = &o;
  while (fig->type != "figure") fig = &object(fig->parent, "saveas");
  std::string file = text_of(a[1]);
  std::string format = a.size() > 2 ? lower(text_of(a[2])) : format_of_name(file);
  if (format.empty()) format = "pdf";
  if (format == "jpg") format = "jpeg";
  if (format_of_name(file).empty()) file += "." + std::string(format == "jpeg" ? "jpg" : format);
  render(*fig, format, file, 0, "saveas");
}
