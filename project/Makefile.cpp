// Makefile and compiler invocation: compile and link command texts joined from the configuration.
#include "project/Makefile.h"

#include <algorithm>
#include <cctype>
#include <cstring>
#include <fstream>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "input/MPATH.h"
#include "project/includes.h"

// " -I" + root and the like; a root of one character ("/" or ".") needs no switch.
static std::string root_switch(const char* option, const std::string& root) {
  return root.size() < 2 ? std::string() : option + root;
}

static const std::string& mode_flags(int mode, const Ini& ini) {
  return (mode & MODE_DLL_BIT) ? ini.DLLFLAGS : ini.EXEFLAGS;
}

// In the makefile the root directory is the make variable ZORVEX3, which zorvex
// itself reads too: its value is the root without the trailing separator.
static std::string make_root(const project_items_t& p) {
  return p.root.size() < 2 ? p.root : "$(ZORVEX3)/";
}

// Where the object name follows the compile flags directly, their last switch names
// the output file (" -o " for GNU C++): in the makefile it stays in the rules, after
// $(CXXFLAGS), so that the flags can be replaced without it.
static std::size_t output_switch_at(const Ini& ini) {
  const std::string& flags = ini.CPPFLAGS;
  if (ini.compiler == CC_WATCOM || ini.compiler == CC_VISUALAGE || ini.compiler >= CC_UNKNOWN)
    return flags.size();
  std::size_t last = flags.find_last_not_of(' ');
  if (last == std::string::npos) return flags.size();
  std::size_t blank = flags.find_last_of(' ', last);
  return blank == std::string::npos ? 0 : blank;
}

// The configuration as the makefile's rules spell it: make variables in place of
// the compiler, its flags and the link flags and libraries.
static Ini make_config(const Ini& ini) {
  Ini m = ini;
  m.CPP = "$(CXX)";
  m.CPPFLAGS = " $(CXXFLAGS)" + ini.CPPFLAGS.substr(output_switch_at(ini));
  m.LDFLAGS = " $(LDFLAGS) $(LDLIBS)";
  return m;
}

// A word of a recipe as the shell must see it: quoted when it holds anything but
// letters, digits and the punctuation of paths and switches; "$" doubled for make.
static std::string make_word(const std::string& word) {
  const char* plain = "_./:=+,%@-";
  bool quote = word.empty();
  for (char c : word)
    if (!std::isalnum(static_cast<unsigned char>(c)) && !std::strchr(plain, c)) quote = true;
  std::string out = quote ? "'" : "";
  for (char c : word) out += c == '\'' && quote ? "'\\''" : c == '$' ? "$$" : std::string(1, c);
  return quote ? out + "'" : out;
}

static std::string joined(const std::vector<std::string>& words) {
  std::string text;
  for (const std::string& w : words) text += " " + w;
  return text;
}

// The head, then the make variables: the compiler, its flags, the libraries and the
// root directory, each replaceable on make's command line or in the environment,
// and the runtime's headers, which every translated file includes.
void write_makefile_head(project_items_t& p, const Ini& ini) {
  p.makefile << "#\n# ZORVEX makefile for ";
  describe(ini, p.makefile);
  p.makefile << "\n#\n\nall: " << p.output_name << "\n\n";
  std::vector<std::string> flags, libraries;
  std::string word;
  for (char c : ini.LDFLAGS + " ") {
    if (c != ' ' && c != '\n') {
      word += c;
    } else if (!word.empty()) {
      (word.compare(0, 2, "-l") == 0 ? libraries : flags).push_back(word);
      word.clear();
    }
  }
  std::string root = p.root;
  if (!root.empty() && (root.back() == '/' || root.back() == '\\')) root.pop_back();
  std::vector<std::string> headers;
  if (file_exists((p.root + "zorlib.h").c_str())) headers.push_back(p.root + "zorlib.h");
  quoted_includes(p.root + "zorlib.h", {p.root}, headers);
  for (std::string& h : headers) h = "$(ZORVEX3)/" + h.substr(p.root.size());
  std::string cxxflags = ini.CPPFLAGS.substr(0, output_switch_at(ini));
  p.makefile << "# The compiler, its flags, the libraries and zorvex's root directory: each can\n"
             << "# be set on make's command line or in the environment (make CXX=\"ccache g++\").\n"
             << "ifeq ($(origin CXX),default)\nCXX = " << ini.CPP << "\nendif\n"
             << "CXXFLAGS ?=" << cxxflags << "\nLDFLAGS ?=" << joined(flags)
             << "\nLDLIBS ?=" << joined(libraries) << "\nZORVEX3 ?= " << root
             << "\n# zorvex, when the translation rule runs it, finds its root through ZORVEX3.\n"
             << "export ZORVEX3\n# The runtime library's headers.\nZORLIB_H =" << joined(headers)
             << "\n\n";
}

void write_translation_rule(project_items_t& p, const std::string& m_path,
                            const std::vector<std::string>& always,
                            const std::vector<std::string>& more) {
  std::vector<std::string> files = always;
  files.insert(files.end(), more.begin(), more.end());
  p.makefile << joined(files).substr(1) << ":" << (m_path.empty() ? "" : " " + m_path) << "\n";
  p.translated.insert(p.translated.end(), files.begin(), files.end());
  p.retranslated_when_missing.insert(p.retranslated_when_missing.end(), always.begin(),
                                     always.end());
  if (!m_path.empty() && std::find(p.m_files.begin(), p.m_files.end(), m_path) == p.m_files.end())
    p.m_files.push_back(m_path);
}

// The object's entry in the object list, as the link step wants it.
static std::string object_entry(const Ini& ini, const std::string& o) {
  if (ini.compiler == CC_WATCOM) return "file " + o + "\n";
  return ini.compiler >= CC_UNKNOWN ? "" : o + "\n";
}

// The compile command of one unit.
static std::string compile_command(const Ini& ini, const std::string& root, int mode,
                                   const std::string& s, const std::string& o) {
  std::string command = ini.CPP + " -c";
  switch (ini.compiler) {
    case CC_WATCOM:
      return command + root_switch(" /i=", root) + ((mode & MODE_DLL_BIT) ? " -bd" : "") +
             ini.CPPFLAGS + " " + s;
    case CC_VISUALAGE:
      return command + root_switch(" -I", root) + ini.CPPFLAGS + " /Fo" + o + " " + s;
    default:
      if (ini.compiler >= CC_UNKNOWN) return command;
      return command + root_switch(" -I", root) + mode_flags(mode, ini) + ini.CPPFLAGS + o + " " +
             s;
  }
}

// An object's prerequisites besides its source: the files the source includes
// (the runtime's as $(ZORLIB_H)) and the configuration, whose change makes every
// object out of date as it does without make.
static std::string included_prerequisites(const project_items_t& p, const std::string& source) {
  std::vector<std::string> found;
  quoted_includes(source, {p.root, ""}, found);
  std::string text;
  bool runtime = false;
  for (const std::string& f : found) {
    if (!p.root.empty() && f.compare(0, p.root.size(), p.root) == 0) runtime = true;
    else text += " " + f;
  }
  return text + (runtime ? " $(ZORLIB_H)" : "") + " " + make_root(p) + "zorvex.ini";
}

void compile_step(project_items_t& p, const Ini& ini, const char* source, const char* object,
                  bool compiled_separately) {
  bool stale = mpath_t::out_of_date(source, object) ||
               mpath_t::out_of_date(ini.path.c_str(), object);
  if (p.verbose) progress_line(stale ? "will compile %s" : "will link %s", stale ? source : object);
  if (!compiled_separately) return;
  // MATLAB's mex compiles and links in one run: it gets sources that need compiling.
  if (p.mode == MODE_MEX) {
    p.objects += std::string(stale ? source : object) + " ";
    return;
  }
  p.objects += object_entry(ini, object);
  std::string command = compile_command(ini, p.root, p.mode, source, object);
  if (p.make) {
    p.makefile << object << ": " << source;
    p.includes_at.emplace_back(p.makefile.tellp(), source);
    p.makefile << "\n\t" << compile_command(make_config(ini), make_root(p), p.mode, source, object)
               << "\n\n";
  }
  if (stale) *p.commands += command + ";";
}

// The link command by compiler; WATCOM's directives are in the response file.
static std::string link_command(const project_items_t& p, const Ini& ini, const std::string& root,
                                const std::string& objects) {
  const std::string& out = p.output_name;
  const std::string at_rsp = " @" + p.response_name;
  switch (ini.compiler) {
    case CC_BORLAND:
    case CC_DJGPP:
      return ini.CPP + root_switch(" -L", root) + mode_flags(p.mode, ini) + ini.CPPFLAGS + out +
             at_rsp + ini.LDFLAGS;
    case CC_VISUAL:
      return ini.CPP + mode_flags(p.mode, ini) + ini.CPPFLAGS + out + at_rsp + ini.LDFLAGS;
    case CC_WATCOM:
      return "wlink @" + p.response_name + (p.make ? "\n\t" : ";");
    case CC_VISUALAGE:
      return ini.CPP + ini.CPPFLAGS + " /Fe" + out + at_rsp + ini.LDFLAGS;
    default:
      if (ini.compiler >= CC_UNKNOWN) return ini.CPP;
      // A shared object needs its own link flags (GNU: -shared) as much as its compiles do.
      return ini.CPP + root_switch(" -L", root) + mode_flags(p.mode, ini) + ini.CPPFLAGS + out +
             " " + objects + ini.LDFLAGS;
  }
}

static void close_checked(std::ofstream& f, const std::string& path) {
  f.close();
  if (f.fail()) fatal_error("could not write %s", path.c_str());
}

// The makefile's translation rule: one run of zorvex for the whole project, so that
// make -j runs it once. make remakes its makefile before anything else: a changed
// M-file (or a translation that is missing) is translated, the makefile written
// anew with the units the program now has, and make reads that one. Then the
// clean rule, and the text goes to its file.
static void finish_makefile(project_items_t& p) {
  const std::string path = p.name + ".mak";
  std::string rerun = make_root(p) + "zorvex";
  for (std::size_t k = 0; k < p.rerun_args.size(); k++)
    rerun += " " + make_word(p.rerun_args[k]) + (k == 0 ? " -make -nologo" : "");
  std::string products = p.output_name + " " + p.objects + p.response_name;
  p.makefile << "# Translation: zorvex translates the M-files that changed and writes this\n"
             << "# makefile anew; make reads the new one before it builds anything.\n"
             << "ifneq ($(MAKECMDGOALS),clean)\n"
             << path << ":" << joined(p.m_files) << joined(p.retranslated_when_missing) << " "
             << make_root(p) << "zorvex.ini\n\t" << rerun << "\nendif\n\n"
             << "clean:\n\trm -f " << products << "\n\trm -f" << joined(p.translated) << "\n\n"
             << ".PHONY: all clean\n";
  std::string text = p.makefile.str();
  for (auto at = p.includes_at.rbegin(); at != p.includes_at.rend(); ++at)
    text.insert(at->first, included_prerequisites(p, at->second));
  std::ofstream f;
  open_write(f, path.c_str());
  f << text;
  close_checked(f, path);
}

void link_step(project_items_t& p, const Ini& ini) {
  std::ofstream rsp;
  open_write(rsp, p.response_name.c_str());
  if (p.mode == MODE_MEX) {
    // mex compiles the sources itself: it needs zorlib.h and the library from the root.
    rsp << "mex " << p.objects << ini.library << root_switch(" -I", p.root)
        << root_switch(" -L", p.root) << ini.MEXFLAGS << "\n";
    close_checked(rsp, p.response_name);
    if (p.make) finish_makefile(p);
    return;
  }
  rsp << p.objects;
  if (ini.compiler == CC_WATCOM)
    rsp << "libpath " << p.root << "\n" << mode_flags(p.mode, ini) << ini.LDFLAGS << " "
        << p.output_name << "\n";
  close_checked(rsp, p.response_name);
  for (char& c : p.objects)
    if (c == '\n') c = ' ';
  *p.commands += link_command(p, ini, p.root, p.objects);
  for (std::size_t at; (at = p.objects.find("file ")) != std::string::npos;)
    p.objects.erase(at, 5);
  if (!p.make) return;
  p.makefile << p.output_name << ": " << p.objects << "\n\t"
             << link_command(p, make_config(ini), make_root(p), p.objects) << "\n\n";
  finish_makefile(p);
}
