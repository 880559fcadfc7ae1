// Project items: the file names that a run derives from the project name and the configuration.
#include "project/items.h"

// The output carries the library extension for the DLL modes, else the program one;
// an empty extension leaves the bare project name (Unix programs).
void form_names(project_items_t& p, const Ini& ini) {
  const std::string& ext = (p.mode & MODE_DLL_BIT) ? ini.lib_ext : ini.exe_ext;
  p.output_name = ext.empty() ? p.name : p.name + "." + ext;
  p.response_name = p.name + ".rsp";
  p.reserved_name = p.root + "zorvex.rsv";
}
