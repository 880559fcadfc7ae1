// Literal pass: matrix and cell literals become BR and CL builders, brace indexing a call of .br.
#include "driver/base/messages.h"
#include "expressions/expr.h"
#include "statements/steps.h"

#include <string>

// A name indexed with braces is a cell, unless the function also assigns it
// values that are not cells (a general value then holds the cell).
static void declare_cell(parser_t& p, const char* name) {
  symbol_info info;
  info.type_code = p.default_type;
  note_kind(p, p.table->add(name, SYM_LOCAL, info), true);
}

int closing_bracket(const tokens_t& t, int open) {
  int depth = 0;
  for (int k = open; k < t.gettop(); k++) {
    int type = t.gettype(k);
    if (type == '[' || type == '(' || type == '{') depth++;
    if ((type == ']' || type == ')' || type == '}') && --depth == 0) return k;
  }
  return -1;
}

// The literal from `open` to `close` as BRN(rows,cols,{numbers}) when it holds
// numbers only (each perhaps with a sign), in rows of one length; empty when
// it does not.
static std::string number_literal(const tokens_t& t, int open, int close) {
  std::string list;
  int rows = 1, cols = 0, in_row = 0;
  for (int k = open + 1; k < close; k++) {
    if (t.istype(k, ',') || t.is(k, "\n")) continue;
    if (t.is(k, "semi")) {
      if (in_row == 0 || (rows > 1 && in_row != cols)) return "";
      cols = in_row;
      in_row = 0;
      rows++;
      continue;
    }
    std::string sign;
    if ((t.is(k, "-") || t.is(k, "+")) && k + 1 < close) sign = t.gettext(k++);
    if (!t.istype(k, T_NUMBER) || !(t.istype(k + 1, ',') || k + 1 == close)) return "";
    list += (list.empty() ? "" : ",") + sign + t.gettext(k);
    in_row++;
  }
  if (in_row == 0 || (rows > 1 && in_row != cols)) return "";
  return "BRN(" + std::to_string(rows) + "," + std::to_string(in_row) + ",{" + list + "})";
}

// M: z = [1 2; 3 4]  z = [a b]  z = []
//   ->   C++: z = BRN(2,2,{1.0,2.0,3.0,4.0})  z = BR(a,b)  z = nop_M
// One call builds the whole literal (a chain of calls, one per element, takes
// the C++ compiler time that grows with the square of the literal's length).
// A [ at position 0 of an assignment is the output list of a multiple
// assignment and stays for the statement translator.
static void matrix_brackets(parser_t& p, int assignment) {
  tokens_t& t = p.statement;
  for (int i = 0; i < t.gettop(); i++) {
    if (!t.is(i, "[") || (i == 0 && assignment >= 0)) continue;
    if (t.is(i + 1, "]")) {
      t.settext(i, "nop_M", T_QUOTED);
      t.del(i + 1, 1);
      continue;
    }
    int close = closing_bracket(t, i);
    if (close < 0) next_separator(p, i + 1);  // reports the unclosed bracket
    std::string numbers = close < 0 ? "" : number_literal(t, i, close);
    if (!numbers.empty()) {
      t.del(i + 1, close - i);
      t.settext(i, numbers.c_str(), T_QUOTED);
      continue;
    }
    t.settext(i, "BR", T_NAME);
    t.ins(i + 1, "(", '(');
    // M: y = [y; v]  y = [y v]  ->  y=BR(zl::own(y),semi,v): the literal may
    // grow the variable's own storage, which the assignment replaces.
    if (i == 2 && assignment == 1 && t.istype(0, T_NAME) && t.is(i + 2, t.gettext(0)) &&
        t.istype(i + 2, T_NAME) && t.is(i + 3, ",")) {
      t.ins(i + 3, ")", ')');
      t.ins(i + 2, "(", '(');
      t.ins(i + 2, "zl::own", T_OTHER);
    }
  }
  for (int i = 0; i <= t.gettop(); i++)
    if (t.is(i, "]") && (i == t.gettop() || !t.is(i + 1, "="))) t.settext(i, ")", ')');
}

// The brace at `open` holds one element: no separator at its own level.
static bool single_element(parser_t& p, int open) {
  return next_separator(p, open + 1) == closing_bracket(p.statement, open);
}

// A name before the brace indexes a cell when it is a known variable, or
// when it opens the statement (a first assignment c{3} = v); otherwise the
// brace opens a cell literal.
static bool indexes_cell(parser_t& p, int i) {
  const tokens_t& t = p.statement;
  if (i > 0 && t.gettype(i - 1) == T_FIELD) return true;  // s.c{2}
  if (i > 0 && t.is(i - 1, "}")) return true;             // c{2}{1}
  if (i == 0 || t.gettype(i - 1) != T_NAME) return false;
  return i == 1 || p.table->lookup(t.gettext(i - 1), SYM_ANY_VARIABLE) >= 0;
}

// M: x = {}  {a,b}  c{2}   ->   C++: x = cells(0.0)  CL(a,b)  c.br(2.0)
static void cell_braces(parser_t& p) {
  tokens_t& t = p.statement;
  for (int i = 0; i < t.gettop(); i++) {
    if (!t.is(i, "{")) continue;
    if (t.is(i + 1, "}")) {
      t.settext(i, "cells(0.0)", T_QUOTED);
      t.del(i + 1, 1);
      continue;
    }
    if (indexes_cell(p, i)) {
      t.settext(i, "(", '(');
      if (t.gettype(i - 1) == T_NAME) declare_cell(p, t.gettext(i - 1));
      t.ins(i++, ".br", T_QUOTED);
    } else {
      // After a name that is not a variable the literal is its argument: q{2} is q(CL(2.0)).
      if (i > 0 && t.gettype(i - 1) == T_NAME) {
        int close = closing_bracket(t, i);
        if (close < 0) next_separator(p, i + 1);  // reports the unclosed brace
        t.ins(close + 1, ")", ')');
        t.ins(i++, "(", '(');
      }
      // A literal of one element is a cell of its own, Cell(CL(x)), so that
      // it converts to a matrix parameter as a cell does; CL(x) alone starts
      // the builder that longer lists and packed varargin chain onto.
      if (single_element(p, i)) {
        t.ins(closing_bracket(t, i) + 1, ")", ')');
        t.ins(i++, "Cell", T_OTHER);
        t.ins(i++, "(", '(');
      }
      t.settext(i, "CL", T_NAME);
      t.ins(++i, "(", '(');
    }
  }
  for (int i = 0; i <= t.gettop(); i++)
    if (t.is(i, "}")) t.settext(i, ")", ')');
}

void literal_pass(parser_t& p) {
  zv_assert(p.table != nullptr, "literals");
  int assignment = p.statement.find("=");
  matrix_brackets(p, assignment);
  cell_braces(p);
}
