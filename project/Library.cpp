// Runtime library build: make in src/zorlib for the configured compiler and data type.
#include "project/Library.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <system_error>
#include <vector>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "symbols/Datatype.h"

namespace fs = std::filesystem;

static const char accelerator_lib[] = "acc.lib";

std::string library_file(const std::string& library) {
  if (library.compare(0, 2, "-l") == 0) return "lib" + library.substr(2) + ".a";
  return library;
}

struct make_tool {
  const char* tool;
  const char* makefile;
};

// WATCOM's makefile depends on the target; its make tool needs "-u".
static make_tool tool_of(const Ini& ini) {
  switch (ini.compiler) {
    case CC_BORLAND: return {"make", "bc.mak"};
    case CC_VISUAL: return {"nmake", "vc.mak"};
    case CC_WATCOM:
      if (ini.target == OS_DOS4GW) return {"wmake", "watcom4g.mak"};
      if (ini.target == OS_OS2) return {"wmake", "wat_os2.mak"};
      return {"wmake", "watcom.mak"};
    case CC_GNU: return {"make", "gnu.mak"};
    default: fatal_error("Can't build for this compiler");
  }
}

std::string make_command(const Ini& ini, int number, bool accelerator, bool multithreaded) {
  make_tool t = tool_of(ini);
  std::string args = "ZRLIB=" + std::to_string(number);
  if (ini.compiler == CC_WATCOM) args += " -u";
  args += " \"FLAGS= ";
  if (accelerator) args += "-D_BLAS1 -D_BLAS3 -D_BLASNO_";
  if (multithreaded) args += std::string(accelerator ? " " : "") + "-D_ZORVEX_MT=1";
  args += "\"";
  return std::string(t.tool) + " " + args + " -f " + t.makefile;
}

// An accelerator library left in the root directory is copied next to the library
// sources once and named in their library list.
static bool install_accelerator() {
  if (!file_exists(accelerator_lib)) return false;
  std::string copy = std::string("src/zorlib/") + accelerator_lib;
  if (file_exists(copy.c_str())) return true;
  info_box("Kelvane Accelerator found - will be installed\n");
  std::error_code ignored;
  fs::copy_file(accelerator_lib, copy, fs::copy_options::overwrite_existing, ignored);
  std::ofstream list("src/zorlib/vc.lst", std::ios::app);
  list << " " << accelerator_lib << "\n";
  return true;
}

static void change_dir(const char* dir) {
  if (chdir(dir) != 0) fatal_error("Could not chdir \"%s\".", dir);
}

// Old object files would otherwise survive a change of flags; a makefile may keep
// them in subdirectories (one per data type and family), so the whole tree is swept.
static void remove_objects(const std::string& ext) {
  std::error_code ec;
  std::vector<fs::path> objects;
  for (const fs::directory_entry& e : fs::recursive_directory_iterator(".", ec))
    if (e.is_regular_file(ec) && e.path().extension() == "." + ext) objects.push_back(e.path());
  for (const fs::path& o : objects) fs::remove(o, ec);
}

static void record_built_type(const char* dt_path, int number) {
  std::string line = std::to_string(number);
  datatypes.add(line.c_str());
  std::ofstream dt(dt_path, std::ios::app);
  if (dt) dt << line << "\n";
  if (!dt) fatal_error("could not write %s", dt_path);
}

void build_library(Ini& ini, const char* dt_path, int number, bool verbose, bool norm,
                   const std::string& build_value, command_runner run) {
  std::remove(library_file(library_name(ini, number)).c_str());
  tool_of(ini);  // an unsupported compiler stops before anything is installed
  bool accelerator = install_accelerator();
  std::string command = make_command(ini, number, accelerator, build_value == "mt");
  change_dir("src");
  change_dir("zorlib");
  if (!norm) remove_objects(ini.obj_ext);
  if (verbose) std::cout << command << std::endl;
  int built = run(command, false);
  change_dir("..");
  change_dir("..");
  // Only a library that was really built is recorded as available.
  if (built != 0) fatal_error("Failed to build library %s.", library_file(ini.library).c_str());
  record_built_type(dt_path, number);
  std::cout << "\n\n";
}
