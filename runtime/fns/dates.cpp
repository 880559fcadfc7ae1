// Dates: datenum, datevec, datestr, weekday, now and date, on M's serial day numbers (day 1 is 1-Jan-0000).
#include <strings.h>

#include <cctype>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <ctime>
#include <string>

#include "fns/util.h"

namespace zl {

namespace {

// The serial day of a date; months past 12 or below 1 move into the next or
// an earlier year, as M counts them.
double day_number(double y, double mo, double d, double h, double mi, double s) {
  static const double month_start[] = {306, 337, 0, 31, 61, 92, 122, 153, 184, 214, 245, 275};
  y += std::ceil((mo - 14) / 12);
  int m = int(std::fmod(std::fmod(mo - 1, 12) + 12, 12));
  double day = d + month_start[m] + 60 + 365 * y + std::floor(y / 4) - std::floor(y / 100) + std::floor(y / 400);
  return day + (h + (mi + s / 60) / 60) / 24;
}

// The date vector [y mo d h mi s] of a serial day number, the seconds
// rounded to the precision that a day number holds.
std::vector<double> date_vector(double n) {
  double z = std::floor(n) - 60;
  double a = std::floor((z - 0.25) / 36524.25);
  double b = z - 0.25 + a - std::floor(a / 4);
  double y = std::floor(b / 365.25);
  double c = std::trunc(b - std::floor(365.25 * y)) + 1;
  double m = std::trunc((5 * c + 456) / 153);
  double d = c - std::trunc((153 * m - 457) / 5);
  if (m > 12) ++y, m -= 12;
  double tmps = std::fabs(2.220446049250313e-16 * 86400 * n);
  if (tmps == 0) tmps = 1;
  double srnd = std::pow(2.0, std::floor(-std::log2(tmps)));
  double s = std::round(86400 * (n - std::floor(n)) * srnd) / srnd;
  double h = std::floor(s / 3600);
  s -= 3600 * h;
  double mi = std::floor(s / 60);
  return {y, m, d, h, mi, s - 60 * mi};
}

const char* const month_names[] = {"January", "February", "March",     "April",   "May",      "June",
                                   "July",    "August",   "September", "October", "November", "December"};
const char* const day_names[] = {"Sunday", "Monday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"};

int weekday_of(double n) { return int(std::fmod(std::fmod(std::floor(n) + 5, 7) + 7, 7)) + 1; }

// The formats that datestr knows by number (0 to 31).
const char* const numbered_formats[] = {
    "dd-mmm-yyyy HH:MM:SS", "dd-mmm-yyyy", "mm/dd/yy", "mmm", "m", "mm", "mm/dd", "dd", "ddd", "d",
    "yyyy", "yy", "mmmyy", "HH:MM:SS", "HH:MM:SS PM", "HH:MM", "HH:MM PM", "QQ-YY", "QQ", "dd/mm",
    "dd/mm/yy", "mmm.dd,yyyy HH:MM:SS", "mmm.dd,yyyy", "mm/dd/yyyy", "dd/mm/yyyy", "yy/mm/dd",
    "yyyy/mm/dd", "QQ-YYYY", "mmmyyyy", "yyyy-mm-dd", "yyyymmddTHHMMSS", "yyyy-mm-dd HH:MM:SS"};

void replace_all(std::string& s, const std::string& from, const std::string& to) {
  for (std::size_t k = s.find(from); k != std::string::npos; k = s.find(from, k + to.size()))
    s.replace(k, from.size(), to);
}

// Each run of the letter (either case) of length n, not after a %, becomes to.
void replace_letters(std::string& s, char letter, std::size_t n, const std::string& to) {
  for (std::size_t k = 0; k + n <= s.size(); ++k) {
    bool run = k == 0 || s[k - 1] != '%';
    for (std::size_t j = 0; j < n && run; ++j) run = std::tolower(static_cast<unsigned char>(s[k + j])) == letter;
    if (!run) continue;
    s.replace(k, n, to);
    k += to.size() - 1;
  }
}

// One date in a datestr format: its words become strftime's conversions in
// the order M replaces them (HH is 12-hour when AM or PM follows).
std::string date_text(std::vector<double> v, std::string f) {
  int wday = weekday_of(day_number(v[0], v[1], v[2], 0, 0, 0));
  std::string orig = f;
  replace_all(f, "AM", "%p");
  replace_all(f, "PM", "%p");
  if (f == orig) {
    replace_all(f, "HH", "%H");
  } else {
    int hr = int(std::fmod(v[3], 12));
    char buf[8];
    std::snprintf(buf, sizeof buf, "%2d", hr == 0 ? 12 : hr);
    replace_all(f, "HH", buf);
  }
  replace_letters(f, 'y', 4, "%Y");
  replace_letters(f, 'y', 2, "%y");
  replace_letters(f, 'd', 4, "%A");
  replace_letters(f, 'd', 3, "%a");
  replace_letters(f, 'd', 2, "%d");
  replace_letters(f, 'd', 1, std::string(1, day_names[wday - 1][0]));
  replace_all(f, "mmmm", "%B");
  replace_all(f, "mmm", "%b");
  replace_all(f, "mm", "%m");
  for (std::size_t k = 0; k < f.size(); ++k)
    if (f[k] == 'm' && (k == 0 || f[k - 1] != '%')) f[k] = month_names[int(v[1]) - 1][0];
  replace_all(f, "MM", "%M");
  replace_letters(f, 's', 2, "%S");
  char ms[8];
  std::snprintf(ms, sizeof ms, "%03d", int(std::round(1000 * (v[5] - std::trunc(v[5])))));
  replace_all(f, "FFF", ms);
  replace_all(f, "QQ", "Q" + std::to_string(int(std::trunc((v[1] + 2) / 3))));
  std::tm t{};
  t.tm_year = int(v[0]) - 1900;
  t.tm_mon = int(v[1]) - 1;
  t.tm_mday = int(v[2]);
  t.tm_hour = int(v[3]);
  t.tm_min = int(v[4]);
  t.tm_sec = int(std::trunc(v[5]));
  t.tm_wday = wday - 1;
  char out[256];
  std::size_t n = std::strftime(out, sizeof out, f.c_str(), &t);
  return std::string(out, n);
}

// A date written in a format of yyyy, yy, mm, mmm, dd, HH, MM, SS and PM;
// false when the text does not follow it.
bool parse_date(const std::string& text, const std::string& f, std::vector<double>& v) {
  v = {0, 1, 1, 0, 0, 0};
  std::size_t t = 0;
  bool pm = false, am = false;
  auto digits = [&](std::size_t n, double& out) {
    std::size_t start = t;
    while (t < text.size() && t - start < n && std::isdigit(static_cast<unsigned char>(text[t]))) ++t;
    if (t == start) return false;
    out = std::stod(text.substr(start, t - start));
    return true;
  };
  for (std::size_t k = 0; k < f.size();) {
    auto at = [&](const char* w) { return f.compare(k, std::strlen(w), w) == 0; };
    bool ok = true;
    if (at("yyyy")) ok = digits(4, v[0]), k += 4;
    else if (at("yy")) ok = digits(2, v[0]), v[0] += 2000, k += 2;
    else if (at("mmm")) {
      ok = false;
      for (int m = 0; m < 12 && !ok; ++m)
        if (strncasecmp(text.c_str() + t, month_names[m], 3) == 0) v[1] = m + 1, t += 3, ok = true;
      k += 3;
    } else if (at("mm")) ok = digits(2, v[1]), k += 2;
    else if (at("dd")) ok = digits(2, v[2]), k += 2;
    else if (at("HH")) ok = digits(2, v[3]), k += 2;
    else if (at("MM")) ok = digits(2, v[4]), k += 2;
    else if (at("SS")) ok = digits(2, v[5]), k += 2;
    else if (at("PM") || at("AM")) {
      ok = t + 2 <= text.size();
      if (ok) pm = toupper(text[t]) == 'P', am = !pm, t += 2;
      k += 2;
    } else {
      ok = t < text.size() && text[t] == f[k];
      ++t, ++k;
    }
    if (!ok) return false;
  }
  if (pm && v[3] < 12) v[3] += 12;
  if (am && v[3] == 12) v[3] = 0;
  return t == text.size();
}

// The date vector of a text: in the format given, or in the first of M's
// usual formats that it follows.
std::vector<double> text_date(const std::string& text, const std::string& format, const char* who) {
  static const char* const usual[] = {"dd-mmm-yyyy HH:MM:SS", "dd-mmm-yyyy", "yyyy-mm-dd HH:MM:SS", "yyyy-mm-dd",
                                      "yyyy/mm/dd HH:MM:SS", "yyyy/mm/dd", "mm/dd/yyyy", "mm/dd/yy",
                                      "HH:MM:SS", "HH:MM:SS PM", "HH:MM", "HH:MM PM", "mmm.dd,yyyy HH:MM:SS",
                                      "mmm.dd,yyyy", "mmmyyyy", "yyyymmddTHHMMSS"};
  std::vector<double> v;
  if (!format.empty()) {
    if (parse_date(text, format, v)) return v;
  } else {
    for (const char* f : usual)
      if (parse_date(text, f, v)) {
        // A time alone is on the first day of this year, as M reads it.
        if (std::string(f).compare(0, 2, "HH") == 0) {
          std::time_t now = std::time(nullptr);
          std::tm lt{};
          localtime_r(&now, &lt);
          v[0] = lt.tm_year + 1900;
        }
        return v;
      }
  }
  rt_error(std::string(who) + ": none of the standard formats match the DATE string");
}

// Each row of a text, or the rows of a matrix of date vectors (3 or 6
// columns) or of day numbers.
std::vector<std::vector<double>> date_rows(const Mat& x, const std::string& format, const char* who) {
  std::vector<std::vector<double>> rows;
  if (x.isstr()) {
    for (int i = 0; i < x.rows(); ++i) {
      std::string t;
      for (int j = 0; j < x.cols(); ++j) t += char(int(x.re()[std::size_t(j) * x.rows() + i]));
      while (!t.empty() && t.back() == ' ') t.pop_back();
      rows.push_back(text_date(t, format, who));
    }
  } else if (x.cols() == 6 || x.cols() == 3) {
    for (int i = 0; i < x.rows(); ++i) {
      std::vector<double> v(6, 0.0);
      for (int j = 0; j < x.cols(); ++j) v[std::size_t(j)] = x.re()[std::size_t(j) * x.rows() + i];
      rows.push_back(v);
    }
  } else {
    for (std::size_t k = 0; k < x.numel(); ++k) rows.push_back(date_vector(x.re()[k]));
  }
  return rows;
}

double today_number() {
  Mat c = clock_();
  return day_number(c.re()[0], c.re()[1], c.re()[2], c.re()[3], c.re()[4], c.re()[5]);
}

}  // namespace

}  // namespace zl

// datenum(v) of date vectors (rows of 3 or 6), datenum(text, format),
// datenum(y, mo, d, h, mi, s) element by element; a plain number is a day number already.
Mat datenum(const Mat& x) {
  if (!x.isstr() && x.cols() != 3 && x.cols() != 6)
    zl::rt_error("datenum: expected date vector containing [YEAR, MONTH, DAY, HOUR, MINUTE, SECOND]");
  std::vector<double> n;
  for (const auto& v : zl::date_rows(x, "", "datenum")) n.push_back(zl::day_number(v[0], v[1], v[2], v[3], v[4], v[5]));
  return zl::col_of(n);
}
Mat datenum(const Mat& x, const Mat& format) {
  if (!x.isstr()) return datenum(x, format, Mat(1.0));
  std::vector<double> n;
  for (const auto& v : zl::date_rows(x, zl::text_of(format), "datenum"))
    n.push_back(zl::day_number(v[0], v[1], v[2], v[3], v[4], v[5]));
  return zl::col_of(n);
}
Mat datenum(const Mat& y, const Mat& mo, const Mat& d) { return datenum(y, mo, d, 0.0, 0.0, 0.0); }
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h) { return datenum(y, mo, d, h, 0.0, 0.0); }
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h, const Mat& mi) {
  return datenum(y, mo, d, h, mi, 0.0);
}
Mat datenum(const Mat& y, const Mat& mo, const Mat& d, const Mat& h, const Mat& mi, const Mat& s) {
  const Mat* args[] = {&y, &mo, &d, &h, &mi, &s};
  const Mat* shape = &y;
  for (const Mat* a : args)
    if (a->numel() > shape->numel()) shape = a;
  Mat r = zl::real_mat(shape->rows(), shape->cols());
  for (std::size_t k = 0; k < r.numel(); ++k) {
    double v[6];
    for (int j = 0; j < 6; ++j) {
      const Mat& a = *args[j];
      if (a.numel() != 1 && a.numel() != r.numel()) zl::rt_error("datenum: all inputs must be the same size");
      v[j] = a.re()[a.numel() == 1 ? 0 : k];
    }
    r.re_w()[k] = m_type(zl::day_number(v[0], v[1], v[2], v[3], v[4], v[5]));
  }
  return r;
}

Mat datevec(const Mat& x) { return datevec(x, TM("")); }
Mat datevec(const Mat& x, const Mat& format) {
  auto rows = zl::date_rows(x, zl::text_of(format), "datevec");
  Mat r = zl::real_mat(int(rows.size()), 6);
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < 6; ++j) r.re_w()[j * rows.size() + i] = m_type(rows[i][j]);
  return r;
}
void zl::date_columns(const Mat& v, Mat* const* outs, int n) {
  for (int j = 0; j < n && j < 6; ++j) *outs[j] = v(c_p, double(j + 1));
}

// datestr(d, f): f a format text or number; without one, times of day only
// when some date has one. Seconds of .9995 and more count as the next second.
Mat datestr(const Mat& x) { return datestr(x, Mat(zl::nop_t())); }
Mat datestr(const Mat& x, const Mat& format) {
  auto rows = zl::date_rows(x, "", "datestr");
  bool any_time = false;
  for (auto& v : rows) {
    if (v[5] - std::trunc(v[5]) >= 0.9995) v = zl::date_vector(zl::day_number(v[0], v[1], v[2], v[3], v[4], std::trunc(v[5]) + 1));
    any_time = any_time || v[3] != 0 || v[4] != 0 || v[5] != 0;
  }
  std::string f;
  if (format.isstr()) {
    f = zl::text_of(format);
  } else {
    int k = format.isempty() ? (any_time ? 0 : 1) : int(zl::scalar_of(format, "datestr"));
    if (k < 0 || k > 31) zl::rt_error("datestr: invalid standard date format");
    f = zl::numbered_formats[k];
  }
  std::vector<Mat> lines;
  for (const auto& v : rows) lines.push_back(TM(zl::date_text(v, f)));
  return lines.size() == 1 ? lines[0] : char_(zl::cell_of(1, int(lines.size()), lines));
}

Mat weekday(const Mat& d) {
  Mat n, s;
  weekday(d, i_o, n, s);
  return n;
}
Mat weekday(const Mat& d, const Mat& form) {
  Mat n, s;
  weekday(d, form, i_o, n, s);
  return n;
}
void weekday(const Mat& d, i_o_t, Mat& n, Mat& name) { weekday(d, TM("short"), i_o, n, name); }
// [n, name] = weekday(d, "long"): 1 for Sunday; the name in three letters or whole.
void weekday(const Mat& d, const Mat& form, i_o_t, Mat& n, Mat& name) {
  Mat days = d.isstr() ? datenum(d) : d;
  n = zl::real_mat(days.rows(), days.cols());
  std::vector<Mat> names;
  bool long_names = zl::text_of(form) == "long";
  for (std::size_t k = 0; k < days.numel(); ++k) {
    int w = zl::weekday_of(days.re()[k]);
    n.re_w()[k] = m_type(w);
    std::string full = zl::day_names[w - 1];
    names.push_back(TM(long_names ? full : full.substr(0, 3)));
  }
  name = names.size() == 1 ? names[0] : char_(zl::cell_of(1, int(names.size()), names));
}

Mat now() { return Mat(zl::today_number()); }

// Today as dd-mmm-yyyy.
Mat date() { return TM(zl::date_text(zl::date_vector(std::floor(zl::today_number())), "dd-mmm-yyyy")); }
