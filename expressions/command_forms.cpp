// Command forms: M command syntax (hold on, save f a b) becomes a call; unsupported commands are dropped.
#include "expressions/command_forms.h"

#include <cstdio>
#include <string>

#include "driver/base/messages.h"

static const char commands[37][10] = {
    "cd",    "clear", "hold",   "type", "delete", "deleteM", "axis",
    "clf",   "cla",   "pause",  "pauseM", "echo", "load",    "save",
    "format", "grid", "more",   "warning", "subplot", "close", "figure",
    "mkdir", "rmdir", "copyfile", "movefile", "ls", "dir", "setenv",
    "print", "colormap", "shading", "box", "legend", "colorbar", "drawnow", "dbstop", "dbclear"};

static const char* const unsupported[] = {"diary", "pack", "keyboard", "help", "simulink"};

static bool is_command(const tokens_t& t) {
  if (!t.istype(0, T_NAME)) return false;  // !dir is a shell escape
  for (const auto& name : commands) {
    if (!name[0]) fatal_error("postfun: check array size");
    if (t.is(0, name)) return true;
  }
  return false;
}

int unsupported_pass(parser_t& p) {
  tokens_t& t = p.statement;
  for (const char* name : unsupported) {
    if (!t.is(0, name)) continue;
    char text[128];
    std::snprintf(text, sizeof text, "parser_t::translate: %s not supported - ignored", name);
    // The warning quotes the statement's line; the lexer's counter stays as it is.
    int line = current_line;
    current_line = t.getline(0);
    show_error(text);
    current_line = line;
    t.reset();
    p.lex.display = 0;
    return 1;
  }
  return 0;
}

static bool is_word(const tokens_t& t, int i) {
  int kind = t.gettype(i);
  return kind == T_NAME || kind == T_NUMBER || kind == T_QUOTED;
}

// M: cd ..  cd lib   ->   C++: cd("..")  cd("lib")
// The directory may arrive in pieces (.. is read as two dots); two words
// side by side can only have been separated by a blank.
static void directory_argument(parser_t& p) {
  tokens_t& t = p.statement;
  std::string dir;
  for (int i = 1; i < t.gettop(); i++) {
    if (i > 1 && is_word(t, i - 1) && is_word(t, i))
      fatal_error_at(t.getline(0), "Use cd('x') instead of cd x");
    std::string piece = t.gettext(i);
    if (t.gettype(i) == T_QUOTED && piece.size() >= 2) piece = piece.substr(1, piece.size() - 2);
    dir += piece;
  }
  t.del(2, t.gettop() - 2);
  t.settext(1, dir.c_str(), T_NAME);
  t.quote(1);
  // Functions in the new directory are found during this translation.
  if (dir != ".." && p.project) p.project->add_search_dir(dir.c_str());
}

// M: delete data/*.txt  ->  the one word "data/*.txt": the lexer cuts a word
// at its punctuation, and only a blank can have parted two words side by side.
static void join_words(tokens_t& t) {
  bool last_word = is_word(t, 1);
  for (int i = 2; i < t.gettop(); i++) {
    bool word = is_word(t, i);
    if (!(last_word && word)) {
      std::string joined = std::string(t.gettext(i - 1)) + t.gettext(i);
      t.del(i, 1);
      t.settext(i - 1, joined.c_str(), T_NAME);
      i--;
    }
    last_word = word;
  }
}

// save and load name variables after the file name, and clear names
// variables; every other command takes text words only (warning off all).
static void command_arguments(parser_t& p) {
  tokens_t& t = p.statement;
  if (t.is(0, "cd")) return directory_argument(p);
  if (t.is(0, "clear")) {
    // clear all empties every variable, clear global the globals only
    // (nop_G marks it for the writer, which lists them).
    if (t.is(1, "all")) t.settext(1, "nop_M", T_NAME);
    if (t.is(1, "global")) t.settext(1, "nop_G", T_OTHER);
    return;
  }
  bool text_only = !t.is(0, "save") && !t.is(0, "load");
  if (text_only) join_words(t);
  for (int i = 1; i < t.gettop(); i++)
    if (i == 1 || (text_only && is_word(t, i))) t.quote(i);
  if (t.is(0, "format")) t.del(2, t.gettop() - 2);
}

// The option words of clear: clear -all is clear all, clear -global clear
// global, and clear variables (-v) is clear alone. Returns false for clear
// functions and the other kinds of names a compiled program has none of.
static bool clear_options(tokens_t& t) {
  if (t.gettop() < 2) return true;
  std::string w = t.gettext(1);
  int n = 1;
  if (w == "-" && t.gettop() >= 3) w += t.gettext(n++ + 1);
  if (w == "-all" || w == "-a" || w == "-global" || w == "-g") {
    t.del(1, n);
    t.ins(1, w[1] == 'a' ? "all" : "global", T_NAME);
  } else if (w == "variables" || w == "-variables" || w == "-v") {
    t.del(1, n);
  } else if (w == "functions" || w == "-functions" || w == "-f" || w == "classes" || w == "-classes" ||
             w == "-c" || w == "mex") {
    return false;
  }
  return true;
}

// M: clf  hold on  save f a b  clear x y  format long e
// C++: clf()  hold("on")  save("f",a,b)  clear(x,y)  format("long")
bool command_syntax(const tokens_t& t) { return is_command(t) && !t.is(1, "="); }

int command_form_pass(parser_t& p) {
  tokens_t& t = p.statement;
  if (!command_syntax(t)) return 0;
  // These commands print nothing, with or without a semicolon.
  p.lex.display = 0;
  if (t.is(0, "clear") && !clear_options(t)) {
    t.reset();
    return 1;
  }
  if (t.gettop() == 1) {
    t.ins(1, "(", '(');
    t.ins(2, ")", ')');
    return 1;
  }
  if (t.is(1, "(")) return 1;
  command_arguments(p);
  for (int i = t.gettop() - 1; i >= 2; i--) t.ins(i, ",", ',');
  t.ins(1, "(", '(');
  t.ins_before_last(")", ')');
  return 1;
}
