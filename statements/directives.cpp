// Directives and special statements: declarations, defines, comments, verbatim lines, shell escapes, save and load.
#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <set>
#include <string>

#include "driver/base/messages.h"
#include "expressions/expr.h"
#include "statements/steps.h"

namespace {

// A directive writes nothing: only the final newline stays.
void empty_statement(tokens_t& t) { t.del(0, t.gettop()); }

// Options of save and load. ascii, v7 (7) and z (zip) change the call; the
// others are the forms the library writes anyway (mat, v6) or reads alike.
const char* const save_options[] = {"v4", "ascii", "mat", "double", "mdouble", "tabs", "append",
                                    "v6",  "6",     "v7",  "7",      "z",       "zip"};

// M: save -v7 f.mat x  ->  save f.mat x -v7;  save('-v7', 'f', 'x')  ->  save('f', 'x', '-v7')
// Options before the file name move to the end, where they are looked for; the
// file name, now the first argument, is quoted as the command form quotes it.
void options_after_file_name(tokens_t& t) {
  for (;;) {
    bool word = t.is(2, "\"-\"") && t.is(3, ",") && t.is(5, ",");  // save -v7 f ...
    bool text = t.istype(2, T_QUOTED) && t.gettext(2)[1] == '-' && t.is(3, ",");  // save('-v7', ...
    if (!word && !text) return;
    std::string dash = t.gettext(2), option = word ? t.gettext(4) : "";
    int dash_type = t.gettype(2), option_type = word ? t.gettype(4) : 0;
    int close = t.gettop() - 1;
    t.ins(close, ",", ',');
    t.ins(close + 1, dash.c_str(), dash_type);
    if (word) {
      t.ins(close + 2, ",", ',');
      t.ins(close + 3, option.c_str(), option_type);
    }
    t.del(2, word ? 4 : 2);
    t.quote(2);
  }
}

// Deletes the option `word` (as the words "-" and word, or as "-word");
// returns whether it was there.
bool take_option(tokens_t& t, const char* word) {
  for (int k = 3; k < t.gettop(); k++) {
    bool dash = t.is(k - 2, "-") || t.is(k - 2, "\"-\"");  // a first argument is a string
    bool word_token = t.istype(k, T_NAME) || t.istype(k, T_NUMBER);  // -v7, -7
    if (!word_token || !t.is(k, word) || !t.is(k - 1, ",") || !dash) continue;
    if (!t.is(k - 3, ",")) fatal_error_at(t.getline(0), "flags can not appear before file name");
    t.del(k - 3, 4);
    return true;
  }
  std::string joined = std::string("-") + word;
  for (int k = 3; k < t.gettop(); k++) {
    if (t.is(k, joined.c_str()) && t.is(k - 1, ",")) {
      t.del(k - 1, 2);
      return true;
    }
  }
  return false;
}

// Escapes the characters that end or change a C++ string literal.
std::string escaped(const char* text) {
  std::string s;
  for (; *text; text++) {
    if (*text == '\\' || *text == '"') s += '\\';
    s += *text;
  }
  return s;
}

}  // namespace

// M: global a b   or   global type a b
void translate_global(parser_t& p) {
  tokens_t& t = p.statement;
  symbol_info info;
  info.type_code = p.default_type;
  int k = 1;
  int type = t.istype(1, T_NAME) ? datatypes.find(t.gettext(1)) : -1;
  if (type >= 0 && t.istype(2, T_NAME)) {
    info.type_code = type;
    k = 2;
  }
  for (; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME)) continue;
    int e = p.table->add(t.gettext(k), SYM_GLOBAL, info);
    p.table->entry_info(e).type_code = info.type_code;
    p.global_count++;
  }
  empty_statement(t);
}

// M: persistent n  ->  persistent_scope<decltype(n)> n_scope(n,"n");
// A persistent variable keeps its value from one call to the next and starts
// as []: a static of the function, declared ahead of the body with the type
// that the function's assignments give it. It is a live named variable (exist,
// display) during each call.
void translate_persistent(parser_t& p) {
  tokens_t& t = p.statement;
  if (p.info.type_code != p.function_type_code)
    fatal_error_at(t.getline(0), "persistent variables belong in a function");
  std::string text;
  for (int k = 1; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME)) continue;
    std::string name = t.gettext(k);
    int e = p.table->add(name.c_str(), SYM_DECLARED, symbol_info());
    p.table->entry_info(e).type_code = p.default_type;
    p.persistent.push_back({name, t.getline(0)});
    text += "persistent_scope<decltype(" + name + ")> " + name + "_scope(" + name + ",\"" +
            name + "\");";
  }
  t.del(1, t.gettop() - 1);
  t.settext(0, text.c_str(), T_OTHER);
  p.lex.display = 0;
  p.terminator = 0;
}

// M: define N 10   (later N reads as 10). A name defined twice keeps its first value.
void translate_define(parser_t& p) {
  tokens_t& t = p.statement;
  if (t.gettop() >= 3 && p.table->lookup(t.gettext(1), SYM_DEFINE_FROM) < 0) {
    symbol_info info;
    p.table->add(t.gettext(1), SYM_DEFINE_FROM, info, true);
    p.table->add(t.gettext(2), SYM_DEFINE_TO, info, true);
  }
  empty_statement(t);
}

// M: cell a b, scalar k, declare x, or a data type name followed by names.
void translate_declaration(parser_t& p) {
  tokens_t& t = p.statement;
  const char* kind = t.gettext(0);
  int type = -1;
  if (std::strcmp(kind, "cell") && std::strcmp(kind, "scalar") && std::strcmp(kind, "declare"))
    type = datatypes.find(kind);
  for (int k = 1; k < t.gettop(); k++) {
    if (!t.istype(k, T_NAME)) continue;
    int& code = p.table->entry_info(declare_variable(p, t.gettext(k))).type_code;
    // A structure is a value like any other: `struct s` keeps the file's type.
    if (type >= 0 && type != datatypes.struct_type()) code = (code & ~TYPE_INDEX_MASK) | type;
    else if (!std::strcmp(kind, "cell")) code |= CELL_BIT;
    else if (!std::strcmp(kind, "scalar")) code |= SCALAR_BIT;
  }
  empty_statement(t);
}

// M: % note  ->  // note        M: %ZORVEX% C x_M = 0;  ->  x_M = 0;
void translate_comment(parser_t& p) {
  tokens_t& t = p.statement;
  static const char prefix[] = "ZORVEX% ";
  const size_t n = sizeof prefix - 1;
  std::string text = t.gettext(0);
  if (text.compare(0, n, prefix) == 0) {
    if (text.size() <= n || text[n] != 'C')
      fatal_error_at(t.getline(0), "Unknown ZORVEX directive: %s", text.c_str() + n);
    t.settext(0, text.size() > n + 2 ? text.c_str() + n + 2 : "", T_OTHER);
  } else {
    t.settext(0, ("//" + text).c_str(), T_OTHER);
  }
  p.lex.display = 0;
  p.terminator = 0;
}

// M: !dir  ->  system("dir")
void translate_shell(parser_t& p) {
  tokens_t& t = p.statement;
  std::string command = "\"" + escaped(t.gettext(0)) + "\"";
  t.settext(0, "system", T_OTHER);
  t.ins(1, "(", '(');
  t.ins(2, command.c_str(), T_QUOTED);
  t.ins(3, ")", ')');
  p.lex.display = 0;
}

// In the optimisers the objective function is called through feval:
// eval(evalstr) -> feval(funfcn,x) in fmin and fmins, feval(FUN,x) in fminu and leastsq.
void substitute_optimiser_call(parser_t& p) {
  const char* fun = nullptr;
  if (!std::strcmp(p.name, "fmin") || !std::strcmp(p.name, "fmins")) fun = "funfcn";
  if (!std::strcmp(p.name, "fminu") || !std::strcmp(p.name, "leastsq")) fun = "FUN";
  if (!fun) return;
  tokens_t& t = p.statement;
  for (int k = 0; k + 3 < t.gettop(); k++) {
    if (!t.is(k, "eval") || !t.is(k + 1, "(") || !t.is(k + 2, "evalstr") || !t.is(k + 3, ")"))
      continue;
    t.settext(k, "feval", T_NAME);
    t.settext(k + 2, fun, T_NAME);
    t.ins(k + 3, ",", ',');
    t.ins(k + 4, "x", T_NAME);
  }
}

// M: print_usage()  ->  print_usage("f"): the runtime's report names the
// function whose caller got its arguments wrong.
void name_print_usage(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k < t.gettop(); k++) {
    if (!is_name(t, k, "print_usage") || p.table->lookup("print_usage", SYM_ANY_VARIABLE) >= 0)
      continue;
    if (t.istype(k + 1, '(') && !t.istype(k + 2, ')')) continue;  // a name given already
    if (t.istype(k + 1, '(')) t.del(k + 1, 2);
    t.ins(k + 1, "(", '(');
    t.ins(k + 2, (std::string("\"") + p.name + "\"").c_str(), T_QUOTED);
    t.ins(k + 3, ")", ')');
  }
}

// M: toc  toc;  toc(t);  ->  toc_show()  toc_show(t)   (a toc that nobody
// takes prints the time elapsed, with or without the semicolon)
void show_bare_toc(parser_t& p) {
  tokens_t& t = p.statement;
  if (!is_name(t, 0, "toc") || p.table->lookup("toc", SYM_ANY_VARIABLE) >= 0) return;
  if (t.gettop() > 1) {
    if (!t.istype(1, '(')) return;
    int depth = 0, k = 1;
    for (; k < t.gettop(); k++) {
      if (t.istype(k, '(')) depth++;
      if (t.istype(k, ')') && --depth == 0) break;
    }
    if (k != t.gettop() - 1) return;
  }
  t.settext(0, "toc_show", T_NAME);
  if (t.gettop() == 1) {
    t.ins(1, "(", '(');
    t.ins(2, ")", ')');
  }
  p.lex.display = 0;
}

// M: mfilename  mfilename('fullpath')  ->  mfilename("/dir/f.m")  mfilename("/dir/f.m",'fullpath'):
// the runtime answers from the path of the M-file that holds the call.
void name_mfilename(parser_t& p) {
  tokens_t& t = p.statement;
  for (int k = 0; k < t.gettop(); k++) {
    if (!is_name(t, k, "mfilename") || p.table->lookup("mfilename", SYM_ANY_VARIABLE) >= 0) continue;
    char* full = realpath(current_file, nullptr);
    std::string path = std::string("\"") + (full ? full : current_file) + "\"";
    std::free(full);
    bool empty_call = t.istype(k + 1, '(') && t.istype(k + 2, ')');
    if (empty_call) t.del(k + 1, 2);
    if (t.istype(k + 1, '(')) {
      t.ins(k + 2, path.c_str(), T_QUOTED);
      t.ins(k + 3, ",", ',');
    } else {
      t.ins(k + 1, "(", '(');
      t.ins(k + 2, path.c_str(), T_QUOTED);
      t.ins(k + 3, ")", ')');
    }
  }
}

// M: mkdir d  rmdir d  copyfile a b  movefile a b  ls *.m  dir  as whole statements
// C++: mkdir_cmd("d") ... ls_cmd((CL("*.m"))): a call that nothing takes the result of
// warns, stops or prints as M's does when asked for no output.
void statement_only_forms(parser_t& p) {
  static const char* const names[] = {"mkdir", "rmdir", "copyfile", "movefile", "ls", "dir"};
  tokens_t& t = p.statement;
  if (p.scan_only) return;  // the scan knows no library names
  bool whole = whole_call(p) >= 0;
  for (const char* name : names) {
    if (!whole || !is_name(t, 0, name) || p.table->lookup(name, SYM_ANY_VARIABLE) >= 0) continue;
    t.settext(0, (std::string(name) + "_cmd").c_str(), T_NAME);
    if (t.gettop() == 1) {
      t.ins(1, "(", '(');
      t.ins(2, ")", ')');
    }
    p.lex.display = 0;
    return;
  }
}

// M: s = warning('off', id)  ->  s = warning_state('off', id)
// M: s = disp(x)  ->  s = disp_text(x)     M: n = fprintf(f, x)  ->  n = fprintf_count(f, x)
// M: [az, el] = view  ->  [az, el] = view_angles
// M: [c, h] = contour(z)  ->  [c, h] = contour_matrix(z)
// The forms of statement-only library functions that give a value (the state
// before the call, the current angles, the contour matrix, the text shown or
// the count of bytes written); the statement
// forms have no result.
void valued_forms(parser_t& p) {
  static const char* const forms[][2] = {{"warning", "warning_state"},
                                                {"view", "view_angles"},
                                                {"contour", "contour_matrix"},
                                                {"contourf", "contourf_matrix"},
                                                {"disp", "disp_text"},
                                                {"fprintf", "fprintf_count"},
                                                {"printf", "printf_count"}};
  tokens_t& t = p.statement;
  int eq = t.find("=");
  if (p.scan_only || eq < 1 || !t.istype(eq + 1, T_NAME)) return;
  bool whole = t.gettop() == eq + 2 || (t.is(eq + 2, "(") && closing_bracket(t, eq + 2) == t.gettop() - 1);
  for (const auto& f : forms)
    if (whole && is_name(t, eq + 1, f[0]) && p.table->lookup(f[0], SYM_ANY_VARIABLE) < 0)
      t.settext(eq + 1, f[1], T_NAME);
}

// M: load bwmorph  ->  load bwmorph lut
void complete_load_bwmorph(parser_t& p) {
  tokens_t& t = p.statement;
  if (t.gettop() == 2 && is_name(t, 0, "load") && t.is(1, "bwmorph"))
    t.ins_before_last("lut", T_NAME);
}

// M: save f  ->  save("f",a,b,...), load f  ->  load("f",a,b,...): every
// matrix and cell variable of the function (save writes those that hold a
// value, load sets those that the file holds); numbers kept as C++ doubles
// are left out. A name that the function only reads stays unknown
// and is reported where it is read.
static void name_every_variable(parser_t& p) {
  tokens_t& t = p.statement;
  for (int e : known_variables(p, true, true)) {
    int type = p.table->entry_info(e).type_code;
    if ((type & SCALAR_BIT) || p.internal.count(p.table->entry_name(e))) continue;
    t.ins(t.gettop() - 1, ",", ',');
    t.ins(t.gettop() - 1, p.table->entry_name(e), T_NAME);
  }
}

// save("f",a,b) -> save("f",&a,&b); load("f",-,ascii,x) -> loadascii("f",&x)
void translate_save_load(parser_t& p) {
  tokens_t& t = p.statement;
  p.lex.display = 0;
  options_after_file_name(t);
  for (int k = 3; k < t.gettop(); k++)
    if (t.istype(k, T_QUOTED)) t.unquote(k);
  std::set<std::string> given;
  for (const char* option : save_options)
    if (take_option(t, option)) given.insert(option);
  if (given.count("append")) fatal_error_at(t.getline(0), "save: -append not supported");
  bool load = t.is(0, "load");
  bool ascii = given.count("ascii") && !given.count("mat");
  // Octave compresses a -v7 file's variables and gzips the whole of any other
  // file that -z saves; load reads either as it finds it.
  bool v7 = given.count("v7") || given.count("7"), gzip = given.count("z") || given.count("zip");
  if (load) {
    if (ascii) t.settext(0, "loadascii", T_NAME);
  } else if (ascii || v7 || gzip) {
    t.settext(0, ascii ? (gzip ? "saveasciiz" : "saveascii") : v7 ? "savev7" : "savez", T_NAME);
  }
  if (t.gettop() - 2 <= 2 && !given.count("ascii")) name_every_variable(p);
  if (t.gettop() - 2 <= 2)
    fatal_error_at(t.getline(0), "load/save: variables must be explicitly stated");
  for (int k = t.gettop() - 2; k > 3; k -= 2) {
    if (load) declare_variable(p, t.gettext(k));
    t.ins(k, "&", T_OTHER);
  }
}
