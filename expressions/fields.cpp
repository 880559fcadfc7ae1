// Structure fields: s.a, s(i).a, c{i}.a and s.(name) as calls of the
// runtime's field functions, reads and assignments alike.
#include <cstring>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "expressions/command_forms.h"
#include "expressions/expr.h"

namespace {

struct token_copy {
  std::string text;
  int type;
};
using token_list = std::vector<token_copy>;

bool is_field(const tokens_t& t, int k) { return t.istype(k, T_FIELD); }

// A dynamic field ".(" names its field with the bracket that follows.
bool dynamic_field(const tokens_t& t, int k) {
  const char* text = t.gettext(k);
  return is_field(t, k) && text[std::strlen(text) - 1] == '.' && t.istype(k + 1, '(');
}

// The position after the bracket group that opens at `open`.
int after_group(const tokens_t& t, int open) { return closing_bracket(t, open) + 1; }

// The end (exclusive) of the chain of indexes and fields after the value at
// k, and whether the chain holds a field.
int chain_end(const tokens_t& t, int k, bool& has_field) {
  has_field = false;
  int j = k + 1;
  for (;;) {
    if (dynamic_field(t, j)) {
      has_field = true;
      j = after_group(t, j + 1);
    } else if (is_field(t, j)) {
      has_field = true;
      j++;
    } else if ((t.is(j, ".br") || t.is(j, ".size")) && t.istype(j + 1, '(')) {
      j = after_group(t, j + 1);
    } else if (t.istype(j, '(')) {
      j = after_group(t, j);
    } else {
      return j;
    }
  }
}

void append(token_list& to, const tokens_t& t, int from, int end) {
  for (int k = from; k < end; k++) to.push_back({t.gettext(k), t.gettype(k)});
}

// E -> F(E,name): the field of the value so far, name a quoted C++ string or a
// bracketed M expression.
token_list wrap(const char* function, const token_list& value, const token_list& name) {
  token_list out{{function, T_OTHER}, {"(", '('}};
  out.insert(out.end(), value.begin(), value.end());
  out.push_back({",", ','});
  out.insert(out.end(), name.begin(), name.end());
  out.push_back({")", ')'});
  return out;
}

// The arguments between the brackets at open and close take a call rather
// than an index: more than two, or a cell's elements spread (splice).
bool spread_arguments(const tokens_t& t, int open, int close) {
  int depth = 0, commas = 0;
  for (int k = open + 1; k < close; k++) {
    if (t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) depth++;
    if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) depth--;
    if (depth == 0 && t.is(k, ",")) commas++;
    if (t.is(k, "splice")) return true;
  }
  return commas >= 2;
}

// The tokens of the chain [k, end) as field function calls. A written chain
// (the target of an assignment) reaches every step for writing: s(i).a is
// FW(SW(s,i),"a"); a read one for reading: FR(s(i),"a"). The last field of a
// chain that is an element of a matrix or cell literal joins the fields of
// every element of a struct array: [s.a] is FH(s,"a"), {s.a} FC(s,"a"), and
// the output of [s.a] = deal(...) is FL(s,"a").
token_list chain_tokens(const tokens_t& t, int k, int end, bool write, const char* last_field) {
  const char* field_fn = write ? "FW" : "FR";
  token_list value;
  append(value, t, k, k + 1);
  for (int j = k + 1; j < end;) {
    if (is_field(t, j)) {
      std::string names = t.gettext(j) + 1;  // "a.b" or "a." or ""
      std::size_t start = 0;
      while (start < names.size()) {
        std::size_t dot = names.find('.', start);
        std::string name = names.substr(start, dot == std::string::npos ? dot : dot - start);
        bool last = dot == std::string::npos && j + 1 == end;
        value = wrap(last && last_field ? last_field : field_fn, value,
                     {{"\"" + name + "\"", T_OTHER}});
        if (dot == std::string::npos) break;
        start = dot + 1;
      }
      if (dynamic_field(t, j)) {
        int close = after_group(t, j + 1);
        token_list name;
        append(name, t, j + 1, close);
        value = wrap(field_fn, value, name);
        j = close;
      } else {
        j++;
      }
      continue;
    }
    bool member = t.is(j, ".br") || t.is(j, ".size");
    int open = member ? j + 1 : j;
    int close = after_group(t, open);
    if (write && !member && is_field(t, close)) {
      // s(i).a = v: the element is written, so the array may grow to hold it.
      token_list element{{"SW", T_OTHER}, {"(", '('}};
      element.insert(element.end(), value.begin(), value.end());
      if (!t.istype(open + 1, ')')) element.push_back({",", ','});
      append(element, t, open + 1, close);
      value = element;
    } else if (!write && !member && j > k + 1 && is_field(t, j - 1) && spread_arguments(t, open, close)) {
      // s.f(a, b, c), p.parse(c{:}): a call of the value the field holds (a
      // handle or an object's method), or an index of it.
      token_list call{{"zl::call_or_index", T_OTHER}, {"(", '('}};
      call.insert(call.end(), value.begin(), value.end());
      call.insert(call.end(), {{",", ','}, {"zl::args_of", T_OTHER}});
      append(call, t, j, close);
      call.push_back({")", ')'});
      value = call;
    } else {
      append(value, t, j, close);
    }
    j = close;
  }
  if (last_field && !std::strcmp(last_field, "FC")) {
    // {s.a}: the elements of the joined cell join the literal one by one.
    value.insert(value.begin(), {{"splice", T_OTHER}, {"(", '('}});
    value.push_back({")", ')'});
  }
  return value;
}

// The chains that the statement assigns: the one before "=" of `s.a = v`,
// and the outputs that a multiple assignment passes after i_o (f(x,i_o,s.a,b)).
// The lone output of deal takes the field of every element: [s.f] = deal(...).
std::map<int, const char*> written_starts(const tokens_t& t) {
  std::map<int, const char*> starts;
  if (t.istype(0, T_NAME)) {
    bool has_field;
    int end = chain_end(t, 0, has_field);
    if (t.is(end, "=")) starts[0] = nullptr;
  }
  for (int io = 0; io <= t.gettop(); io++) {
    if (!t.is(io, "i_o")) continue;
    std::vector<int> outputs;
    int depth = 0;
    for (int k = io + 1; k < t.gettop() && depth >= 0; k++) {
      if (t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) depth++;
      if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) depth--;
      if (depth == 0 && t.is(k, ",")) outputs.push_back(k + 1);
    }
    int depth_to_call = 0, call = -1;
    for (int k = io - 1; k >= 0 && call < 0; k--) {
      if (t.istype(k, ')') || t.istype(k, ']') || t.istype(k, '}')) depth_to_call++;
      if ((t.istype(k, '(') || t.istype(k, '[') || t.istype(k, '{')) && depth_to_call-- == 0)
        call = k - 1;
    }
    bool list = outputs.size() == 1 && t.is(call, "deal");
    for (int k : outputs) starts[k] = list ? "FL" : nullptr;
  }
  return starts;
}

// The joining function when the chain at [k, end) is a whole element of a
// matrix literal BR(...) or cell literal CL(...), else null.
const char* literal_join(const tokens_t& t, int k, int end) {
  if (!is_field(t, end - 1) || dynamic_field(t, end - 1)) return nullptr;
  if (!(t.istype(k - 1, '(') || t.is(k - 1, ",")) || !(t.is(end, ",") || t.istype(end, ')')))
    return nullptr;
  int depth = 0;
  for (int j = k - 1; j >= 0; j--) {
    if (t.istype(j, ')') || t.istype(j, ']') || t.istype(j, '}')) depth++;
    if (!(t.istype(j, '(') || t.istype(j, '[') || t.istype(j, '{')) || depth-- > 0) continue;
    if (t.is(j - 1, "BR")) return "FH";
    if (t.is(j - 1, "CL")) return "FC";
    return nullptr;
  }
  return nullptr;
}

}  // namespace

// M: s.b.c  s(2).a  s.(n)  ->  tokens s .b.c   s ( 2 ) .a   s . ( n )
// The lexer reads a dotted name as one token and a field after a bracket as
// "." and a name: the variable stands alone and each field run is one token.
void field_tokens(parser_t& p) {
  tokens_t& t = p.statement;
  if (command_syntax(t)) return;
  for (int k = 0; k < t.gettop(); k++) {
    const char* text = t.gettext(k);
    if (t.istype(k, T_NAME) && text[0] != '.' && std::strchr(text, '.')) {
      std::string whole = text;
      std::size_t dot = whole.find('.');
      t.settext(k, whole.substr(0, dot).c_str(), T_NAME);
      t.ins(k + 1, whole.substr(dot).c_str(), T_FIELD);
    } else if (t.istype(k, T_NAME) && text[0] == '.' && k > 0) {
      t.settext(k, std::string(text).c_str(), T_FIELD);
    } else if (t.is(k, ".") && t.istype(k, T_OTHER) && k > 0) {
      if (t.istype(k + 1, T_NAME)) {
        std::string joined = std::string(".") + t.gettext(k + 1);
        t.del(k + 1, 1);
        t.settext(k, joined.c_str(), T_FIELD);
      } else if (t.istype(k + 1, '(')) {
        t.settext(k, ".", T_FIELD);
      }
    }
  }
}

void field_access_pass(parser_t& p) {
  tokens_t& t = p.statement;
  std::map<int, const char*> written = written_starts(t);
  for (int k = t.gettop() - 1; k >= 0; k--) {
    if (!t.istype(k, T_NAME) || t.gettext(k)[0] == '.') continue;
    bool has_field;
    int end = chain_end(t, k, has_field);
    if (!has_field) continue;
    auto w = written.find(k);
    bool write = w != written.end();
    const char* last = write ? w->second : literal_join(t, k, end);
    token_list chain = chain_tokens(t, k, end, write, last);
    t.del(k, end - k);
    for (std::size_t i = 0; i < chain.size(); i++)
      t.ins(k + int(i), chain[i].text.c_str(), chain[i].type);
  }
}
