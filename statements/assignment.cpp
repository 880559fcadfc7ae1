// Assignments: declaration of the assigned names, multiple outputs, and the display of results.
#include <cstring>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "expressions/expr.h"
#include "statements/steps.h"
#include "symbols/listings.h"

namespace {

// The display code of one assigned variable, after a blank. M shows the
// whole variable: s.a = 1 shows s.
void add_display(parser_t& p, std::string& shown, const char* name) {
  std::string whole(name, std::strcspn(name, "."));
  std::ostringstream code;
  print_display(*p.table, code, whole.c_str());
  shown += " " + code.str();
}

// M: [a,b] = f(x)  ->  /*[a,b]=*/f(x,i_o,a,b)     M: [~,b] = f(x)  ->  /*[~,b]=*/f(x,i_o,junkM,b)
void multiple_outputs(parser_t& p, int eq, std::string& shown) {
  tokens_t& t = p.statement;
  if (!t.istype(t.gettop() - 1, ')')) {
    t.ins_before_last("(", '(');
    t.ins_before_last(")", ')');
  }
  int close = t.gettop() - 1;
  if (!t.istype(close - 1, '(')) t.ins(close++, ",", ',');
  t.ins(close++, "i_o", T_NAME);
  t.ins(close++, ",", ',');
  int depth = 0;
  bool indexed = false;  // the output being copied is x(...) or c{...}: written through zl::out
  for (int k = 1; k < eq - 1; k++) {
    std::string element = t.gettext(k);
    bool first = depth == 0 && (k == 1 || t.istype(k - 1, ','));
    bool alone = t.istype(k + 1, ',') || k + 1 == eq - 1;
    if (first && alone && (element == "~" || element == "!")) {
      t.ins(close++, "junkM", T_OTHER);  // M: [~,i] = max(x): an output nobody takes
      continue;
    }
    // M: [ps(:,1), q] = f(x)  ->  f(x,i_o,zl::out(ps(c_p,1)),q): an element of
    // a variable takes the output when the call ends; so does an element of a
    // cell, [c{2}, q] = f(x)  ->  f(x,i_o,zl::out(c.br(2.0)),q).
    if (first && t.istype(k, T_NAME) && (t.istype(k + 1, '(') || t.is(k + 1, ".br"))) {
      t.ins(close++, "zl::out", T_OTHER);
      t.ins(close++, "(", '(');
      indexed = true;
    }
    if (t.istype(k, '(') || t.istype(k, '{')) depth++;
    if (t.istype(k, ')') || t.istype(k, '}')) depth--;
    t.ins(close++, element.c_str(), t.gettype(k));
    if (indexed && depth == 0 && (t.istype(k + 1, ',') || k + 1 == eq - 1)) {
      t.ins(close++, ")", ')');
      indexed = false;
    }
    if (t.istype(k, T_NAME) && first) {
      // A whole variable taking an output holds whatever the function gives.
      int e = declare_variable(p, element.c_str());
      if (alone) note_kind(p, e, false);
      if (p.lex.display) add_display(p, shown, element.c_str());
    }
  }
  t.ins(eq + 1, "*/", T_OTHER);
  t.ins(0, "/*", T_OTHER);
}

// The right side from `pos` is a cell variable, whole or indexed with ( ):
// M: d = c  or  d = c(2:3)  copy cells.
bool cell_variable_value(parser_t& p, int pos) {
  tokens_t& t = p.statement;
  int v = t.istype(pos, T_NAME) ? p.table->lookup(t.gettext(pos), SYM_ANY_VARIABLE) : -1;
  if (v < 0 || !(p.table->entry_info(v).type_code & CELL_BIT)) return false;
  if (pos + 1 == t.gettop()) return true;
  if (!t.istype(pos + 1, '(')) return false;
  int depth = 0, k = pos + 1;
  for (; k < t.gettop(); k++) {
    if (t.istype(k, '(')) depth++;
    if (t.istype(k, ')') && --depth == 0) break;
  }
  return k == t.gettop() - 1;
}

// M: x = {1, 2}  x = {}  x = cell(2)  x = c  (c a cell array): a cell value.
bool cell_value(parser_t& p, int eq) {
  const tokens_t& t = p.statement;
  if ((is_name(t, eq + 1, "cell") || is_name(t, eq + 1, "cells") || t.is(eq + 1, "CL") ||
       t.is(eq + 1, "Cell")) && t.istype(eq + 2, '('))
    return true;
  return std::strncmp(t.gettext(eq + 1), "cells(", 6) == 0 || cell_variable_value(p, eq + 1);
}

void single_output(parser_t& p, int eq, std::string& shown) {
  tokens_t& t = p.statement;
  int e = declare_variable(p, t.gettext(0));
  // Only x = value assigns the whole variable; x(i) = v and s.a = v do not
  // change its kind.
  if (eq == 1) note_kind(p, e, cell_value(p, eq));
  if (p.lex.display) add_display(p, shown, t.gettext(0));
}

// Tokens [from, to) of t.
std::vector<token_copy> token_span(const tokens_t& t, int from, int to) {
  std::vector<token_copy> span;
  for (int k = from; k < to; k++) span.push_back({t.gettext(k), t.gettype(k), t.spelling(k)});
  return span;
}

}  // namespace

// M: [c{1:n}] = f(x)  ->  c(1:n) = outputs_of_call(@f, numel(1:n), x)
// M: [c{:}] = h(x)    ->  c(:) = outputs_of_call(h, numel(c), x)
// M: [c{2:end}] = f   ->  c(2:end) = outputs_of_call(@f, numel(2:numel(c)))
// M: [c{v}] = f(x)    ->  c(v) = outputs_of_call(@f, numel(v), x)
// The outputs go into the elements that the index names, as many as it names
// when the statement runs, and the call asks for that many. An index of
// numbers alone (c{2}, c{1:3}) takes the outputs one by one instead.
void outputs_into_cell_list(parser_t& p) {
  tokens_t& t = p.statement;
  if (!t.istype(0, '[') || !t.istype(1, T_NAME) || !t.istype(2, '{')) return;
  int close = closing_bracket(t, 2);
  if (close < 0 || !t.istype(close + 1, ']') || !t.is(close + 2, "=") || !t.istype(close + 3, T_NAME))
    return;
  int f = close + 3, last = f;
  if (t.istype(f + 1, '(')) last = closing_bracket(t, f + 1);
  if (last != t.gettop() - 1) return;  // the call, then the statement's end
  bool whole = close == 4 && t.is(3, ":"), numbers = !whole;
  for (int k = 3; k < close; k++) numbers = numbers && (t.istype(k, T_NUMBER) || t.is(k, ":"));
  if (numbers) return;
  std::string cell = t.gettext(1), callee = t.gettext(f);
  std::vector<token_copy> index = token_span(t, 3, close);
  std::vector<token_copy> args = t.istype(f + 1, '(') ? token_span(t, f + 2, last) : std::vector<token_copy>();
  bool value = p.table->lookup(callee.c_str(), SYM_ANY_VARIABLE) >= 0;
  int line = t.getline(0), at = 0;
  t.del(0, last + 1);
  auto put = [&](const token_copy& k) {
    t.ins(at, k.text.c_str(), k.type);
    if (!k.spelling.empty()) t.set_spelling(at, k.spelling);
    t.set_line(at++, line);
  };
  auto name = [&](const std::string& text) { put({text, T_NAME, ""}); };
  auto mark = [&](const char* text) { put({text, text[0], ""}); };
  name(cell);
  mark("(");
  for (const token_copy& k : index) put(k);
  mark(")");
  mark("=");
  name("outputs_of_call");
  mark("(");
  if (!value) put({"@", T_OTHER, ""});
  name(callee);
  mark(",");
  name("numel");
  mark("(");
  if (whole) {
    name(cell);
  } else {
    for (const token_copy& k : index) {
      if (k.type != T_NAME || k.text != "end") {
        put(k);
        continue;
      }
      // end in the index counts the cell's elements
      name("numel");
      mark("(");
      name(cell);
      mark(")");
    }
  }
  mark(")");
  if (!args.empty()) mark(",");
  for (const token_copy& k : args) put(k);
  mark(")");
}

// M: x = 3  ->  x=3.0; zorlibout<<x;      (the display code only without ";")
void translate_assignment(parser_t& p) {
  tokens_t& t = p.statement;
  int eq = t.find("=");
  std::string shown;
  if (t.istype(0, '[')) multiple_outputs(p, eq, shown);
  else single_output(p, eq, shown);
  t.ins_before_last(";", ';');
  if (p.lex.display) put_text(p, shown.c_str());
  p.lex.display = 0;
  p.terminator = 0;
}
