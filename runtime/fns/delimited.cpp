// Numbers in delimited text files: dlmread, dlmwrite, csvread, csvwrite and importdata.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <sstream>

#include "display/display.h"
#include "fns/scan.h"
#include "fns/util.h"

namespace zl {

namespace {

// The separator of a file without one given: the first comma, colon or
// semicolon, or blanks (any run of spaces and tabs) when a blank comes first.
std::string inferred_separator(const std::string& line, bool& blanks) {
  std::size_t start = line.find_first_not_of(" \t");
  std::size_t n = start == std::string::npos ? std::string::npos : line.find_first_of(",:; \t", start);
  blanks = n == std::string::npos || line[n] == ' ' || line[n] == '\t';
  return blanks ? " \t" : std::string(1, line[n]);
}

// The fields of a line: cut at each separator character, or at runs of
// blanks (leading ones skipped) when the separator is blanks.
std::vector<std::string> fields_of(const std::string& line, const std::string& sep, bool blanks) {
  std::vector<std::string> fields;
  std::size_t pos = blanks ? line.find_first_not_of(" \t") : 0;
  if (pos == std::string::npos) return fields;
  for (;;) {
    std::size_t end = line.find_first_of(sep, pos);
    fields.push_back(line.substr(pos, end == std::string::npos ? std::string::npos : end - pos));
    if (end == std::string::npos) break;
    pos = blanks ? line.find_first_not_of(" \t", end) : end + 1;
    if (pos == std::string::npos) break;
  }
  return fields;
}

// A field's number; a field that holds none gives empty_value.
double field_value(const std::string& field, double empty_value) {
  std::size_t pos = field.find_first_not_of(" \t");
  double v;
  if (pos == std::string::npos || !scan_number(field, pos, v)) return empty_value;
  return v;
}

// The numbers of a delimited file from row r0 and column c0 (counted from 0)
// to r1 and c1; short rows are filled with empty_value.
Mat read_delimited(const std::string& file, std::string sep, double r0, double c0, double r1, double c1,
                   double empty_value, const char* who) {
  std::ifstream in(file);
  if (!in) rt_error(std::string(who) + ": unable to open file '" + file + "'");
  bool blanks = false, inferred = sep.empty();
  if (!sep.empty() && sep.find_first_of(" \t") != std::string::npos) blanks = true, sep = " \t";
  std::vector<std::vector<double>> rows;
  std::size_t width = 0;
  std::string line;
  for (int row = 0; std::getline(in, line); ++row) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if ((inferred || blanks) && line.find_first_not_of(" \t") == std::string::npos) {
      --row;
      continue;
    }
    if (inferred) {
      sep = inferred_separator(line, blanks);
      inferred = false;
    }
    if (row < r0 || row > r1) continue;
    std::vector<double> values;
    std::vector<std::string> fields = fields_of(line, sep, blanks);
    for (std::size_t c = std::size_t(c0); c < fields.size() && double(c) <= c1; ++c)
      values.push_back(field_value(fields[c], empty_value));
    width = std::max(width, values.size());
    rows.push_back(values);
  }
  Mat x = filled_with(int(rows.size()), int(width), m_type(empty_value));
  for (std::size_t i = 0; i < rows.size(); ++i)
    for (std::size_t j = 0; j < rows[i].size(); ++j) x.re_w()[j * rows.size() + i] = m_type(rows[i][j]);
  return x;
}

// A separator argument with its escapes (\t) worked out.
std::string separator_of(const Mat& s) {
  std::string t = text_of(s), r;
  for (std::size_t k = 0; k < t.size(); ++k) {
    if (t[k] == '\\' && k + 1 < t.size()) {
      char e = t[++k];
      r += e == 't' ? '\t' : e == 'n' ? '\n' : e;
    } else {
      r += t[k];
    }
  }
  return r;
}

// dlmwrite's options after the matrix: a separator, then "delimiter" d,
// "precision" p (digits or a format), "newline" n and "-append".
struct write_options_t {
  std::string sep = ",", format = "%.16g", newline = "\n";
  bool append = false;
};

write_options_t write_options(const std::vector<Mat>& args) {
  write_options_t o;
  for (std::size_t k = 0; k < args.size(); ++k) {
    std::string a = args[k].isstr() ? text_of(args[k]) : "";
    if (a == "-append" || a == "append") {
      o.append = true;
    } else if ((a == "delimiter" || a == "precision" || a == "newline") && k + 1 < args.size()) {
      const Mat& v = args[++k];
      if (a == "delimiter") o.sep = separator_of(v);
      else if (a == "newline") o.newline = text_of(v) == "pc" ? "\r\n" : text_of(v) == "unix" ? "\n" : separator_of(v);
      else o.format = v.isstr() ? text_of(v) : "%." + std::to_string(int(scalar_of(v, "dlmwrite"))) + "g";
    } else if (k == 0 && args[k].isstr()) {
      o.sep = separator_of(args[k]);
    } else {
      rt_error("dlmwrite: unknown option '" + a + "'");
    }
  }
  return o;
}

void write_delimited(const Mat& file, const Mat& x, const std::vector<Mat>& args) {
  write_options_t o = write_options(args);
  std::string name = text_of(file);
  std::FILE* f = std::fopen(name.c_str(), o.append ? "a" : "w");
  if (!f) rt_error("dlmwrite: could not open '" + name + "'");
  for (int i = 0; i < x.rows(); ++i) {
    for (int j = 0; j < x.cols(); ++j) {
      if (j > 0) std::fputs(o.sep.c_str(), f);
      std::fprintf(f, o.format.c_str(), double(x.re()[std::size_t(j) * x.rows() + i]));
    }
    std::fputs(o.newline.c_str(), f);
  }
  std::fclose(f);
}

}  // namespace

}  // namespace zl

// dlmread(file, sep, r0, c0) and dlmread(file, sep, [r0 c0 r1 c1]): rows and
// columns counted from 0; the separator "" or missing is found in the file.
Mat dlmread(const Mat& file) { return dlmread(file, TM("")); }
Mat dlmread(const Mat& file, const Mat& sep) { return dlmread(file, sep, 0.0, 0.0); }
Mat dlmread(const Mat& file, const Mat& sep, const Mat& range) {
  std::vector<double> r = zl::values_of(range);
  if (r.size() != 4) zl::rt_error("dlmread: RANGE must be a 4-element vector or a spreadsheet range");
  return zl::read_delimited(zl::text_of(file), zl::separator_of(sep), r[0], r[1], r[2], r[3], 0, "dlmread");
}
Mat dlmread(const Mat& file, const Mat& sep, const Mat& r0, const Mat& c0) {
  return zl::read_delimited(zl::text_of(file), zl::separator_of(sep), zl::scalar_of(r0, "dlmread"),
                            zl::scalar_of(c0, "dlmread"), INFINITY, INFINITY, 0, "dlmread");
}

Mat csvread(const Mat& file) { return dlmread(file, TM(",")); }
Mat csvread(const Mat& file, const Mat& r0, const Mat& c0) { return dlmread(file, TM(","), r0, c0); }

void dlmwrite(const Mat& file, const Mat& x) { zl::write_delimited(file, x, {}); }
void dlmwrite(const Mat& file, const Mat& x, const Cell& options) {
  zl::write_delimited(file, x, zl::elements_of(options));
}

void csvwrite(const Mat& file, const Mat& x) { dlmwrite(file, x); }

// importdata of a file of numbers: its matrix, separators found as dlmread
// finds them; a missing number is M's NA.
Mat importdata(const Mat& file) {
  return zl::read_delimited(zl::text_of(file), "", 0, 0, INFINITY, INFINITY, zl::na_value(), "importdata");
}
