// regexp, regexpi and regexprep on PCRE2, the engine behind M's regular expressions.
#define PCRE2_CODE_UNIT_WIDTH 8
#include <pcre2.h>

#include <algorithm>
#include <cctype>
#include <memory>
#include <string>
#include <vector>

#include "core/structs.h"
#include "display/display.h"
#include "fns/util.h"

namespace zl {

namespace {

// The outputs of regexp in their default order.
enum { O_START, O_END, O_EXTENTS, O_MATCH, O_TOKENS, O_NAMES, O_SPLIT, O_COUNT };

struct rx_options {
  bool once = false, icase = false, dot_except_newline = false, line_anchors = false;
  bool free_spacing = false, empty_match = false;
  std::vector<int> picks;  // the outputs named by selectors, in their order
};

// One match: its 1-based start and end (end = start - 1 when empty) and the
// extents of its tokens.
struct rx_match {
  long start, end;
  std::vector<std::pair<long, long>> tokens;
  std::vector<std::string> named;  // the text of each named token ('' when it took no part)
};

// The names of a pattern's named tokens in the order they first appear, and
// for each the numbers of the groups that carry it ((?<v>a)|(?<v>b) has two).
struct rx_names {
  std::vector<std::string> names;
  std::vector<std::vector<int>> groups;
};

rx_names names_of(const pcre2_code* re) {
  uint32_t count = 0, entry = 0;
  PCRE2_SPTR table = nullptr;
  pcre2_pattern_info(re, PCRE2_INFO_NAMECOUNT, &count);
  pcre2_pattern_info(re, PCRE2_INFO_NAMEENTRYSIZE, &entry);
  pcre2_pattern_info(re, PCRE2_INFO_NAMETABLE, &table);
  std::vector<std::pair<int, std::string>> by_group;  // the table is sorted by name
  for (uint32_t k = 0; k < count; ++k) {
    PCRE2_SPTR e = table + std::size_t(k) * entry;
    by_group.push_back({(e[0] << 8) | e[1], reinterpret_cast<const char*>(e + 2)});
  }
  std::sort(by_group.begin(), by_group.end());
  rx_names out;
  for (const auto& g : by_group) {
    auto at = std::find(out.names.begin(), out.names.end(), g.second);
    if (at == out.names.end()) {
      out.names.push_back(g.second);
      out.groups.push_back({g.first});
    } else {
      out.groups[std::size_t(at - out.names.begin())].push_back(g.first);
    }
  }
  return out;
}

bool starts_with(const std::string& s, const char* word) {
  return s.compare(0, std::char_traits<char>::length(word), word) == 0;
}

// Options are matched by their beginning, in any case: 'tokenExtents', 'ONCE'.
void parse_option(const Mat& o, const char* who, rx_options& opts) {
  if (!o.isstr()) rt_error(std::string(who) + ": optional arguments must be strings");
  std::string s = text_of(o);
  for (char& c : s) c = char(std::tolower((unsigned char)c));
  static const char* const selectors[O_COUNT] = {"start", "end", "tokenextents", "match",
                                                 "tokens", "names", "split"};
  if (starts_with(s, "once")) opts.once = true;
  else if (starts_with(s, "matchcase")) opts.icase = false;
  else if (starts_with(s, "ignorecase")) opts.icase = true;
  else if (starts_with(s, "dotall")) opts.dot_except_newline = false;
  else if (starts_with(s, "stringanchors")) opts.line_anchors = false;
  else if (starts_with(s, "literalspacing")) opts.free_spacing = false;
  else if (starts_with(s, "noemptymatch")) opts.empty_match = false;
  else if (starts_with(s, "dotexceptnewline")) opts.dot_except_newline = true;
  else if (starts_with(s, "lineanchors")) opts.line_anchors = true;
  else if (starts_with(s, "freespacing")) opts.free_spacing = true;
  else if (starts_with(s, "emptymatch")) opts.empty_match = true;
  else {
    for (int k = 0; k < O_COUNT; ++k)
      if (starts_with(s, selectors[k])) {
        opts.picks.push_back(k);
        return;
      }
    rt_error(std::string(who) + ": unrecognized option");
  }
}

// The code of the octal digits from k, three at most (four in braces):
// \o17, \o{17}. k is left on the last character read.
char octal_escape(const std::string& s, std::size_t& k) {
  bool brace = k < s.size() && s[k] == '{';
  if (brace) ++k;
  int v = 0;
  std::size_t stop = std::min(s.size(), k + (brace ? 4 : 3));
  for (; k < stop && s[k] >= '0' && s[k] <= '7'; ++k) v = v * 8 + (s[k] - '0');
  if (brace && k < s.size() && s[k] == '}') ++k;
  --k;
  return char(v);
}

// s with each backslash escape replaced by expand(s, k), k at the escaped
// character (expand may read on and move k); a final backslash stays.
template <class F> std::string with_escapes(const std::string& s, F expand) {
  std::string out;
  for (std::size_t k = 0; k < s.size(); ++k) out += s[k] != '\\' || k + 1 == s.size() ? std::string(1, s[k]) : expand(s, ++k);
  return out;
}

// M expands some escapes of a pattern itself: \b is a backspace, \< and \>
// are word boundaries, \o an octal code; PCRE2 reads the others.
std::string pattern_escapes(const std::string& s) {
  return with_escapes(s, [](const std::string& t, std::size_t& k) {
    char c = t[k];
    if (c == 'b') return std::string(1, '\b');
    if (c == '<' || c == '>') return std::string("\\b");
    if (c == 'o') return std::string(1, octal_escape(t, ++k));
    return std::string("\\") + c;
  });
}

// The escapes of a replacement text: control characters, octal and hex codes;
// \$ and \\ stay for the replacement to read, any other escaped character is itself.
std::string replacement_escapes(const std::string& s) {
  return with_escapes(s, [](const std::string& t, std::size_t& k) {
    char c = t[k];
    if (c == '$' || c == '\\') return std::string("\\") + c;
    if (c == 'o') return std::string(1, octal_escape(t, ++k));
    if (c != 'x') return std::string(1, control_escape(c) ? control_escape(c) : c);
    bool brace = k + 1 < t.size() && t[k + 1] == '{';
    k += brace ? 2 : 1;
    int v = 0;
    std::size_t stop = std::min(t.size(), k + (brace ? 3 : 2));
    for (; k < stop && std::isxdigit((unsigned char)t[k]); ++k)
      v = v * 16 + (std::isdigit((unsigned char)t[k]) ? t[k] - '0' : std::tolower(t[k]) - 'a' + 10);
    if (brace && k < t.size() && t[k] == '}') ++k;
    --k;
    return std::string(1, char(v));
  });
}

struct code_free {
  void operator()(pcre2_code* c) const { pcre2_code_free(c); }
};
struct data_free {
  void operator()(pcre2_match_data* d) const { pcre2_match_data_free(d); }
};
typedef std::unique_ptr<pcre2_code, code_free> code_ptr;

// PCRE2 looks behind by a fixed length only. As M does, a lookbehind that
// repeats with * or + becomes a group of the alternatives for lengths up to
// 10: (?<=[a-z]+) is ((?<=[a-z]{1})|...|(?<=[a-z]{10})), a group that counts
// as a token.
std::string bounded_lookbehinds(const std::string& p, const char* who) {
  const std::size_t longest = 10;
  static bool warned = false;
  std::string out;
  std::size_t pos = 0, open;
  while ((open = p.find("(?", pos)) != std::string::npos) {
    bool behind = open + 3 < p.size() && p[open + 2] == '<' && (p[open + 3] == '=' || p[open + 3] == '!');
    std::size_t end = open + 2, last_inner = end;
    int depth = 1;
    for (; behind && end < p.size() && depth > 0; ++end) {
      if (p[end] == '(') depth++;
      if (p[end] == ')') {
        if (depth > 1) last_inner = end;
        depth--;
      }
    }
    std::size_t repeat = behind && depth == 0 ? p.find_first_of("*+", last_inner) : std::string::npos;
    if (!behind || depth != 0) {
      out += p.substr(pos, open + 2 - pos);
      pos = open + 2;
      continue;
    }
    if (repeat == std::string::npos || repeat >= end) {
      out += p.substr(pos, end - pos);
      pos = end;
      continue;
    }
    if (!warned) {
      warned = true;
      warning(Cell(CL(TM(std::string(who) + ": arbitrary length lookbehind patterns are only supported up to length 10"))));
    }
    out += p.substr(pos, open - pos) + "(";
    for (std::size_t i = p[repeat] == '*' ? 0 : 1; i <= longest; ++i) {
      out += p.substr(open, repeat - open) + "{" + std::to_string(i) + "}" + p.substr(repeat + 1, end - repeat - 1);
      if (i != longest) out += "|";
    }
    out += ")";
    pos = end;
  }
  return out + p.substr(pos);
}

code_ptr compiled(const std::string& pattern, const rx_options& o, const char* who) {
  uint32_t flags = PCRE2_DUPNAMES | (o.icase ? PCRE2_CASELESS : 0) |
                   (o.dot_except_newline ? 0 : PCRE2_DOTALL) | (o.line_anchors ? PCRE2_MULTILINE : 0) |
                   (o.free_spacing ? PCRE2_EXTENDED : 0);
  std::string p = bounded_lookbehinds(pattern_escapes(pattern), who);
  int err;
  PCRE2_SIZE at;
  pcre2_code* re = pcre2_compile(reinterpret_cast<PCRE2_SPTR>(p.data()), p.size(), flags, &err, &at, nullptr);
  if (!re) {
    PCRE2_UCHAR msg[256];
    pcre2_get_error_message(err, msg, sizeof msg);
    rt_error(std::string(who) + ": " + reinterpret_cast<const char*>(msg) + " at position " +
             std::to_string(at) + " of expression");
  }
  return code_ptr(re);
}

// Every match of the text, left to right. Empty matches are skipped unless
// asked for; a token is a group that took part in the match, ends past the
// text's start and spans other text than the group before it, as in M.
std::vector<rx_match> matches(const std::string& text, const std::string& pattern, const rx_options& o,
                              const char* who, std::vector<std::string>* names = nullptr) {
  code_ptr re = compiled(pattern, o, who);
  rx_names named = names_of(re.get());
  if (names) *names = named.names;
  std::unique_ptr<pcre2_match_data, data_free> md(pcre2_match_data_create_from_pattern(re.get(), nullptr));
  std::vector<rx_match> out;
  auto subject = reinterpret_cast<PCRE2_SPTR>(text.data());
  std::size_t idx = 0, len = text.size();
  while (true) {
    int rc = pcre2_match(re.get(), subject, len, idx, 0, md.get(), nullptr);
    if (rc == PCRE2_ERROR_NOMATCH) break;
    if (rc < 0)
      rt_error(std::string(who) + ": internal error calling pcre2_match; error code " + std::to_string(rc));
    const PCRE2_SIZE* ov = pcre2_get_ovector_pointer(md.get());
    auto at = [&](int k) { return ov[k] == PCRE2_UNSET ? -1L : long(ov[k]); };
    if (at(1) <= at(0) && !o.empty_match) {
      idx = std::size_t(at(0)) + 1;
      if (idx < len) continue;
      break;
    }
    rx_match m{at(0) + 1, at(1), {}, {}};
    for (const std::vector<int>& groups : named.groups) {
      std::string value;
      for (int g : groups)
        if (g < rc && at(2 * g) >= 0) {
          value = text.substr(std::size_t(at(2 * g)), std::size_t(at(2 * g + 1) - at(2 * g)));
          break;
        }
      m.named.push_back(value);
    }
    for (int i = 1; i < rc; ++i)
      if (at(2 * i) >= 0 && at(2 * i + 1) > 0 &&
          (i == 1 || at(2 * i) != at(2 * i - 2) || at(2 * i - 1) != at(2 * i + 1)))
        m.tokens.push_back({at(2 * i) + 1, at(2 * i + 1)});
    out.push_back(m);
    if (at(1) <= at(0)) {
      idx = std::size_t(at(0)) + 1;
      if (idx <= len) continue;
    } else {
      idx = std::size_t(at(1));
    }
    if (o.once || idx >= len) break;
  }
  return out;
}

std::string piece(const std::string& t, long from, long to) {  // 1-based, inclusive
  return to < from ? std::string() : t.substr(std::size_t(from - 1), std::size_t(to - from + 1));
}

Mat extents_of(const rx_match& m) {
  Mat x = real_mat(int(m.tokens.size()), 2);
  for (std::size_t k = 0; k < m.tokens.size(); ++k) {
    x.re_w()[k] = m_type(m.tokens[k].first);
    x.re_w()[k + m.tokens.size()] = m_type(m.tokens[k].second);
  }
  return x;
}

std::vector<Mat> token_texts(const std::string& t, const rx_match& m) {
  std::vector<Mat> v;
  for (const auto& e : m.tokens) v.push_back(TM(piece(t, e.first, e.second)));
  return v;
}

// The names output: a structure array with a field for each named token
// and an element for each match (0x0 when nothing matched).
Mat names_output(const std::vector<std::string>& names, const std::vector<rx_match>& ms) {
  struct_array a;
  a.rows = ms.empty() ? 0 : 1;
  a.cols = int(ms.size());
  for (std::size_t f = 0; f < names.size(); ++f) {
    std::vector<Mat> v;
    for (const rx_match& m : ms) v.push_back(TM(m.named[f]));
    a.names.push_back(names[f]);
    a.values.push_back(cell_of(a.rows, a.cols, v));
  }
  return boxed(a);
}

// All seven outputs of regexp for one text.
std::vector<Mat> all_outputs(const std::string& t, const std::vector<rx_match>& ms, bool once,
                             const std::vector<std::string>& names) {
  std::vector<Mat> r(O_COUNT);
  r[O_NAMES] = names_output(names, ms);
  if (once) {
    if (ms.empty()) {
      r[O_MATCH] = TM("");
      r[O_TOKENS] = Cell();
      r[O_SPLIT] = TM(t);
      return r;
    }
    const rx_match& m = ms[0];
    r[O_START] = Mat(m_type(m.start));
    r[O_END] = Mat(m_type(m.end));
    r[O_EXTENTS] = extents_of(m);
    r[O_MATCH] = TM(piece(t, m.start, m.end));
    std::vector<Mat> tok = token_texts(t, m);
    r[O_TOKENS] = tok.empty() ? Cell() : cell_of(int(tok.size()), 1, tok);
    r[O_SPLIT] = cell_of(1, 2, {TM(piece(t, 1, m.start - 1)), TM(piece(t, m.end + 1, long(t.size())))});
    return r;
  }
  std::vector<double> s, e;
  std::vector<Mat> te, mt, tk, sp;
  long from = 1;
  for (const rx_match& m : ms) {
    s.push_back(double(m.start));
    e.push_back(double(m.end));
    te.push_back(extents_of(m));
    mt.push_back(TM(piece(t, m.start, m.end)));
    std::vector<Mat> tok = token_texts(t, m);
    tk.push_back(cell_of(1, int(tok.size()), tok));
    sp.push_back(TM(piece(t, from, m.start - 1)));
    from = m.end + 1;
  }
  sp.push_back(TM(piece(t, from, long(t.size()))));
  int n = int(ms.size());
  r[O_START] = row_of(s);
  r[O_END] = row_of(e);
  r[O_EXTENTS] = cell_of(1, n, te);
  r[O_MATCH] = cell_of(1, n, mt);
  r[O_TOKENS] = cell_of(1, n, tk);
  r[O_SPLIT] = cell_of(1, n + 1, sp);
  return r;
}

// Which output goes to each place: the selectors' outputs first, in their
// order, then the others (but the split) in the default order.
std::vector<int> output_order(const rx_options& o, int nout) {
  if (o.picks.empty()) {
    std::vector<int> order;
    for (int k = 0; k < std::max(nout, 1); ++k) order.push_back(k);
    return order;
  }
  std::vector<int> order;
  bool used[O_COUNT] = {};
  for (int k : o.picks) {
    if (nout > 0 && int(order.size()) == nout) break;
    order.push_back(k);
    used[k] = true;
  }
  for (int k = 0; k < O_NAMES + 1 && int(order.size()) < nout; ++k)
    if (!used[k]) order.push_back(k);
  return order;
}

std::string string_arg(const Mat& x, const char* who) {
  if (zl::held_cell(x)) rt_error(std::string(who) + ": a cell array of patterns is not supported");
  return text_of(x);
}

}  // namespace

// The outputs of [o1, ..., on] = regexp(s, pattern, options...) (regexpi with
// icase): each is a matrix, a text or a cell held by a matrix. A cell of texts
// gives for each output a cell of the texts' answers.
std::vector<Mat> regexp_outputs(const Mat& s, const Mat& pattern, const Cell& options, int nout,
                                bool icase, const char* who) {
  rx_options o;
  o.icase = icase;
  for (const Mat& opt : elements_of(options)) parse_option(opt, who, o);
  std::vector<int> order = output_order(o, nout);
  if (int(order.size()) < nout)
    rt_error(std::string(who) + ": element number " + std::to_string(order.size() + 1) +
             " undefined in return list");
  std::string p = string_arg(pattern, who);
  auto one = [&](const Mat& text) {
    std::string t = text_of(text);
    std::vector<std::string> names;
    std::vector<rx_match> ms = matches(t, p, o, who, &names);
    std::vector<Mat> all = all_outputs(t, ms, o.once, names);
    std::vector<Mat> picked;
    for (int k : order) picked.push_back(all[std::size_t(k)]);
    return picked;
  };
  if (!zl::held_cell(s)) return one(s);
  const Cell& texts = unboxed(s);
  std::vector<std::vector<Mat>> each(order.size());
  for (const Mat& text : elements_of(texts)) {
    std::vector<Mat> r = one(text);
    for (std::size_t k = 0; k < r.size(); ++k) each[k].push_back(r[k]);
  }
  std::vector<Mat> out;
  for (const std::vector<Mat>& v : each) out.push_back(cell_of(texts.rows(), texts.cols(), v));
  return out;
}

namespace {

// The text with each match replaced: $0 is the match, $1 to $9 its tokens
// (numbered among the tokens that took part), \$ a dollar and \\ a backslash.
std::string replaced(const std::string& t, const std::string& pattern, const std::string& rep,
                     const rx_options& o) {
  std::vector<rx_match> ms = matches(t, pattern, o, "regexprep");
  if (ms.empty()) return t;
  std::string r = replacement_escapes(rep), out;
  long from = 1;
  for (const rx_match& m : ms) {
    out += piece(t, from, m.start - 1);
    for (std::size_t k = 0; k < r.size(); ++k) {
      if (r[k] == '\\' && k + 1 < r.size() && (r[k + 1] == '$' || r[k + 1] == '\\')) {
        out += r[++k];
      } else if (r[k] == '$' && k + 1 < r.size() && std::isdigit((unsigned char)r[k + 1])) {
        std::size_t g = std::size_t(r[++k] - '0');
        if (g == 0) out += piece(t, m.start, m.end);
        else if (g <= m.tokens.size()) out += piece(t, m.tokens[g - 1].first, m.tokens[g - 1].second);
      } else {
        out += r[k];
      }
    }
    from = m.end + 1;
  }
  return out + piece(t, from, long(t.size()));
}

// The options of regexprep: those of regexp; the output selectors and
// 'tokenize' and 'warnings' (written exactly so) are ignored.
rx_options replace_options(const Cell& options) {
  rx_options o;
  static const char* const ignored[] = {"tokenize", "start", "end",   "tokenextents", "match",
                                        "tokens",   "names", "split", "warnings"};
  for (const Mat& opt : elements_of(options)) {
    std::string s = opt.isstr() ? text_of(opt) : std::string();
    if (std::find(std::begin(ignored), std::end(ignored), s) == std::end(ignored))
      parse_option(opt, "regexprep", o);
  }
  return o;
}

// The elements of a pattern or replacement argument: a text, or each text of a cell.
std::vector<std::string> texts_of(const Mat& x) {
  std::vector<std::string> v;
  if (!zl::held_cell(x)) return {text_of(x)};
  for (const Mat& e : elements_of(unboxed(x))) v.push_back(text_of(e));
  return v;
}

// One text through every pattern in turn (a cell of replacements pairs with
// the patterns; one replacement serves them all).
Mat replace_all(const Mat& s, const Mat& pattern, const Mat& rep, const rx_options& o) {
  std::vector<std::string> pats = texts_of(pattern), reps = texts_of(rep);
  if (pats.size() != 1 && reps.size() != 1 && pats.size() != reps.size())
    rt_error("regexprep: inconsistent cell array dimensions");
  std::string t = text_of(s);
  for (std::size_t k = 0; k < std::max(pats.size(), reps.size()); ++k)
    t = replaced(t, pats[pats.size() == 1 ? 0 : k], reps[reps.size() == 1 ? 0 : k], o);
  return TM(t);
}

}  // namespace

}  // namespace zl

Mat regexp(const Mat& s, const Mat& pattern, const Cell& options) {
  return zl::regexp_outputs(s, pattern, options, 1, false, "regexp")[0];
}
Mat regexpi(const Mat& s, const Mat& pattern, const Cell& options) {
  return zl::regexp_outputs(s, pattern, options, 1, true, "regexpi")[0];
}

Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep) { return regexprep(s, pattern, rep, cells(0.0)); }
Mat regexprep(const Mat& s, const Mat& pattern, const Mat& rep, const Cell& options) {
  if (zl::held_cell(s)) return regexprep(zl::unboxed(s), pattern, rep, options);
  return zl::replace_all(s, pattern, rep, zl::replace_options(options));
}
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep) { return regexprep(s, pattern, rep, cells(0.0)); }
Cell regexprep(const Cell& s, const Mat& pattern, const Mat& rep, const Cell& options) {
  zl::rx_options o = zl::replace_options(options);
  std::vector<Mat> e = zl::elements_of(s);
  for (Mat& t : e) t = zl::replace_all(t, pattern, rep, o);
  return zl::cell_of(s.rows(), s.cols(), e);
}
