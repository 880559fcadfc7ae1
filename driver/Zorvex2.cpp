// Zorvex2: banner, help, switches, and the hand-over to the project and the compiler.
#include "driver/Zorvex2.h"

#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <climits>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <iostream>
#include <vector>

#include "config/Ini.h"
#include "driver/Isopt.h"
#include "driver/base/messages.h"
#include "driver/base/pathtext.h"
#include "driver/base/run_commands.h"
#include "input/MPATH.h"
#include "project/Library.h"
#include "project/Project.h"
#include "symbols/Datatype.h"
#include "symbols/SYMBOL.h"

static const char* const usage_lines[] = {
    "",
    "Usage: zorvex mainfilename switches",
    "",
    "Switches:",
    " -mexhelp\tMake MEX file using mexhelp method",
    " -mex\t\tMake MEX file using direct method",
    " -idl\t\tMake IDL dynamic loaded file",
    " -xmath \tMake Xmath LNX file",
    " -trans \tTranslate only",
    " -force \tForce retranslation",
    " -dt:type\tSet main data type",
    " -h,-?,--help\tShows this help",
    " --version\tShows the version",
    " -make\t\tCreate makefile instead of calling compiler",
    " -Dname=value\t#define value",
    " -mpath:file\tSpecify additional mpath file",
    "",
};

// Steps 1 to 6 of a run: the flags, the build mode and the switches with values.
options_t read_options(const options_args& a) {
  options_t o;
  o.verbose = isopt(a, "v");
  o.translate_only = isopt(a, "trans");
  o.mat2cpp = isopt(a, "mat2cpp");
  o.make = isopt(a, "make");
  o.force = isopt(a, "force");
  o.ive = isopt(a, "ive");
  o.norm = isopt(a, "norm");
  o.lines = isopt(a, "lines");
  o.nologo = isopt(a, "nologo");
  o.mode = isopt(a, "mexhelp") ? 2 : isopt(a, "mex") ? 4 : isopt(a, "idl") ? 19 : isopt(a, "xmath") ? 8 : 1;
  std::string dll, ide;
  bool has_dll = isopt(a, "dll", dll);
  if (isopt(a, "ide", ide)) o.lines = o.nologo = 1;
  if (has_dll) {
    o.mode = 16;
    if (dll == "vb") o.mode = 17;
    else if (dll == "delphi") o.mode = 18;
    else if (dll == "pb") o.mode = 21;
    else if (dll == "oa") o.mode = 22;
  }
  o.build = isopt(a, "build", o.build_value);
  o.main = !o.mat2cpp || isopt(a, "main");
  if (o.make || o.mat2cpp) o.translate_only = 1;
  return o;
}

// Every "-Dname=value" argument, the program name included, becomes a define pair.
void scan_defines(const options_args& a, symbol_type& table) {
  for (int k = 0; k < a.argc && a.argv[k]; k++) {
    const char* arg = a.argv[k];
    if (!is_switch(arg) || arg[1] != 'D') continue;
    const char* eq = std::strchr(arg + 2, '=');
    if (!eq || eq == arg + 2 || !eq[1]) continue;
    std::string name(arg + 2, eq);
    table.add(name.c_str(), SYM_DEFINE_FROM, symbol_info(), true);
    table.add(eq + 1, SYM_DEFINE_TO, symbol_info(), true);
  }
}

// Paths are held in buffers of 512 characters; a longer one from the command
// line or the environment ends the run instead of overrunning them.
static void check_path(const std::string& path) {
  if (path.size() > 511) fatal_error("%.60s...: path longer than 511 characters", path.c_str());
}

// The root directory: $zorvex3 or $ZORVEX3, else the directory of the program itself
// (of the file a symbolic link names).
std::string root_directory(const char* argv0) {
  char root[512] = "";
  const char* env = std::getenv("zorvex3");
  if (!env) env = std::getenv("ZORVEX3");
  if (env) {
    std::snprintf(root, sizeof root - 1, "%s", env);
    Addslash(root);
    return root;
  }
  std::string self = argv0 ? argv0 : "";
  if (self.find('/') == std::string::npos) {
    // Started through PATH: only the system knows where the program lies.
    char buf[512];
    ssize_t n = readlink("/proc/self/exe", buf, sizeof buf - 1);
    self.assign(buf, n > 0 ? n : 0);
  } else {
    // An installed zorvex is a link in bin/ to the program in its root directory.
    struct stat st;
    char real[PATH_MAX];
    if (lstat(self.c_str(), &st) == 0 && S_ISLNK(st.st_mode) && realpath(self.c_str(), real))
      self = real;
  }
  check_path(self);
  NAMESPLI(self.c_str(), root, nullptr);
  return root;
}

// The translation relies on the special entries of the data type table and on
// its default type: a table without them is garbled, and said so with its name
// before any M-file is read (it would otherwise fail in the middle of one).
static void check_datatypes(const std::string& dt_path) {
  const int special[] = {datatypes.struct_type(), datatypes.func1M_type(),
                         datatypes.function_type(), datatypes.script_type(),
                         datatypes.unknown_type()};
  bool whole = datatypes.default_type() <= datatypes.last_type();
  for (int t : special) whole = whole && t >= 0;
  if (!whole) fatal_error("%s is garbled: it is not a data type table", dt_path.c_str());
}

// A search path file that is named (or the root's) must exist: without it the
// program's functions would silently not be found.
static void check_readable(const std::string& path) {
  if (!file_exists(path.c_str())) fatal_error("could not read %s", path.c_str());
}

// The user's search path file: the mpath switch, the environment, or ./mpath2.
static bool user_search_file(const options_args& a, std::string& file) {
  if (isopt(a, "mpath", file)) return true;
  const char* env = std::getenv("mpath");
  if (!env) env = std::getenv("MPATH");
  if (env) {
    file = env;
    return true;
  }
  if (file_exists("mpath2")) {
    file = "mpath2";
    return true;
  }
  return false;
}

// The main file: the first argument that is not a switch, else one word typed in.
static std::string main_file_name(const options_args& a) {
  for (int k = 1; k < a.argc && a.argv[k]; k++)
    if (!is_switch(a.argv[k])) return a.argv[k];
  std::cout << "Enter main file name : " << std::flush;
  std::string word;
  if (!(std::cin >> word)) word.clear();
  std::cout << std::endl;
  return word;
}

// The main file and the switches that the makefile's translation rule repeats: all
// but those that ask questions (compiler, target), redo every unit (force), or
// choose what the run does, which the rule sets itself (make, trans, nologo, v).
static std::vector<std::string> rerun_arguments(const options_args& a,
                                                const std::string& main_file) {
  static const char* const own[] = {"make", "trans", "nologo", "v", "force", "compiler", "target"};
  std::vector<std::string> args{main_file};
  for (int k = 1; k < a.argc && a.argv[k]; k++) {
    const char* arg = a.argv[k];
    if (!is_switch(arg)) continue;
    // A switch is known by the beginning of its name, as isopt reads it.
    auto named = [arg](const char* name) { return !std::strncmp(arg + 1, name, std::strlen(name)); };
    if (std::none_of(std::begin(own), std::end(own), named)) args.push_back(arg);
  }
  return args;
}

int drive(const options_args& a, std::string& commands, command_runner run) {
  options_t o = read_options(a);
  std::string value;
  if (isopt(a, "compiler", value)) o.compiler_id = compiler_of_letter(value[0]);
  if (isopt(a, "target", value)) o.target_id = target_of_text(value.c_str());
  o.explicit_config = isopt(a, "compiler") || isopt(a, "target");
  symbol_type project_table;
  scan_defines(a, project_table);
  std::string root = root_directory(a.argv[0]);
  o.has_user_mpath = user_search_file(a, o.user_mpath);
  std::string ini_path = root + "zorvex.ini", mpath_path = root + "mpath", dt_path = root + "zorvex.dt";
  datatypes.load(dt_path.c_str());
  check_datatypes(dt_path);
  o.main_type = datatypes.default_type();
  if (isopt(a, "dt", value)) {
    o.main_type = datatypes.find(value.c_str());
    if (o.main_type < 0) fatal_error("%s is not a valid datatype.", value.c_str());
  }
  if (o.verbose) {
    std::cout << "rootdir    " << root << "\n" << "zorvex.ini " << ini_path << "\n"
              << "mpath      " << mpath_path << "\n";
    if (o.has_user_mpath) std::cout << "usermpath  " << o.user_mpath << "\n";
  }
  Ini ini;
  configure(ini, ini_path.c_str(), root.c_str(), o.explicit_config, o.compiler_id, o.target_id);
  if (!o.nologo) {
    std::cout << "Using ";
    describe(ini, std::cout);
    std::cout << "\n\n";
  }
  library_name(ini, o.main_type);
  if (o.build) {
    build_library(ini, dt_path.c_str(), o.main_type, o.verbose, o.norm, o.build_value, run);
    return 1;
  }
  std::string main_file = main_file_name(a);
  check_path(main_file);
  char dir[512], name[512];
  NAMESPLI(main_file.c_str(), dir, name);
  if (!name[0]) fatal_error("No project name");
  struct stat st;
  if (stat(main_file.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    fatal_error("%s is a folder, not an M-file", main_file.c_str());
  std::string project_name(name, std::strcspn(name, "."));
  if (o.has_user_mpath) check_readable(o.user_mpath);
  check_readable(mpath_path);
  mpath_t path;
  path.startup(dir, o.has_user_mpath ? o.user_mpath.c_str() : nullptr, mpath_path.c_str());
  set_thread_priority_highest();
  {
    project_items_t settings;
    settings.name = project_name;
    settings.root = root;
    settings.make = o.make;
    settings.verbose = o.verbose;
    settings.mat2cpp = o.mat2cpp;
    settings.lines = o.lines;
    settings.force = o.force;
    settings.ive = o.ive;
    settings.mode = o.mode;
    settings.main_type = o.main_type;
    if (o.make) settings.rerun_args = rerun_arguments(a, main_file);
    settings.commands = &commands;
    project_t project(settings, project_table, path, ini);
    if (o.mat2cpp) {
      project.unit(project_name.c_str(), o.main, project_table, false);
    } else {
      project.run();
      project.link();
    }
  }
  set_thread_priority_lowest();
  if (o.verbose) std::cout << commands << std::endl;
  return o.translate_only;
}

// True when one of the arguments is exactly `word` (the long switches are whole words).
static bool has_word(const options_args& a, const char* word) {
  for (int k = 1; k < a.argc && a.argv[k]; k++)
    if (std::strcmp(a.argv[k], word) == 0) return true;
  return false;
}

int zorvex_main(int argc, char** argv) {
  options_args args{argc, argv};
  if (has_word(args, "--version")) {
    std::cout << "zorvex " << product_version << "\n";
    return 0;
  }
  if (!isopt(args, "nologo") && !isopt(args, "ide"))
    std::cout << version_banner("ZORVEX", 76) << "\n";
  if (isopt(args, "h") || isopt(args, "?") || has_word(args, "--help")) {
    for (const char* line : usage_lines) std::cout << line << "\n";
    return 0;
  }
  std::string commands;
  if (drive(args, commands, run_commands) == 0) {
    std::cout << "Compiling..." << std::endl;
    // A compile that failed leaves nothing to link: the list stops there, after
    // the compiler's own messages, with the command named and exit code 1.
    std::string failed;
    int result = run_commands(commands, true, &failed);
    if (result != 0) {
      std::cout << command_failure(result, failed) << std::endl;
      return 1;
    }
  }
  return 0;
}
