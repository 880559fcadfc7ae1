// regexprep, with <regex>'s ECMAScript grammar standing in for M's Perl-compatible one.
#include <algorithm>
#include <cctype>
#include <regex>
#include <string>
#include <vector>

#include "fns/util.h"

namespace zl {

static char escaped(char c) {
  switch (c) {
    case 'n': return '\n';
    case 't': return '\t';
    case 'r': return '\r';
    case 'a': return '\a';
    case 'f': return '\f';
    case 'v': return '\v';
    case '0': return '\0';
    default: return c;
  }
}

// The replacement for one match: $0 to $9 name the match and its groups, and
// backslash escapes stand for their characters.
static std::string expand(const std::string& rep, const std::smatch& m) {
  std::string out;
  for (std::size_t k = 0; k < rep.size(); ++k) {
    char c = rep[k];
    if (c == '\\' && k + 1 < rep.size()) {
      out += escaped(rep[++k]);
    } else if (c == '$' && k + 1 < rep.size() && std::isdigit((unsigned char)rep[k + 1])) {
      std::size_t g = std::size_t(rep[++k] - '0');
      if (g < m.size()) out += m.str(g);
    } else {
      out += c;
    }
  }
  return out;
}

// Every nonempty match (only the first with 'once') is replaced; empty matches
// leave the text alone, as in M.
static Mat replaced(const Mat& s, const std::regex& re, const std::string& rep, bool once) {
  std::string t = text_of(s), out;
  std::size_t last = 0;
  for (std::sregex_iterator it(t.begin(), t.end(), re), end; it != end; ++it) {
    const std::smatch& m = *it;
    if (m.length(0) == 0) continue;
    std::size_t at = std::size_t(m.position(0));
    out += t.substr(last, at - last) + expand(rep, m);
    last = at + std::size_t(m.length(0));
    if (once) break;
  }
  out += t.substr(std::min(last, t.size()));
  return TM(out);
}

static std::regex compiled(const Mat& pattern, const std::vector<Mat>& options, bool& once) {
  auto flags = std::regex::ECMAScript;
  once = false;
  for (const Mat& o : options) {
    std::string opt = text_of(o);
    if (opt == "once") once = true;
    else if (opt == "ignorecase") flags |= std::regex::icase;
    else if (opt != "matchcase") rt_error("regexprep: unknown option \"" + opt + "\"");
  }
  try {
    return std::regex(text_of(pattern), flags);
  } catch (const std::regex_error& e) {
    rt_error(std::string("regexprep: ") + e.what() + " at position 0 of expression");
  }
}

}  // namespace zl

Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep) { return regexprep(s, pattern, rep, cells(0.0)); }
Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep, const Cell& options) {
  bool once;
  std::regex re = zl::compiled(pattern, zl::elements_of(options), once);
  return zl::replaced(s, re, zl::text_of(rep), once);
}
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep) { return regexprep(s, pattern, rep, cells(0.0)); }
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep, const Cell& options) {
  bool once;
  std::regex re = zl::compiled(pattern, zl::elements_of(options), once);
  std::vector<Mat> e = zl::elements_of(s);
  for (Mat& t : e) t = zl::replaced(t, re, zl::text_of(rep), once);
  return zl::cell_of(s.rows(), s.cols(), e);
}
