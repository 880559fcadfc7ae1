// Foreign-language declarations: one declaration writer per language over a parsed prototype.
#include "lang/LANG.h"

#include <cstdio>
#include <sstream>

#include "config/Ini.h"
#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

namespace {

// parse_prototype rejects a prototype if any of its name or letter lists is longer than this.
const int list_limit = 255;

// The type letter of a word: the first word of a line gives the return letter.
char letter_of(const std::string& word) {
  // Matching is by prefix, so "int" and "double" also match a word that merely begins with them.
  if (word.compare(0, 3, "int") == 0) return 'i';
  if (word.compare(0, 6, "double") == 0 || word.compare(0, 6, "m_type") == 0) return 'd';
  // "M<" or a two-letter type such as "Mr<" is a matrix: for "Mr<double>", word[2] is '<'.
  if (!word.empty() && word[0] == 'M' &&
      ((word.size() > 1 && word[1] == '<') || (word.size() > 2 && word[2] == '<')))
    return 'm';
  if (word == "constM") return 'm';
  return '?';
}

bool holds(const std::string& line, const char* part) {
  return line.find(part) != std::string::npos;
}

// Where the foreign declarations of a language differ from each other.
struct language_t {
  int code;
  const char* ext;
  const char* comment_start;
  const char* comment_end;
  const char* separator;
  const char* in_prefix;
  const char* in_suffix;
  const char* out_prefix;
  const char* out_suffix;
  // Each '$' in the prefixes and suffixes is replaced with the type name for a parameter's letter.
  const char* types[3];       // by letter: d, i, m
  const char* unix_matrix;    // a matrix handle where pointers are 64 bits wide
};

// Matrices cross as handles. The Windows forms hold a handle in a 32-bit integer;
// on Unix a handle is a pointer, so each language gets its pointer-sized integer.
const language_t languages[LANG_COUNT] = {
    {LANG_VB, "bas", "'", "", ", ", "ByVal ", " As $", "ByRef ", " As $",
     {"Double", "Long", "Long"}, "LongPtr"},
    {LANG_DELPHI, "pas", "{", "}", "; ", "", ": $", "var ", " : $",
     {"Double", "LongInt", "LongInt"}, "NativeInt"},
    {LANG_C, "c", "//", "", ", ", "$ ", "", "$* ", "", {"m_type", "int", "void*"}, "void*"},
    {LANG_PB, "pb", "//", "", ", ", "$ ", "", "ref $ ", "", {"double", "long", "long"}, "longptr"},
    {LANG_ADA, "ads", "--", "", "; ", "", ": in $", "", " : in out $",
     {"Long_Float", "Integer", "Integer"}, "System.Address"},
};

int index_of(int language) {
  for (int k = 0; k < LANG_COUNT; k++)
    if (languages[k].code == language) return k;
  // An unknown language code is fatal.
  fatal_error("unknown target");
}

std::string type_name(const language_t& l, char letter, bool unix_forms) {
  switch (letter) {
    case 'd': return l.types[0];
    case 'i': return l.types[1];
    case 'm': return unix_forms ? l.unix_matrix : l.types[2];
    // A letter that is none of d, i and m is written as "NODT ".
    default: return "NODT ";
  }
}

// Ada allows no "__" inside a name and no "_" at either end (s__o, the output s).
std::string ada_name(const std::string& name) {
  std::string out;
  // Leading underscores are dropped and runs are squeezed to one. "_x__y_" gives "x_y" after the
  // trailing underscore is removed.
  for (char c : name)
    if (c != '_' || (!out.empty() && out.back() != '_')) out += c;
  while (!out.empty() && out.back() == '_') out.pop_back();
  return out;
}

// What every declaration writer gets: the prototype and its names and types.
struct decl_t {
  // The decl_t holds a reference to the prototype, which must outlive it.
  const prototype_t& p;
  const language_t& lang;
  bool unix_forms;
  std::string exported, alias, dll;

  std::string type(char letter) const { return type_name(lang, letter, unix_forms); }
  // Names and letters in pairs, as long as both last; one first-flag for both lists.
  void pairs(std::ostream& out, bool& first, const std::string& names, const std::string& letters,
             const char* prefix, const char* suffix) const {
    std::size_t at = 0;
    for (char letter : letters) {
      // Names form a '$'-terminated list, with one letter per parameter. For C, the names "a$b$"
      // and the letters "md" give "void* a, m_type b".
      std::size_t end = names.find('$', at);
      if (end == std::string::npos) break;
      std::string name = names.substr(at, end - at);
      if (lang.code == LANG_ADA) name = ada_name(name);
      at = end + 1;
      // The shared first flag puts a separator before every parameter but the first across both
      // lists.
      if (!first) out << lang.separator;
      first = false;
      std::string pre = prefix, post = suffix;
      replace_dollar(pre, letter);
      replace_dollar(post, letter);
      out << pre << name << post;
    }
  }
  void replace_dollar(std::string& text, char letter) const {
    std::size_t d = text.find('$');
    if (d != std::string::npos) text.replace(d, 1, type(letter));
  }
  std::string lists() const {
    std::ostringstream out;
    bool first = true;
    pairs(out, first, p.in_names, p.in_letters, lang.in_prefix, lang.in_suffix);
    // A function's outputs are not parameters: its single output is the return value.
    if (p.procedure) pairs(out, first, p.out_names, p.out_letters, lang.out_prefix, lang.out_suffix);
    return out.str();
  }
  bool has_parameters() const {
    return !p.in_names.empty() || (p.procedure && !p.out_names.empty());
  }
  // The result type is the first output letter.
  std::string result() const { return p.out_letters.empty() ? "NODT " : type(p.out_letters[0]); }
};

void declare_vb(std::ostream& out, const decl_t& d) {
  // For example: Declare Function f Lib "x.dll" Alias "_f@8" (ByVal a As Long, ByVal b As Double)
  // As Double.
  out << (d.p.procedure ? "Declare Sub      " : "Declare Function ") << d.exported << " Lib \""
      << d.dll << "\" Alias \"" << d.alias << "\" (" << d.lists() << ")";
  if (!d.p.procedure) out << " As " << d.result();
}

// Free Pascal on Unix knows stdcall only on 32-bit Intel; cdecl is the C convention.
void declare_delphi(std::ostream& out, const decl_t& d) {
  out << (d.p.procedure ? "procedure " : "function  ") << d.exported;
  if (d.has_parameters()) out << "(" << d.lists() << ")";
  if (!d.p.procedure) out << ": " << d.result();
  out << "; " << (d.unix_forms ? "cdecl" : "stdcall") << "; external '" << d.dll << "' name '"
      << d.alias << "';";
}

// C has no _stdcall on Unix: there the exports use the one C convention.
void declare_c(std::ostream& out, const decl_t& d) {
  char head[64];
  // The type is padded to 8 columns so the declarations line up.
  std::snprintf(head, sizeof head, "%-8s", d.p.procedure ? "void" : d.result().c_str());
  out << head << (d.unix_forms ? " " : " _stdcall ") << d.exported << "(" << d.lists() << ");";
}

void declare_pb(std::ostream& out, const decl_t& d) {
  if (d.p.procedure) out << "subroutine      ";
  else out << "function " << d.result() << " ";
  out << d.exported;
  if (d.has_parameters()) out << "(" << d.lists() << ")";
  out << " library \"" << d.dll << "\";";
}

// GNAT has no DLL_Stdcall convention; on Unix the exports are C functions.
void declare_ada(std::ostream& out, const decl_t& d) {
  // A prototype with more than 9 inputs and outputs together gets no Ada declaration. The caller
  // still writes the line end.
  if (d.p.in_letters.size() + d.p.out_letters.size() > 9) return;
  out << (d.p.procedure ? "procedure " : "function ") << d.exported;
  if (d.has_parameters()) out << "(" << d.lists() << ")";
  if (!d.p.procedure) out << " return " << d.result();
  out << ";\n" << "pragma Import (" << (d.unix_forms ? "C" : "DLL_Stdcall") << ", " << d.exported
      << ", \"" << d.exported << "\");";
}

void declare(std::ostream& out, const decl_t& d) {
  switch (d.lang.code) {
    case LANG_VB: return declare_vb(out, d);
    case LANG_DELPHI: return declare_delphi(out, d);
    case LANG_C: return declare_c(out, d);
    case LANG_PB: return declare_pb(out, d);
    // Any language code besides the four above is written as Ada.
    default: return declare_ada(out, d);
  }
}

// Compilers whose codes lie from CC_CXX to CC_XLC get the Unix forms.
bool unix_compiler(int compiler) { return compiler >= CC_CXX && compiler <= CC_XLC; }

}  // namespace

// M<double> f(M<double> a, double b, i_o_t, Mr<double> c);   ->   inputs a (m), b (d), output c (m)
bool parse_prototype(const std::string& line, bool result_parameter, prototype_t& p) {
  if (line.size() <= 9) return false;
  std::string head = line.substr(0, 255);
  // Only the first 255 characters are checked for the closing ");", so a shorter line must end
  // with it.
  if (head.size() < 2 || head.compare(head.size() - 2, 2, ");") != 0) return false;
  for (const char* bad : {"operator ", "ostream&", "char* ", "char *", "< M", "constMM"})
    if (holds(line, bad)) return false;
  std::size_t open = line.find('(');
  if (open == std::string::npos) return false;
  // The name runs from the last blank before '(' to the '(': "M<double> f(" gives "f".
  std::size_t name_start = line.find_last_of(' ', open);
  name_start = name_start == std::string::npos ? 0 : name_start + 1;
  p = prototype_t();
  p.name = line.substr(name_start, open - name_start);
  // The whole line is matched by prefix, so its first word decides the return letter.
  char result = letter_of(line);
  // A return type with no letter, such as void, makes a procedure, as does a result passed as a
  // parameter.
  p.procedure = result == '?' || result_parameter;
  std::size_t close = line.find(')', open);
  std::string params = line.substr(open + 1, close - open - 1);
  bool outputs = false;
  // Each word split off by blanks and commas is either a type, which gives a letter, or a name.
  // "i_o_t" switches to the outputs. "M<double> a, double b, i_o_t, Mr<double> c" gives inputs
  // "a$b$"/"md" and outputs "c$"/"m".
  for (std::size_t at = 0; at < params.size();) {
    std::size_t end = params.find_first_of(" ,", at);
    if (end == std::string::npos) end = params.size();
    std::string word = params.substr(at, end - at);
    at = end + 1;
    if (word.empty()) continue;
    if (word == "i_o_t") {
      outputs = true;
      continue;
    }
    char letter = letter_of(word);
    if (letter == '?') (outputs ? p.out_names : p.in_names) += word + "$";
    else (outputs ? p.out_letters : p.in_letters) += letter;
  }
  // Functions, and result-parameter procedures without outputs, get an output "retvar$" with the
  // return letter.
  if (!p.procedure || (result_parameter && !outputs)) {
    p.out_names += "retvar$";
    p.out_letters += result;
  }
  for (const std::string* list : {&p.in_names, &p.out_names, &p.in_letters, &p.out_letters})
    if (list->size() > (std::size_t)list_limit) return false;
  return true;
}

declarations_t::declarations_t(const std::string& base, int compiler)
    : base(base), compiler(compiler), unix_forms(unix_compiler(compiler)) {}

declarations_t::~declarations_t() {
  for (std::ofstream& f : files)
    if (f.is_open()) f.close();
}

void declarations_t::open(int language) {
  // Each chosen language's file is opened once as base plus its extension, such as "base.bas".
  // LANG_ALL opens all five.
  for (int k = 0; k < LANG_COUNT; k++) {
    if (language != LANG_ALL && languages[k].code != language) continue;
    if (files[k].is_open()) continue;
    std::string path = base + "." + languages[k].ext;
    open_write(files[k], path.c_str());
  }
  // An unknown single language is fatal after the loop, which has opened nothing for it.
  if (language != LANG_ALL) index_of(language);
}

void declarations_t::write_comment(const std::string& text) {
  for (int k = 0; k < LANG_COUNT; k++)
    if (files[k].is_open())
      files[k] << languages[k].comment_start << text << languages[k].comment_end << "\n";
}

void declarations_t::write_all(const std::string& text) {
  for (std::ofstream& f : files)
    if (f.is_open()) f << text;
}

void declarations_t::write_for(const std::string& text, int language) {
  // An unknown language is fatal, while an unopened file takes nothing.
  std::ofstream& f = files[index_of(language)];
  if (f.is_open()) f << text;
}

bool declarations_t::declare_all(const std::string& dll, const std::string& line, bool numbered,
                                 bool result_parameter) {
  prototype_t p;
  // A line that is no prototype writes nothing and returns false.
  if (!parse_prototype(line, result_parameter, p)) return false;
  std::string exported = p.name;
  // Numbering appends the input and output counts: f with 2 inputs and 1 output becomes "f_2_1".
  if (numbered)
    exported += "_" + std::to_string(p.in_letters.size()) + "_" +
                std::to_string(p.out_letters.size());
  std::string alias = exported;
  if (compiler == CC_VISUAL || compiler == CC_WATCOM) {
    // These compilers decorate the names of stdcall exports. At 4 bytes per parameter passed, a
    // procedure with 2 inputs and 1 output gets "_f@12". A function's output is its return value
    // and is not counted.
    std::size_t passed = p.in_letters.size() + (p.procedure ? p.out_letters.size() : 0);
    alias = "_" + exported + "@" + std::to_string(4 * passed);
  }
  for (int k = 0; k < LANG_COUNT; k++) {
    if (!files[k].is_open()) continue;
    decl_t d{p, languages[k], unix_forms, exported, alias, dll};
    declare(files[k], d);
    files[k] << "\n";
  }
  return true;
}
