// Generated dispatcher functions: M-files that call a function chosen by its name at run time.
#include "project/Dispatch.h"

#include <fstream>
#include <string>

#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "symbols/listings.h"

const char* dispatcher_name(dispatcher_kind kind) {
  switch (kind) {
    case DISPATCH_NARGIN: return "nargin";
    case DISPATCH_NARGOUT: return "nargout";
    default: return "feval";
  }
}

// feval passes its extra arguments on; nargin and nargout answer a count. The
// otherwise branch tells the user how to get a missing function compiled.
void write_dispatcher(const symbol_type& table, dispatcher_kind kind) {
  std::string path = std::string(dispatcher_name(kind)) + ".m";
  std::ofstream out;
  open_write(out, path.c_str());
  int first = 1;
  if (kind == DISPATCH_FEVAL) {
    out << "function [y1,y2,y3,y4]=feval(fun,varargin)\n" << "switch fun\n";
    print_list(table, out, first, none, none, SYM_FEVAL, 23, -1, false);
    out << "  otherwise\n"
        << "    error([fun '.m was not compiled. Add \"%# call ' fun '\" to the program.']);\n";
  } else {
    out << "function y=" << dispatcher_name(kind) << "(fun)\n" << "switch fun\n";
    print_list(table, out, first, none, none, SYM_CALLED,
               kind == DISPATCH_NARGIN ? 24 : 25, -1, false);
    out << "  otherwise\n" << "    error([fun '.m was not compiled. Add a dummy call to it.']);\n";
  }
  out << "end\n";
  out.close();
  if (out.fail()) fatal_error("could not write %s", path.c_str());
}

void write_dispatchers(const symbol_type& table, bool uses_nargin, bool uses_nargout,
                       bool uses_feval) {
  if (uses_nargin) write_dispatcher(table, DISPATCH_NARGIN);
  if (uses_nargout) write_dispatcher(table, DISPATCH_NARGOUT);
  if (uses_feval) write_dispatcher(table, DISPATCH_FEVAL);
}
