// Control statements: if, elseif, else, while, for, do-until, switch, case, otherwise,
// unwind_protect, try, end, break, continue, return, par_run, par_sync.
#include <cstdio>
#include <string>
#include <vector>

#include "driver/base/messages.h"
#include "statements/steps.h"

namespace {

// Control statements show nothing; block statements also write no ";".
void end_flags(parser_t& p, bool block) {
  p.lex.display = 0;
  if (block) p.terminator = 0;
}

// Opens the block of the keyword that begins the statement (before the
// keyword is rewritten, so that the block keeps the statement's line).
void open_block(parser_t& p, parser_t::block_kind kind, const char* word) {
  p.brace_depth++;
  parser_t::block_t b;
  b.kind = kind;
  b.word = word;
  b.line = p.statement.getline(0);
  p.blocks.push_back(b);
}

// The keyword itself is C++ text now, never a name to resolve or rename.
void keyword(parser_t& p, int k, const char* text) { p.statement.settext(k, text, T_OTHER); }

std::string label_name(const char* what, int label) {
  return std::string(what) + std::to_string(label);
}

// The loop variable as a name (written with its C++ spelling), then text.
void put_var(parser_t& p, const std::string& var, const std::string& text) {
  p.statement.ins_before_last(var.c_str(), T_NAME);
  put_text(p, text.c_str());
}

// M: for k=1:2:9  ->  for (k=1.0;k.r<=9.0;k.r+=2.0) {
// A negative step counts down with >=. After a loop that ran to its end the
// variable holds the last value visited, as in M:  } if (k.r>9.0) k.r-=2.0;
// An empty range (a zero step, or one pointing away from the stop) runs no
// iteration and leaves the variable empty:  for (k=colon(5.0,1.0,1.0);false;) {
bool counting_loop(parser_t& p, const std::string& var, const char* member,
                   std::vector<std::string>& after) {
  tokens_t& t = p.statement;
  if (!t.is(2, "=") || !t.is(3, "colon") || !t.is(4, "(")) return false;
  double v[3];
  std::string s[3];
  int k = 5;
  for (int i = 0; i < 3; i++) {
    k = read_constant(t, k, v[i], s[i]);
    if (k < 0 || !t.istype(k, i < 2 ? ',' : ')')) return false;
    k++;
  }
  if (k != t.gettop()) return false;
  t.del(1, t.gettop() - 1);
  keyword(p, 0, "for (");
  std::string m = member;
  bool empty = v[1] == 0 || (v[1] > 0 && v[0] > v[2]) || (v[1] < 0 && v[0] < v[2]);
  if (empty) {
    std::string value = m.empty() ? s[0] : "colon(" + s[0] + "," + s[1] + "," + s[2] + ")";
    put_var(p, var, "=" + value + ";false;) {");
    return true;
  }
  put_var(p, var, "=" + s[0] + ";");
  put_var(p, var, m + (v[1] > 0 ? "<=" : ">=") + s[2] + ";");
  put_var(p, var, m + "+=" + s[1] + ") {");
  after = {" if (", var, m + (v[1] > 0 ? ">" : "<") + s[2] + ") ", var, m + "-=" + s[1] + ";"};
  return true;
}

// The expression from `pos` to the end is a cell: a cell literal, {} or a
// cell variable. A loop over it visits 1x1 cells.
bool cell_expression(const parser_t& p, int pos) {
  const tokens_t& t = p.statement;
  if (t.is(pos, "CL") && t.is(pos + 1, "(")) return true;
  if (pos + 1 != t.gettop()) return false;
  if (t.is(pos, "cells(0.0)")) return true;
  int e = t.istype(pos, T_NAME) ? p.table->lookup(t.gettext(pos), SYM_ANY_VARIABLE) : -1;
  return e >= 0 && (p.table->entry_info(e).type_code & CELL_BIT);
}

// The list is one range a:s:b and nothing else: "colon" "(" ... ")" to the end.
bool range_list(const tokens_t& t) {
  if (!t.is(3, "colon") || !t.istype(4, '(')) return false;
  int depth = 0;
  for (int k = 4; k < t.gettop(); k++) {
    if (t.istype(k, '(')) depth++;
    else if (t.istype(k, ')') && --depth == 0) return k == t.gettop() - 1;
  }
  return false;
}

// M: for x = list  ->  x_f_v0=list; int x_f_i0;
//                      for (x_f_i0=1;x_f_i0<=forsize(x_f_v0);x_f_i0++) {
//                      forelem(x,x_f_v0,x_f_i0);
// A list that is one range with computed ends is not built as a vector: the
// holder keeps start, step and count (zl::loop_range x_f_v0; x_f_v0=forrange(a,s,b);)
// and forelem computes each element as the range itself would.
void general_loop(parser_t& p, const std::string& var, bool scalar) {
  tokens_t& t = p.statement;
  char holder[400], counter[400];
  std::string unit = cpp_name(p.name);  // a script's name may hold a "-"
  std::snprintf(holder, sizeof holder, "%s_%s_v%d", var.c_str(), unit.c_str(), p.loop_counter);
  std::snprintf(counter, sizeof counter, "%s_%s_i%d", var.c_str(), unit.c_str(), p.loop_counter);
  p.loop_counter++;
  p.internal.insert(holder);
  p.internal.insert(counter);
  if (cell_expression(p, 3)) {
    p.table->entry_info(declare_variable(p, holder)).type_code |= CELL_BIT;
    if (!scalar) note_kind(p, declare_variable(p, var.c_str()), true);
  }
  bool range = range_list(t);
  if (!range) declare_variable(p, holder);
  symbol_info info;
  info.type_code = p.default_type;
  p.table->add(counter, SYM_DECLARED, info);
  std::string c = counter, h = holder;
  if (range) t.settext(3, "forrange", T_OTHER);
  t.del(0, 2);
  t.ins(0, range ? ("zl::loop_range " + h + "; " + h).c_str() : holder, T_OTHER);
  put_text(p, ";");
  put_text(p, (" int " + c + ";\n").c_str());
  put_text(p, ("for (" + c + "=1;" + c + "<=forsize(" + h + ");" + c + "++) {\n").c_str());
  if (scalar && !range) {
    put_var(p, var, "=" + h + ".r(" + c + ");");
  } else {
    put_text(p, "forelem(");
    put_var(p, var, "," + h + "," + c + ");");
  }
}

// Index of the innermost open loop, -1 when none.
int innermost_loop(const parser_t& p) {
  for (int i = static_cast<int>(p.blocks.size()) - 1; i >= 0; i--)
    if (p.blocks[i].kind == parser_t::BLOCK_LOOP) return i;
  return -1;
}

// The text that closes an open case block.
void close_case(parser_t& p) { put_text(p, "break;\n}\n"); }

}  // namespace

// M: if x>0  ->  if (istrue(x>0)) {     (the condition is already in parentheses)
void translate_if_while(parser_t& p) {
  tokens_t& t = p.statement;
  bool loop = t.is(0, "while");
  open_block(p, loop ? parser_t::BLOCK_LOOP : parser_t::BLOCK_IF, loop ? "while" : "if");
  keyword(p, 0, loop ? "while " : "if ");
  t.ins(2, "istrue", T_OTHER);
  t.ins(3, "(", '(');
  t.ins_before_last(")", ')');
  put_text(p, " {");
  end_flags(p, true);
}

// The if that follows opens the next block, so a chain closes with one "}".
void translate_elseif(parser_t& p) {
  keyword(p, 0, "} else");
  p.brace_depth--;
  if (!p.blocks.empty()) p.blocks.pop_back();
  end_flags(p, true);
}

void translate_else(parser_t& p) {
  keyword(p, 0, "} else {");
  end_flags(p, true);
}

void translate_for(parser_t& p) {
  tokens_t& t = p.statement;
  if (t.istype(1, '(')) fatal_error_at(t.getline(0), "Do not use parenthesis with for");
  std::string var = t.gettext(1);
  int e = declare_variable(p, var.c_str());
  bool scalar = (p.table->entry_info(e).type_code & SCALAR_BIT) != 0;
  // A loop over a matrix gives the variable plain values.
  if (!scalar && !cell_expression(p, 3)) note_kind(p, e, false);
  open_block(p, parser_t::BLOCK_LOOP, "for");
  std::vector<std::string> after;
  if (!counting_loop(p, var, scalar ? "" : ".r", after)) general_loop(p, var, scalar);
  p.blocks.back().after = after;
  end_flags(p, true);
}

// M: switch e  ->  mswitch (e) {  beginmswitch
void translate_switch(parser_t& p) {
  open_block(p, parser_t::BLOCK_SWITCH, "switch");
  keyword(p, 0, "mswitch (");
  put_text(p, ") {\nbeginmswitch");
  end_flags(p, true);
}

// M: case v  ->  mcase (v) {      M: otherwise  ->  otherwise {
// An open case block of the same switch is closed first.
void translate_case(parser_t& p) {
  tokens_t& t = p.statement;
  parser_t::block_t* sw = nullptr;
  if (!p.blocks.empty() && p.blocks.back().kind == parser_t::BLOCK_SWITCH) sw = &p.blocks.back();
  bool otherwise = t.is(0, "otherwise");
  if (otherwise) {
    keyword(p, 0, "otherwise {");
  } else {
    t.mname(0);
    t.ins(1, " (", T_OTHER);
    put_text(p, ") {");
  }
  if (sw && sw->case_open) t.ins(0, "break;\n}\n", T_OTHER);
  if (sw) sw->case_open = 1;
  end_flags(p, true);
}

// M: do  ->  do {
void translate_do(parser_t& p) {
  open_block(p, parser_t::BLOCK_LOOP, "do");
  keyword(p, 0, "do {");
  p.blocks.back().do_loop = 1;
  end_flags(p, true);
}

namespace {

// Opens a block whose body runs under an error frame of the runtime:
// "{ zl::TYPE NAME; try {", the frame named by its label.
void open_frame(parser_t& p, parser_t::block_kind kind, const char* word, const char* type,
                const char* prefix) {
  open_block(p, kind, word);
  p.blocks.back().label = p.label_counter++;
  std::string frame = label_name(prefix, p.blocks.back().label);
  keyword(p, 0, ("{ zl::" + std::string(type) + " " + frame + "; try {").c_str());
  end_flags(p, true);
}

// Ends the protected body of the frame: an error raised in it is recorded.
std::string close_frame_body(const std::string& frame) {
  return "} catch (const zl::m_error& e) { " + frame + ".fail(e); }";
}

}  // namespace

// M: unwind_protect  ->  { zl::unwind_frame uw_0; try {
// An error in the body unwinds to the frame's catch; the cleanup runs either way.
void translate_unwind_protect(parser_t& p) {
  open_frame(p, parser_t::BLOCK_UNWIND, "unwind_protect", "unwind_frame", "uw_");
}

namespace {

parser_t::block_t& unwind_block(parser_t& p) {
  if (p.blocks.empty() || p.blocks.back().kind != parser_t::BLOCK_UNWIND || p.blocks.back().cleanup)
    fatal_error_at(p.statement.getline(0), "unwind_protect_cleanup without unwind_protect");
  return p.blocks.back();
}

// The protected body is over: "} catch (const zl::m_error& e) { uw_0.fail(e); }
// uw_0.cleanup();". A return in the body jumps to the exit label in front of
// the cleanup.
void begin_cleanup(parser_t& p, parser_t::block_t& b) {
  b.cleanup = 1;
  std::string frame = label_name("uw_", b.label);
  std::string exit = b.break_used ? " " + label_name("uw_exit_", b.label) + ":;" : "";
  put_text(p, (close_frame_body(frame) + exit + " " + frame + ".cleanup();").c_str());
}

// Index of the innermost unwind_protect block whose body is open, -1 when none.
int open_unwind_body(const parser_t& p, int below) {
  for (int i = below - 1; i >= 0; i--)
    if (p.blocks[i].kind == parser_t::BLOCK_UNWIND && !p.blocks[i].cleanup) return i;
  return -1;
}

// Leaving the function from inside the body of unwind_protect block i: the
// cleanup runs first (M: return inside unwind_protect), then the next
// enclosing body is left the same way, or the function returns.
std::string leave_through(parser_t& p, int i) {
  if (i < 0) return std::string("goto return_from_") + cpp_name(p.name);
  parser_t::block_t& b = p.blocks[i];
  b.break_used = 1;
  std::string frame = label_name("uw_", b.label);
  return "{ " + frame + ".leaving = 1; goto " + label_name("uw_exit_", b.label) + "; }";
}

}  // namespace

// M: unwind_protect_cleanup  ->  } catch (const zl::m_error& e) { uw_0.fail(e); } uw_0.cleanup();
void translate_unwind_cleanup(parser_t& p) {
  p.statement.del(0, 1);
  begin_cleanup(p, unwind_block(p));
  end_flags(p, true);
}

// M: try  ->  { zl::try_frame tc_0; try {
// An error in the body unwinds to the frame's catch. Leaving the body by break,
// continue or return ends the frame's block, whose destructor unregisters it.
void translate_try(parser_t& p) { open_frame(p, parser_t::BLOCK_TRY, "try", "try_frame", "tc_"); }

namespace {

// The body is over: "} catch (const zl::m_error& e) { tc_0.fail(e); }
// tc_0.cleanup(); if (tc_0.caught()) {", the handler running only after an error.
void begin_catch(parser_t& p, parser_t::block_t& b) {
  b.cleanup = 1;
  std::string frame = label_name("tc_", b.label);
  put_text(p, (close_frame_body(frame) + " " + frame + ".cleanup(); if (" + frame + ".caught()) {").c_str());
}

}  // namespace

// M: catch err  ->  } catch (const zl::m_error& e) { tc_0.fail(e); } tc_0.cleanup(); if (tc_0.caught()) { err=tc_0.exception();
void translate_catch(parser_t& p) {
  tokens_t& t = p.statement;
  if (p.blocks.empty() || p.blocks.back().kind != parser_t::BLOCK_TRY || p.blocks.back().cleanup)
    fatal_error_at(t.getline(0), "catch without try");
  parser_t::block_t& b = p.blocks.back();
  std::string err = t.istype(1, T_NAME) ? t.gettext(1) : "";
  t.del(0, t.gettop());
  begin_catch(p, b);
  if (!err.empty()) {
    note_kind(p, declare_variable(p, err.c_str()), false);
    p.statement.ins_before_last(err.c_str(), T_NAME);
    put_text(p, ("=" + label_name("tc_", b.label) + ".exception();").c_str());
  }
  end_flags(p, true);
}

// M: until x>3  ->  } while (!istrue((x>3)));    (the condition is in parentheses)
void translate_until(parser_t& p) {
  tokens_t& t = p.statement;
  if (p.blocks.empty() || !p.blocks.back().do_loop)
    fatal_error_at(t.getline(0), "until without do");
  parser_t::block_t b = p.blocks.back();
  p.blocks.pop_back();
  p.brace_depth--;
  // The condition stays between the keyword and the line end; the text
  // before it closes the body, the text after it ends the loop.
  int last = t.gettop();
  t.ins(last, "));", T_OTHER);
  if (b.break_used)
    t.ins(last + 1, (" " + label_name("loop_exit_", b.label) + ":;").c_str(), T_OTHER);
  std::string head = b.continue_used ? label_name("loop_next_", b.label) + ":;\n" : "";
  keyword(p, 0, (head + "} while (!istrue(").c_str());
  end_flags(p, true);
}

// Closes the innermost block; an end at the function's own level writes
// nothing. A script has no such level, and a function only one end of its own.
void translate_end(parser_t& p) {
  tokens_t& t = p.statement;
  t.del(0, 1);
  end_flags(p, true);
  if (p.blocks.empty()) {
    if (p.info.type_code != p.function_type_code || p.function_ended)
      fatal_error_at(t.getline(0), "'end' without an open block");
    p.function_ended = 1;
    return;
  }
  parser_t::block_t b = p.blocks.back();
  if (b.do_loop) fatal_error_at(t.getline(0), "a do loop ends with until, not end");
  p.blocks.pop_back();
  p.brace_depth--;
  if (b.kind == parser_t::BLOCK_SWITCH) {
    if (b.case_open) close_case(p);
    put_text(p, "} endmswitch;");
    return;
  }
  if (b.kind == parser_t::BLOCK_TRY) {
    if (!b.cleanup) begin_catch(p, b);
    put_text(p, "} }");
    return;
  }
  if (b.kind == parser_t::BLOCK_UNWIND) {
    if (!b.cleanup) begin_cleanup(p, b);
    std::string frame = label_name("uw_", b.label);
    put_text(p, (" " + frame + ".finish();").c_str());
    if (b.break_used) {
      int outer = open_unwind_body(p, static_cast<int>(p.blocks.size()));
      put_text(p, (" if (" + frame + ".leaving) " + leave_through(p, outer) + ";").c_str());
    }
    put_text(p, " }");
    return;
  }
  if (b.continue_used) put_text(p, (label_name("loop_next_", b.label) + ":;\n").c_str());
  put_text(p, "}");
  for (size_t i = 0; i < b.after.size(); i++) {
    if (i % 2) p.statement.ins_before_last(b.after[i].c_str(), T_NAME);
    else put_text(p, b.after[i].c_str());
  }
  if (b.break_used) put_text(p, (" " + label_name("loop_exit_", b.label) + ":;").c_str());
}

// Inside a loop break and continue stay; outside they become a return. In a
// case block of a switch inside the loop they jump to the loop's labels, since
// a C++ break there would only leave the case.
void translate_break(parser_t& p) {
  tokens_t& t = p.statement;
  p.lex.display = 0;
  int loop = innermost_loop(p);
  if (loop < 0) {
    t.settext(0, "return", T_NAME);
    return;
  }
  bool is_break = t.is(0, "break");
  if (open_unwind_body(p, static_cast<int>(p.blocks.size())) > loop)
    fatal_error_at(t.getline(0),
                   "break or continue out of an unwind_protect body is not supported");
  bool in_switch = false;
  for (size_t i = loop + 1; i < p.blocks.size(); i++)
    in_switch = in_switch || p.blocks[i].kind == parser_t::BLOCK_SWITCH;
  if (!in_switch) {
    keyword(p, 0, is_break ? "break" : "continue");
    return;
  }
  parser_t::block_t& b = p.blocks[loop];
  if (b.label < 0) b.label = p.label_counter++;
  if (is_break) b.break_used = 1;
  else b.continue_used = 1;
  keyword(p, 0, ("goto " + label_name(is_break ? "loop_exit_" : "loop_next_", b.label)).c_str());
}

// M: return  ->  goto return_from_f     (the epilogue writes the label)
// Inside the body of unwind_protect the cleanup runs on the way out.
void translate_return(parser_t& p) {
  int unwind = open_unwind_body(p, static_cast<int>(p.blocks.size()));
  keyword(p, 0, leave_through(p, unwind).c_str());
  p.return_used = 1;
  end_flags(p, false);
}

void translate_par_run(parser_t& p) {
  p.statement.del(0, 1);
  p.parallel_call = 1;
}

void translate_par_sync(parser_t& p) {
  keyword(p, 0, "par_sync");
  end_flags(p, false);
}
