// Makefile and compiler invocation: compile and link command texts joined from the configuration.
#include "project/Makefile.h"

#include <fstream>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "input/MPATH.h"

// " -I" + root and the like; a root of one character ("/" or ".") needs no switch.
static std::string root_switch(const char* option, const std::string& root) {
  return root.size() < 2 ? std::string() : option + root;
}

static const std::string& mode_flags(const project_items_t& p, const Ini& ini) {
  return (p.mode & MODE_DLL_BIT) ? ini.DLLFLAGS : ini.EXEFLAGS;
}

// The switch that makes a later translation of one file produce the same target.
static const char* mode_switch(int mode) {
  switch (mode) {
    case MODE_MEXHELP: return " -mexhelp";
    case MODE_MEX: return " -mex";
    case MODE_XMATH: return " -xmath";
    case MODE_IDL: return " -idl";
    default: return "";
  }
}

void write_makefile_head(project_items_t& p, const Ini& ini) {
  std::string path = p.name + ".mak";
  open_write(p.makefile, path.c_str());
  p.makefile << "#\n# ZORVEX makefile for ";
  describe(ini, p.makefile);
  p.makefile << "\n#\n\nall: " << p.output_name << "\n\n";
}

void write_translation_rule(project_items_t& p, const char* source, const char* m_path) {
  p.makefile << source << ": " << m_path << "\n\t" << p.root << "zorvex " << m_path << " "
             << source << " -mat2cpp -nologo" << " " << mode_switch(p.mode) << "\n";
}

// The compile command of one unit; lists the object as the link step wants it.
static std::string compile_command(project_items_t& p, const Ini& ini, const std::string& s,
                                   const std::string& o) {
  std::string command = ini.CPP + " -c";
  switch (ini.compiler) {
    case CC_WATCOM:
      p.objects += "file " + o + "\n";
      return command + root_switch(" /i=", p.root) + ((p.mode & MODE_DLL_BIT) ? " -bd" : "") +
             ini.CPPFLAGS + " " + s;
    case CC_VISUALAGE:
      p.objects += o + "\n";
      return command + root_switch(" -I", p.root) + ini.CPPFLAGS + " /Fo" + o + " " + s;
    default:
      if (ini.compiler >= CC_UNKNOWN) return command;
      p.objects += o + "\n";
      return command + root_switch(" -I", p.root) + mode_flags(p, ini) + ini.CPPFLAGS + o + " " +
             s;
  }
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
  std::string command = compile_command(p, ini, source, object);
  if (p.make) p.makefile << object << ": " << source << "\n\t" << command << "\n\n";
  if (stale) *p.commands += command + ";";
}

// The link command by compiler; WATCOM gets its directives in the response file.
static std::string link_command(project_items_t& p, const Ini& ini, std::ofstream& rsp) {
  const std::string& out = p.output_name;
  const std::string at_rsp = " @" + p.response_name;
  switch (ini.compiler) {
    case CC_BORLAND:
    case CC_DJGPP:
      return ini.CPP + root_switch(" -L", p.root) + mode_flags(p, ini) + ini.CPPFLAGS + out +
             at_rsp + ini.LDFLAGS;
    case CC_VISUAL:
      return ini.CPP + mode_flags(p, ini) + ini.CPPFLAGS + out + at_rsp + ini.LDFLAGS;
    case CC_WATCOM:
      rsp << "libpath " << p.root << "\n" << mode_flags(p, ini) << ini.LDFLAGS << " " << out << "\n";
      return "wlink @" + p.response_name + (p.make ? "\n\t" : ";");
    case CC_VISUALAGE:
      return ini.CPP + ini.CPPFLAGS + " /Fe" + out + at_rsp + ini.LDFLAGS;
    default:
      if (ini.compiler >= CC_UNKNOWN) return ini.CPP;
      // A shared object needs its own link flags (GNU: -shared) as much as its compiles do.
      return ini.CPP + root_switch(" -L", p.root) + mode_flags(p, ini) + ini.CPPFLAGS + out +
             " " + p.objects + ini.LDFLAGS;
  }
}

static void close_checked(std::ofstream& f, const std::string& path) {
  f.close();
  if (f.fail()) fatal_error("could not write %s", path.c_str());
}

void link_step(project_items_t& p, const Ini& ini) {
  std::ofstream rsp;
  open_write(rsp, p.response_name.c_str());
  if (p.mode == MODE_MEX) {
    // mex compiles the sources itself: it needs zorlib.h and the library from the root.
    rsp << "mex " << p.objects << ini.library << root_switch(" -I", p.root)
        << root_switch(" -L", p.root) << ini.MEXFLAGS << "\n";
    close_checked(rsp, p.response_name);
    return;
  }
  rsp << p.objects;
  for (char& c : p.objects)
    if (c == '\n') c = ' ';
  std::string command = link_command(p, ini, rsp);
  close_checked(rsp, p.response_name);
  *p.commands += command;
  for (std::size_t at; (at = p.objects.find("file ")) != std::string::npos;)
    p.objects.erase(at, 5);
  if (p.make) p.makefile << p.output_name << ": " << p.objects << "\n\t" << command << "\n\n";
}
