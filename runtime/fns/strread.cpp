// strread and textread: M's legacy readers that part a text (or a file) into
// words and hand out the words column by column, as its strread.m does: the
// same rules for blanks against delimiters, the same padding and the same
// int32 columns for %d and %u.
#include <algorithm>
#include <cmath>
#include <fstream>
#include <iterator>
#include <sstream>

#include "display/display.h"
#include "fns/util.h"

namespace zl {

namespace {

// Settings parsed by options_of; read_words later adjusts delimiters and white against each other
// and against the format.
struct read_options_t {
  std::string delimiters;
  // The characters taken as blanks; how they relate to the delimiters depends on whether the
  // format has %s.
  std::string white = " \b\r\n\t";
  std::string eol;
  // The value given to an empty numeric word.
  double empty_value = NAN;
  // When true, the empty words between adjacent delimiters are dropped.
  bool merge = false;
  // Word prefixes that make a word count as empty.
  std::vector<std::string> as_empty;
};

bool has(const std::string& set, char c) { return set.find(c) != std::string::npos; }

// M's unique of a char row: its characters sorted, each once.
std::string char_set(std::string s) {
  std::sort(s.begin(), s.end());
  s.erase(std::unique(s.begin(), s.end()), s.end());
  return s;
}

std::string without(const std::string& s, const std::string& drop) {
  std::string r;
  for (char c : s)
    if (!has(drop, c)) r += c;
  return r;
}

// Replaces occurrences from left to right, resuming after the inserted text so it is not scanned
// again: replaced("%d%f", "%", " %") gives " %d %f".
std::string replaced(std::string s, const std::string& from, const std::string& to) {
  for (std::size_t p = 0; (p = s.find(from, p)) != std::string::npos; p += to.size()) s.replace(p, from.size(), to);
  return s;
}

// The options after the format: a leading number is the count of lines (of
// format words) to read.
read_options_t options_of(std::vector<Mat> args, double& repeat) {
  // args is a copy, so removing the count does not touch the caller's list.
  read_options_t o;
  if (!args.empty() && istrue(isnumeric(args[0]))) {
    double r = scalar_of(args[0], "strread");
    // A negative count is ignored but still removed.
    if (r >= 0) repeat = r;
    args.erase(args.begin());
  }
  // The rest are name/value pairs; names match in any case, and a name without a value is an
  // error.
  for (std::size_t k = 0; k < args.size(); k += 2) {
    std::string name = text_of(args[k]);
    std::string key = lower_text(name);
    if (k + 1 >= args.size()) rt_error("strread: property '" + name + "' has no value");
    const Mat& v = args[k + 1];
    if (key == "delimiter") {
      o.delimiters = string_escapes(text_of(v));
    } else if (key == "whitespace") {
      o.white = string_escapes(text_of(v));
    } else if (key == "endofline") {
      o.eol = string_escapes(text_of(v));
    } else if (key == "emptyvalue") {
      o.empty_value = scalar_of(v, "strread");
    } else if (key == "multipledelimsasone") {
      o.merge = istrue(v);
    } else if (key == "treatasempty") {
      // Takes one string or a cell of strings; each becomes a prefix that read_words checks.
      if (v.isstr()) o.as_empty.push_back(text_of(v));
      else if (held_cell(v)) for (const Mat& e : elements_of(Cell(v))) o.as_empty.push_back(text_of(e));
      else rt_error("strread: 'treatasempty' value must be string or cellstr");
    } else if (key == "bufsize" || key == "expchars") {
      // These are accepted with a warning and have no effect.
      warning(CL(TM("strread: property '" + key + "' is not implemented")));
    } else if (key == "commentstyle") {
      rt_error("strread: the option CommentStyle is not supported");
    } else if (key != "returnonerror") {
      warning(CL(TM("strread: unknown property '%s'"), TM(name)));
    }
  }
  return o;
}

// Whether a format word is a conversion (%s, %*f, %5d, ...), and its kind.
bool is_conversion(const std::string& w) { return w.size() >= 2 && w[0] == '%'; }

// The format's words: each conversion on its own, literal text between them.
std::vector<std::string> format_words(const std::string& format, int nout) {
  // Surrounding blanks are trimmed only to test for a lone %f; the split below works on the
  // untrimmed format.
  std::string trimmed = format;
  trimmed.erase(0, trimmed.find_first_not_of(" \t\n\v\f\r"));
  trimmed.erase(trimmed.find_last_not_of(" \t\n\v\f\r") + 1);
  // A lone %f, in any case, stands for one %f per output, and at least one.
  if (lower_text(trimmed) == "%f") return std::vector<std::string>(std::size_t(std::max(nout, 1)), "%f");
  std::vector<std::string> words;
  // A space goes before each % and the text is split on spaces only, so '%d,%s' gives the words
  // '%d,' and '%s'; empty pieces are skipped.
  std::istringstream in(replaced(format, "%", " %"));
  for (std::string w; std::getline(in, w, ' ');) {
    if (w.empty()) continue;
    if (w[0] != '%' || w.size() < 2) {
      words.push_back(w);
      continue;
    }
    // k points at the conversion letter, past an optional *.
    std::size_t k = 1 + (w[1] == '*');
    if (k < w.size() && (std::isdigit(static_cast<unsigned char>(w[k])) || w[k] == '.'))
      rt_error("strread: field widths in the format ('" + w + "') are not supported");
    // Any c, q or [ in the word, or a digit right after the letter, is rejected.
    if (w.find_first_of("cq[") != std::string::npos || (k + 1 < w.size() && std::isdigit(static_cast<unsigned char>(w[k + 1]))))
      rt_error("strread: %q, %c, %[] or bit width format specifiers are not supported yet");
    if (k >= w.size() || !has("nfdus", w[k]))
      rt_error("strread: unknown format specifier #" + std::to_string(words.size() + 1) + " ('" + w + "')");
    // The conversion keeps '%', the optional '*' and the letter, and any text after it becomes its
    // own literal word, so '%d,' gives '%d' and ','.
    words.push_back(w.substr(0, k + 1));
    if (k + 1 < w.size()) words.push_back(w.substr(k + 1));
  }
  return words;
}

// Runs of blanks become one space, and a space beside a delimiter goes into
// the delimiter.
std::string squeeze_blanks(const std::string& str, const read_options_t& o, const std::string& delims) {
  // First pass: each run of white characters becomes one space, and a leading space is dropped.
  std::string s;
  for (std::size_t i = 0; i < str.size(); ++i) {
    if (!has(o.white, str[i])) {
      s += str[i];
      continue;
    }
    s += ' ';
    while (i + 1 < str.size() && has(o.white, str[i + 1])) ++i;
  }
  if (!s.empty() && s[0] == ' ') s.erase(0, 1);
  // Second pass, over the delimiters other than space: a delimiter with a space before it, after
  // it or both becomes delims[0] alone, so with delims ",;" both 'a , b' and 'a ; b' become 'a,b'.
  std::string dlm = without(delims, " ");
  if (!dlm.empty()) {
    std::string r;
    for (std::size_t i = 0; i < s.size();) {
      if (s[i] == ' ' && i + 1 < s.size() && has(dlm, s[i + 1])) {
        i += i + 2 < s.size() && s[i + 2] == ' ' ? 3 : 2;
        r += delims[0];
      } else if (has(dlm, s[i]) && i + 1 < s.size() && s[i + 1] == ' ') {
        i += 2;
        r += delims[0];
      } else {
        r += s[i++];
      }
    }
    s = r;
  }
  // Spaces on either side of the end-of-line text are removed.
  if (!o.eol.empty()) s = replaced(replaced(s, o.eol + " ", o.eol), " " + o.eol, o.eol);
  return s;
}

// The words between delimiters (M's ostrsplit): with merge, empty words go;
// without, a delimiter that ends the text ends the last word.
std::vector<std::string> split_words(const std::string& text, const std::string& delims, bool merge) {
  // Starts with one empty word and opens a new one at each delimiter: 'a,,b' gives 'a', '', 'b'.
  std::vector<std::string> out(1);
  for (char c : text) {
    if (has(delims, c)) out.emplace_back();
    else out.back() += c;
  }
  // With merge every empty word goes, so an empty text gives no words; without it only the empty
  // word after a final delimiter goes, and an empty text gives one empty word.
  if (merge) out.erase(std::remove(out.begin(), out.end(), std::string()), out.end());
  else if (!text.empty() && has(delims, text.back())) out.pop_back();
  return out;
}

std::string strtrim(const std::string& s) {
  // A text made only of these characters gives ''.
  const char* blanks = " \t\n\v\f\r";
  std::size_t a = s.find_first_not_of(blanks);
  if (a == std::string::npos) return "";
  return s.substr(a, s.find_last_not_of(blanks) - a + 1);
}

// An Nx1 cell of char rows, in word order.
Mat word_column(const std::vector<std::string>& words) {
  std::vector<Mat> v;
  for (const std::string& w : words) v.push_back(TM(w));
  return Mat(cell_of(int(v.size()), 1, v));
}

// Empty words take fill and the others are parsed by str2double; for integer conversions the whole
// column goes through int32.
Mat number_column(const std::vector<std::string>& words, bool integer, double fill) {
  std::vector<double> v;
  for (const std::string& w : words) {
    double x = fill;
    if (!w.empty()) x = double(str2double(TM(w)).re()[0]);
    v.push_back(x);
  }
  Mat c = col_of(v);
  return integer ? int32(c) : c;
}

void legacy_warning(const char* who) {
  warning(CL(TM("Octave:legacy-function"), TM(std::string(who) + " is obsolete; use textscan instead")));
}

std::vector<Mat> read_words(const Mat& str_arg, const Mat& fmt, const std::vector<Mat>& args, int nout) {
  // The obsolescence warning is given once per process.
  static bool warned = false;
  if (!warned) warned = true, legacy_warning("strread");
  // There is always at least one output slot; an empty STR returns them all as default Mats.
  std::vector<Mat> out(std::size_t(std::max(nout, 1)));
  if (str_arg.isempty()) return out;
  if (!str_arg.isstr() || !fmt.isstr()) rt_error("strread: STR and FORMAT arguments must be strings");
  // An empty format means %f.
  std::string str = text_of(str_arg), format = fmt.isempty() ? "%f" : string_escapes(text_of(fmt));
  std::vector<std::string> fmt_words = format_words(format, nout);
  int nfields = 0;
  // Counts only the conversions that produce output, leaving out the %* ones.
  for (const std::string& w : fmt_words) nfields += is_conversion(w) && w[1] != '*';
  if (!nfields) rt_error("strread.m: no valid format conversion specifiers found");
  // Unless the format is exactly '%f', whose words format_words already sized to nout, the outputs
  // must equal the counted conversions.
  if (std::max(nout, 1) != nfields && format != "%f")
    rt_error("strread: the number of output variables must match that specified by FORMAT");
  // -1 means no limit on the number of lines.
  double repeat = -1;
  read_options_t o = options_of(args, repeat);
  bool has_s = false;
  for (const std::string& w : fmt_words) has_s |= w == "%s" || w == "%*s";
  std::string delims = o.delimiters;
  // Without %s the white characters join the delimiters; with %s, white loses any character that
  // is also a delimiter.
  if (!o.white.empty()) {
    if (!has_s) delims = char_set(o.white + delims);
    else o.white = char_set(without(o.white, delims));
  }
  // With neither delimiters nor white, a space delimits.
  if (delims.empty()) delims = " ";
  if (!o.eol.empty()) {
    // CRLF text is turned into LF first; the end-of-line then becomes one more delimiter and stops
    // being white.
    if (o.eol == "\r\n") str = replaced(str, "\r\n", "\n"), o.eol = "\n";
    delims = char_set(delims + o.eol);
    o.white = replaced(o.white, o.eol, "");
  }
  // A literal format word that starts with a delimiter has been read as one.
  fmt_words.erase(std::remove_if(fmt_words.begin(), fmt_words.end(),
                                 [&](const std::string& w) { return !is_conversion(w) && has(delims, w[0]); }),
                  fmt_words.end());
  // Padding is used only when the text ends in a newline and there is more than one output; str is
  // not empty here because an empty STR returned above.
  bool pad_out = false;
  if (!o.white.empty()) {
    pad_out = str.back() == '\n' && nout > 1;
    str = squeeze_blanks(str, o, delims);
  }
  std::vector<std::string> words = split_words(str, delims, o.merge);
  // Words are trimmed only when white characters are in use.
  if (!o.white.empty())
    for (std::string& w : words) w = strtrim(w);
  // A word that begins with any treatasempty text is emptied, so it later takes empty_value or
  // stays ''.
  for (const std::string& e : o.as_empty)
    for (std::string& w : words)
      if (w.compare(0, e.size(), e) == 0) w.clear();
  // One word per remaining format word makes a line; conversions are never removed, so per_line is
  // never 0.
  const std::size_t per_line = fmt_words.size();
  // Rounded up: 7 words at 3 per line give 3 lines, capped by the repeat count when one was given.
  std::size_t lines = (words.size() + per_line - 1) / per_line;
  if (repeat >= 0 && double(lines) > repeat) lines = std::size_t(repeat);
  std::size_t k = 0;
  for (std::size_t m = 0; m < per_line; ++m) {
    std::vector<std::string> data;
    // Column m takes words m, m+per_line and so on; with a repeat count only the first
    // per_line*repeat words are used.
    for (std::size_t i = m; i < words.size() && (repeat < 0 || i < per_line * std::size_t(repeat)); i += per_line)
      data.push_back(words[i]);
    const std::string& w = fmt_words[m];
    // Skipped conversions take no output slot.
    if (w.compare(0, 2, "%*") == 0) continue;
    // A literal word must match each word of its column in any case, though empty words pass.
    if (!is_conversion(w)) {
      // A literal word of the format must be the word of its column.
      for (const std::string& d : data)
        if (!d.empty() && lower_text(d) != lower_text(w)) rt_error("strread: FORMAT does not match data");
      continue;
    }
    // Stops once every output slot is filled.
    if (k >= out.size()) break;
    if (w == "%s") {
      // A short column is grown to the line count: 7 words at 3 per line give columns of 3, 2 and
      // 2, the last two padded to 3 with empty words, which give '' here or empty_value for
      // numbers.
      if (pad_out) data.resize(std::max(data.size(), lines));
      out[k++] = word_column(data);
    } else {
      std::vector<std::string> cut = data;
      if (pad_out) cut.resize(std::max(cut.size(), lines));
      // %d and %u give int32 columns; %f and %n give doubles.
      out[k++] = number_column(cut, w == "%d" || w == "%u", o.empty_value);
    }
  }
  return out;
}

std::vector<Mat> read_file_words(const Mat& file, const Mat& fmt, std::vector<Mat> args, int nout) {
  static bool warned = false;
  // The obsolescence warning is given once per process.
  if (!warned) warned = true, legacy_warning("textread");
  if (!file.isstr() || !fmt.isstr()) rt_error("textread: FILENAME and FORMAT arguments must be strings");
  // With no leading count every line is read.
  double nlines = INFINITY;
  // The count is read but stays in args, so options_of in read_words also takes it as its repeat
  // count.
  if (!args.empty() && istrue(isnumeric(args[0]))) nlines = scalar_of(args[0], "textread");
  // A count below 1 prints a note and returns empty outputs without opening the file.
  if (nlines < 1) {
    zl_stdout() << "textread: N = 0, no data read\n";
    return std::vector<Mat>(std::size_t(std::max(nout, 1)));
  }
  // Binary mode lets line endings reach the detection below unchanged.
  std::ifstream in(text_of(file), std::ios::binary);
  if (!in) rt_error("textread: could not open '" + text_of(file) + "' for reading");
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::size_t start = 0;
  // Only the first 'headerlines' name, in any case, is used; round(value) lines are skipped and
  // the pair is removed so options_of never sees it.
  for (std::size_t k = 0; k + 1 < args.size(); ++k) {
    if (!args[k].isstr() || lower_text(text_of(args[k])) != "headerlines") continue;
    for (double h = std::round(scalar_of(args[k + 1], "textread")); h > 0 && start < text.size(); --h) {
      std::size_t nl = text.find('\n', start);
      // A header count past the last newline skips the whole text.
      start = nl == std::string::npos ? text.size() : nl + 1;
    }
    args.erase(args.begin() + std::ptrdiff_t(k), args.begin() + std::ptrdiff_t(k + 2));
    break;
  }
  text.erase(0, start);
  if (text.empty()) {
    warning(CL(TM("textread: empty file")));
    return std::vector<Mat>(std::size_t(std::max(nout, 1)));
  }
  // Checks whether the caller gave endofline or whitespace, looking at every string argument,
  // values included.
  bool has_eol = false, has_white = false;
  for (const Mat& a : args)
    if (a.isstr()) has_eol |= lower_text(text_of(a)) == "endofline", has_white |= lower_text(text_of(a)) == "whitespace";
  // The file's line end: CRLF if any occurs, else CR if any, else LF.
  std::string eol = text.find("\r\n") != std::string::npos ? "\r\n" : text.find('\r') != std::string::npos ? "\r" : "\n";
  // The detected line end is passed on unless the caller gave one.
  if (!has_eol) args.push_back(TM("endofline")), args.push_back(TM(eol));
  if (std::isfinite(nlines)) {
    // Only the first nlines lines are read.
    std::size_t end = 0;
    // Keeps the text up to and including the nlines-th line end: nlines = 2 cuts "a\nb\nc\n" to
    // "a\nb\n".
    for (double n = 0; n < nlines && end < text.size(); ++n) {
      std::size_t p = text.find(eol, end);
      end = p == std::string::npos ? text.size() : p + eol.size();
    }
    text.erase(end);
  }
  // The default white for files is space, backspace and tab, leaving line ends to the end-of-line
  // option.
  if (!has_white) args.push_back(TM("whitespace")), args.push_back(TM(" \b\t"));
  // The trimmed text then goes through strread's path with the adjusted options.
  return read_words(TM(text), fmt, args, nout);
}

}  // namespace

// nout sets how many outputs the format must fill.
std::vector<Mat> strread_outputs(const Mat& str, const Mat& fmt, const Cell& options, int nout) {
  return read_words(str, fmt, elements_of(options), nout);
}

std::vector<Mat> textread_outputs(const Mat& file, const Mat& fmt, const Cell& options, int nout) {
  return read_file_words(file, fmt, elements_of(options), nout);
}

}  // namespace zl

Mat strread(const Mat& str) { return strread(str, TM("%f"), Cell()); }
// The single-output form keeps only the first column.
Mat strread(const Mat& str, const Mat& fmt, const Cell& options) { return zl::strread_outputs(str, fmt, options, 1)[0]; }
Mat textread(const Mat& file) { return textread(file, TM("%f"), Cell()); }
Mat textread(const Mat& file, const Mat& fmt, const Cell& options) {
  return zl::textread_outputs(file, fmt, options, 1)[0];
}
