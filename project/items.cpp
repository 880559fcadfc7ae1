// Project items: the file names that a run derives from the project name and the configuration.
#include "project/items.h"

// The output carries the library extension for the DLL modes, else the program one;
// an empty extension leaves the bare project name (Unix programs). A Unix DLL is
// named as the linker's -l finds it (libname.so); an IDL module is loaded by path.
void form_names(project_items_t& p, const Ini& ini) {
  bool dll = p.mode & MODE_DLL_BIT;
  const std::string& ext = dll ? ini.lib_ext : ini.exe_ext;
  std::string prefix = dll && p.mode != MODE_IDL && ini.target == OS_UNIX ? "lib" : "";
  p.output_name = ext.empty() ? p.name : prefix + p.name + "." + ext;
  p.response_name = p.name + ".rsp";
  p.reserved_name = p.root + "zorvex.rsv";
}
