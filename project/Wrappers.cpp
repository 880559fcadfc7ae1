// DLL wrappers: flat exports of the main's functions and of zorlib's matrix access functions.
#include "project/Wrappers.h"

#include <fstream>
#include <sstream>
#include <vector>

#include "driver/base/messages.h"
#include "lang/LANG.h"
#include "project/Glue.h"
#include "symbols/Datatype.h"

namespace {

// The matrix access functions through which a caller creates, fills and reads the
// matrices it passes; "i_o_t" marks the outputs for the declarations only.
struct access_t {
  const char* result;
  const char* name;
  const char* params;
  const char* body;
};

const access_t access_functions[] = {
    {"void", "zvInitM", "", "initM(stin,stout,sterr);"},
    {"void", "zvExitM", "", "exitM();"},
    {"M<m_type>*", "zvCreateDoubleMatrix", "int rows, int cols, int isc",
     "return new M<m_type>(isc,rows,cols);"},
    {"void", "zvDestroyMatrix", "M<m_type>* x", "delete x;"},
    {"void", "zvGetR", "M<m_type>* x, int row, int col, i_o_t, m_type* y", "(*y)=(*x).r(row,col);"},
    {"void", "zvGetI", "M<m_type>* x, int row, int col, i_o_t, m_type* y", "(*y)=(*x).i(row,col);"},
    {"void", "zvSetR", "M<m_type>* x, int row, int col, i_o_t, m_type* y", "(*x).r(row,col)=(*y);"},
    {"void", "zvSetI", "M<m_type>* x, int row, int col, i_o_t, m_type* y", "(*x).i(row,col)=(*y);"},
    {"int", "zvGetM", "M<m_type>* x", "return (*x).rows();"},
    {"int", "zvGetN", "M<m_type>* x", "return (*x).cols();"},
    {"int", "zvGetNumberOfDimensions", "M<m_type>* x", "return (*x).ndims();"},
    {"int", "zvIsString", "M<m_type>* x", "return (*x).isstr();"},
    {"int", "zvIsChar", "M<m_type>* x", "return (*x).isstr();"},
    {"int", "zvIsComplex", "M<m_type>* x", "return (*x).isc();"},
    {"void", "zvSetString", "M<m_type>* x", "(*x).setstr(1);"},
};

void replace_every(std::string& text, const std::string& from, const std::string& to) {
  for (std::size_t at = 0; (at = text.find(from, at)) != std::string::npos; at += to.size())
    text.replace(at, from.size(), to);
}

// Header line, body line, "}" and an empty line for each access function; `enter`
// (when not empty) is a line that opens every body.
std::string access_text(int compiler, const std::string& enter) {
  std::string text;
  for (const access_t& f : access_functions)
    text += std::string(f.result) + " DLLX _stdcall " + f.name + "(" + f.params + ") {\n" +
            enter + f.body + "\n}\n\n";
  if (compiler == CC_VISUAL) replace_every(text, "* DLLX ", " DLLX *");
  return text;
}

bool unix_target(const Ini& ini) { return ini.target == OS_UNIX; }

// On Unix there is no separate runtime DLL: a second copy of the runtime, with its
// own state, would own the matrices. So every library carries the access functions,
// and its declaration files are a unit (package) named after the library.
bool with_access_functions(const project_items_t& p, const Ini& ini) {
  return p.name == "zorlib" || unix_target(ini);
}

void declare_access_functions(declarations_t& decl, const std::string& dll, const std::string& unit,
                              const std::string& access, bool unix_forms) {
  decl.write_comment(" zorvex: matrix access functions and translated M functions ");
  decl.write_all("\n");
  decl.write_for("unit " + unit + ";\ninterface\n\n", LANG_DELPHI);
  // A Free Pascal program does not link the C library itself; the library needs it.
  if (unix_forms) decl.write_for("{$IFDEF FPC}{$LINKLIB c}{$ENDIF}\n\n", LANG_DELPHI);
  decl.write_for(std::string(unix_forms ? "with System;\n" : "") + "package " + unit +
                     " is\n\n",
                 LANG_ADA);
  decl.write_comment(" Matrix access functions ");
  decl.write_all("\n");
  std::istringstream lines(access);
  for (std::string line; std::getline(lines, line);) {
    std::size_t close = line.find(") {");
    if (close != std::string::npos) decl.declare_all(dll, line.substr(0, close + 1) + ";", false, false);
  }
  decl.write_all("\n");
  decl.write_comment(" ZorLIB functions ");
  decl.write_all("\n");
}

bool holds(const std::string& line, const char* part) {
  return line.find(part) != std::string::npos;
}

// A prototype of the header that has a flat form: matrices in, matrices out.
bool exportable(const std::string& line) {
  if (line.size() <= 10 || line.compare(0, 2, "M<") != 0 || !holds(line, "(") ||
      line.compare(line.size() - 2, 2, ");") != 0)
    return false;
  for (const char* bad : {"operator ", "ostream&", ">* ", "char* ", "char *", "int ", "double ",
                          "M< M", "constMM"})
    if (holds(line, bad)) return false;
  return true;
}

// M: function [s, d] = pair(a, b)   ->   C++:
//   void DLLX _stdcall pair_2_2(M<double> *in01, M<double> *in02, M<double> **out01, M<double> **out02) {
//   *out01=new M<m_type>(); *out02=new M<m_type>();
//   pair(*in01, *in02, i_o, **out01, **out02);
//   }
void write_wrapper(std::ostream& text, const std::string& line, const std::string& type,
                   const std::string& enter) {
  int n_in = 0, n_out = 1;
  bool counting_outputs = false;
  if (!holds(line, "()")) {
    std::istringstream pieces(line);
    for (std::string piece; std::getline(pieces, piece, ',');) {
      if (holds(piece, "i_o")) {
        n_out = 0;
        counting_outputs = true;
      } else {
        ++(counting_outputs ? n_out : n_in);
      }
    }
  }
  std::size_t open = line.find('(');
  std::size_t start = line.find_last_of(' ', open) + 1;
  std::string name = line.substr(start, open - start);
  std::vector<std::string> in, out;
  for (int k = 1; k <= n_in; k++) in.push_back(glue_var("in", k));
  for (int k = 1; k <= n_out; k++) out.push_back(glue_var("out", k));
  text << "void DLLX _stdcall " << name << "_" << n_in << "_" << n_out << "(";
  std::string sep;
  for (const std::string& v : in) text << sep << type << " *" << v, sep = ", ";
  for (const std::string& v : out) text << sep << type << " **" << v, sep = ", ";
  text << ") {\n" << enter;
  if (!out.empty()) {
    for (const std::string& v : out) text << "*" << v << "=new M<m_type>(); ";
    text << "\n";
  }
  std::string args;
  for (const std::string& v : in) args += (args.empty() ? "*" : ", *") + v;
  if (n_out == 1) {
    text << "**" << out[0] << "=" << name << "(" << args << ");\n";
  } else if (n_out > 1) {
    text << name << "(" << args << (args.empty() ? "" : ", ") << "i_o";
    for (const std::string& v : out) text << ", **" << v;
    text << ");\n";
  } else {
    text << name << "(" << args << ");\n";
  }
  text << "}\n\n";
}

// The head of the body: Windows needs its own header and the old string streams;
// on Unix the standard string streams serve.
void write_includes(std::ostream& text, const Ini& ini) {
  if (unix_target(ini)) text << "#include <pthread.h>\n#include <mutex>\n#include <sstream>\n";
  else text << "#define WIN32_LEAN_AND_MEAN\n#include <windows.h>\n#include <strstrea.h>\n";
  text << "#include \"zorlib.h\"\n#undef islower\n#undef isspace\n#undef isupper\n#undef max\n"
       << "#undef min\nextern \"C\" {\n";
}

// On Unix a host may call from any of its threads. The runtime's state is shared,
// so the exports take turns, unless the library is the multithreaded one, which
// keeps each thread's state apart. A translated call's recursion is bounded by the
// stack of the thread that makes it (initM bounded it by its caller's).
const char* const unix_entry =
    "static std::mutex zv_calls;\n"
    "#if defined(_ZORVEX_MT) && _ZORVEX_MT\n"
    "struct zv_turn { explicit zv_turn(std::mutex&) {} };\n"
    "#else\n"
    "typedef std::lock_guard<std::mutex> zv_turn;\n"
    "#endif\n"
    "static void zv_thread_stack() {\n"
    "static thread_local std::uintptr_t bottom=0;\n"
    "pthread_attr_t attr; void* low; size_t size;\n"
    "if (!bottom && pthread_getattr_np(pthread_self(), &attr)==0) {\n"
    "pthread_attr_getstack(&attr, &low, &size);\n"
    "pthread_attr_destroy(&attr);\n"
    "bottom=(std::uintptr_t)low+std::min(size/4,(size_t)4<<20);\n"
    "}\n"
    "if (bottom) zl::stack_floor=bottom;\n"
    "}\n\n";
const char* const unix_lock = "zv_turn one_call(zv_calls);\n";
const char* const unix_call = "zv_turn one_call(zv_calls); zv_thread_stack();\n";

std::string stream_definitions(const Ini& ini) {
  if (unix_target(ini))
    return "\nstd::ostringstream stout, sterr; \nchar empty[]=\"\\0\";    \n"
           "std::istringstream stin(empty);  \n\n" + std::string(unix_entry);
  return "\nostrstream stout, sterr; \nchar empty[]=\"\\0\";    \nistrstream stin(empty);  \n\n";
}

}  // namespace

void write_dll_body(std::ostream& text, const project_items_t& p, const Ini& ini,
                    const std::string& header_base) {
  const std::string& dll = p.output_name;
  declarations_t decl(p.name, ini.compiler);
  decl.open(p.mode);
  std::string header = header_base + ".h";
  std::ifstream in;
  bool zorlib = p.name == "zorlib";
  if (!zorlib) {
    in.open(header);
    if (!in) fatal_error("could not read %s", header.c_str());
  }
  write_includes(text, ini);
  bool access = with_access_functions(p, ini);
  std::string enter = unix_target(ini) ? unix_call : "";
  if (access) {
    std::string functions = access_text(ini.compiler, unix_target(ini) ? unix_lock : "");
    declare_access_functions(decl, dll, p.name, functions, unix_target(ini));
    replace_every(functions, ", i_o_t", "");
    text << stream_definitions(ini) << functions;
  }
  std::string type = datatypes.declared_type(p.main_type);
  for (std::string line; std::getline(in, line);) {
    if (!line.empty() && line.back() == '\r') line.pop_back();
    if (exportable(line) && decl.declare_all(dll, line, true, true)) write_wrapper(text, line, type, enter);
  }
  text << "} // extern \"C\"\n\n";
  if (access) {
    decl.write_all("\n");
    decl.write_for("\nimplementation\nend.\n\n", LANG_DELPHI);
    decl.write_for("\nend " + p.name + ";\n\n", LANG_ADA);
  }
}
