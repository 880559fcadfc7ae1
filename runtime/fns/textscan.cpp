// textscan: the fields of a text or a file, column by column, with the options Delimiter, HeaderLines, EmptyValue and MultipleDelimsAsOne.
// EndOfLine, Whitespace and ReturnOnError are taken and change nothing here.
#include <cmath>
#include <cstring>

#include "fns/scan.h"
#include "fns/streams.h"
#include "fns/util.h"

namespace zl {

namespace {

// A conversion of the format: its type (s, q, c, or a number type) and
// whether it is read without being kept (%*s).
struct column_t {
  char type;
  bool discard;
};

std::vector<column_t> columns_of(const std::string& f) {
  std::vector<column_t> cols;
  for (std::size_t k = 0; k < f.size(); ++k) {
    if (f[k] != '%') continue;
    column_t c{0, false};
    if (++k < f.size() && f[k] == '*') c.discard = true, ++k;
    while (k < f.size() && (std::isdigit(static_cast<unsigned char>(f[k])) || f[k] == '.')) ++k;
    if (k >= f.size() || !std::strchr("dufnsqc", f[k])) rt_error("textscan: '" + f + "' is not a valid format specifier");
    c.type = f[k];
    // %d8, %u16, %f32 ...: the size of the integer or float changes nothing here
    while (k + 1 < f.size() && std::isdigit(static_cast<unsigned char>(f[k + 1]))) ++k;
    cols.push_back(c);
  }
  if (cols.empty()) rt_error("textscan: no valid format conversion specifiers");
  return cols;
}

struct scan_options_t {
  std::string delimiters;  // empty: fields part at blanks
  int header_lines = 0;
  double empty_value = NAN;
  bool merge_delimiters = false;
};

scan_options_t options_of(const std::vector<Mat>& args) {
  scan_options_t o;
  for (std::size_t k = 0; k + 1 < args.size(); k += 2) {
    std::string name = text_of(args[k]);
    for (char& ch : name) ch = char(std::tolower(static_cast<unsigned char>(ch)));
    const Mat& v = args[k + 1];
    if (name == "delimiter") {
      for (char ch : text_of(v)) o.delimiters += ch;
      std::string esc;  // \t and \n written in single quotes
      for (std::size_t i = 0; i < o.delimiters.size(); ++i)
        esc += o.delimiters[i] == '\\' && i + 1 < o.delimiters.size() && o.delimiters[i + 1] == 't' ? (++i, '\t')
                                                                                                  : o.delimiters[i];
      o.delimiters = esc;
    } else if (name == "headerlines") {
      o.header_lines = int(scalar_of(v, "textscan"));
    } else if (name == "emptyvalue") {
      o.empty_value = scalar_of(v, "textscan");
    } else if (name == "multipledelimsasone") {
      o.merge_delimiters = istrue(v);
    } else if ((name == "collectoutput" && istrue(v)) || name == "commentstyle") {
      // They would change what is read: stop rather than read otherwise than M.
      rt_error("textscan: the option " + text_of(args[k]) + " is not supported");
    } else if (name != "endofline" && name != "whitespace" && name != "returnonerror" &&
               name != "collectoutput") {
      rt_error("textscan: unrecognized option '" + text_of(args[k]) + "'");
    }
  }
  return o;
}

std::string trimmed(const std::string& s) {
  std::size_t a = s.find_first_not_of(" \t\b\r"), b = s.find_last_not_of(" \t\b\r");
  return a == std::string::npos ? "" : s.substr(a, b - a + 1);
}

// The fields of the text after the header lines: each line parts at the
// delimiters (an empty field between two of them) or at runs of blanks.
std::vector<std::string> fields_of(const std::string& text, const scan_options_t& o) {
  std::vector<std::string> fields;
  std::size_t pos = 0;
  for (int h = 0; h < o.header_lines && pos < text.size(); ++h) {
    std::size_t nl = text.find('\n', pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
  }
  while (pos < text.size()) {
    std::size_t nl = text.find('\n', pos);
    std::string line = text.substr(pos, nl == std::string::npos ? std::string::npos : nl - pos);
    pos = nl == std::string::npos ? text.size() : nl + 1;
    if (trimmed(line).empty()) continue;
    if (o.delimiters.empty()) {
      for (std::size_t k = line.find_first_not_of(" \t\b\r"); k != std::string::npos;) {
        std::size_t end = line.find_first_of(" \t\b\r", k);
        fields.push_back(line.substr(k, end == std::string::npos ? std::string::npos : end - k));
        k = end == std::string::npos ? end : line.find_first_not_of(" \t\b\r", end);
      }
      continue;
    }
    for (std::size_t k = 0;;) {
      std::size_t end = line.find_first_of(o.delimiters, k);
      std::string f = trimmed(line.substr(k, end == std::string::npos ? std::string::npos : end - k));
      if (!(o.merge_delimiters && f.empty())) fields.push_back(f);
      if (end == std::string::npos) break;
      k = end + 1;
    }
  }
  return fields;
}

Cell scan_columns(const std::string& text, const Mat& fmt, std::size_t repeat, const std::vector<Mat>& args) {
  std::vector<column_t> cols = columns_of(text_of(fmt));
  scan_options_t o = options_of(args);
  std::vector<std::string> fields = fields_of(text, o);
  std::size_t n = cols.size(), rows = (fields.size() + n - 1) / n;
  if (repeat < rows) rows = repeat;
  std::vector<Mat> out;
  for (std::size_t c = 0; c < n; ++c) {
    if (cols[c].discard) continue;
    // A row cut short leaves its missing fields out of their columns.
    std::size_t count = 0;
    while (count < rows && count * n + c < fields.size()) ++count;
    if (cols[c].type == 's' || cols[c].type == 'q' || cols[c].type == 'c') {
      std::vector<Mat> words;
      for (std::size_t r = 0; r < count; ++r) {
        std::string w = fields[r * n + c];
        if (cols[c].type == 'q' && w.size() >= 2 && w.front() == '"' && w.back() == '"') w = w.substr(1, w.size() - 2);
        words.push_back(TM(w));
      }
      out.push_back(Mat(cell_of(int(words.size()), 1, words)));
    } else {
      std::vector<double> values;
      for (std::size_t r = 0; r < count; ++r) {
        const std::string& f = fields[r * n + c];
        std::size_t p = 0;
        double v;
        values.push_back(scan_number(f, p, v) && p == f.size() ? v : o.empty_value);
      }
      out.push_back(col_of(values));
    }
  }
  return cell_of(1, int(out.size()), out);
}

// textscan(source, fmt, n, options...): a leading number among the options
// is the count of rows to read.
Cell textscan_of(const std::string& text, const Mat& fmt, const std::vector<Mat>& rest) {
  std::vector<Mat> args = rest;
  std::size_t repeat = std::size_t(-1);
  if (!args.empty() && !args[0].isstr()) {
    double r = scalar_of(args[0], "textscan");
    if (!std::isinf(r) && r >= 0) repeat = std::size_t(r);
    args.erase(args.begin());
  }
  return scan_columns(text, fmt, repeat, args);
}

std::string source_text(const Mat& source) {
  if (source.isstr()) return text_of(source);
  return read_rest(stream_of(source, "textscan"));
}

}  // namespace

}  // namespace zl

Cell textscan(const Mat& source) { return textscan(source, TM("%f")); }
Cell textscan(const Mat& source, const Mat& fmt) { return zl::textscan_of(zl::source_text(source), fmt, {}); }
Cell textscan(const Mat& source, const Mat& fmt, const Cell& options) {
  return zl::textscan_of(zl::source_text(source), fmt, zl::elements_of(options));
}
