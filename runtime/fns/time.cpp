// Time: tic and toc, clock, etime and cputime.
#include <chrono>
#include <cmath>
#include <cstdio>
#include <ctime>

#include "fns/util.h"

namespace zl {

static double now_microseconds() {
  using namespace std::chrono;
  return double(duration_cast<microseconds>(system_clock::now().time_since_epoch()).count());
}

static double& last_tic() {
  static double t = -1;
  return t;
}

// Seconds since the epoch of a clock vector [year month day hour minute seconds].
static double seconds_of(const Mat& c) {
  if (c.numel() != 6) rt_error("etime: T1 and T0 must be 6-element date vectors");
  std::tm t{};
  t.tm_year = int(c.re()[0]) - 1900;
  t.tm_mon = int(c.re()[1]) - 1;
  t.tm_mday = int(c.re()[2]);
  t.tm_hour = int(c.re()[3]);
  t.tm_min = int(c.re()[4]);
  t.tm_isdst = -1;
  double whole = std::floor(double(c.re()[5]));
  t.tm_sec = int(whole);
  return double(std::mktime(&t)) + (c.re()[5] - whole);
}

}  // namespace zl

// The timer id is the start time in microseconds, as M gives it.
Mat tic() {
  zl::last_tic() = zl::now_microseconds();
  return Mat(zl::last_tic());
}

Mat toc() {
  if (zl::last_tic() < 0) zl::rt_error("toc: function called before timer initialization with tic()");
  return Mat((zl::now_microseconds() - zl::last_tic()) / 1e6);
}
Mat toc(const Mat& id) { return Mat((zl::now_microseconds() - zl::scalar_of(id, "toc")) / 1e6); }

// A toc that nobody takes shows the time since tic (or since the tic whose
// id it is given), as M prints it.
void toc_show() {
  char text[64];
  std::snprintf(text, sizeof text, "Elapsed time is %g seconds.\n", double(toc().re()[0]));
  zl_stdout() << text;
}
void toc_show(const Mat& id) {
  char text[64];
  std::snprintf(text, sizeof text, "Elapsed time is %g seconds.\n", double(toc(id).re()[0]));
  zl_stdout() << text;
}

Mat clock_() {
  double us = zl::now_microseconds();
  std::time_t secs = std::time_t(us / 1e6);
  std::tm t{};
  localtime_r(&secs, &t);
  double frac = (us - double(secs) * 1e6) / 1e6;
  return zl::row_of({double(t.tm_year + 1900), double(t.tm_mon + 1), double(t.tm_mday), double(t.tm_hour),
                     double(t.tm_min), double(t.tm_sec) + frac});
}

Mat etime(const Mat& t1, const Mat& t0) { return Mat(zl::seconds_of(t1) - zl::seconds_of(t0)); }

Mat cputime() {
  std::timespec ts{};
  clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
  return Mat(double(ts.tv_sec) + double(ts.tv_nsec) / 1e9);
}
