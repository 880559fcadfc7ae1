// Interactive compiler setup: compiler menu, compiler search, search paths, MATLAB's mpath run.
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <vector>

#include "config/Ini.h"
#include "config/setup_parts.h"
#include "driver/base/messages.h"
#include "driver/base/pathtext.h"

extern char** environ;

static bool yes(const char* question) { return ask_yes_no(question) == 'Y'; }

// What the setup must tell the user goes to the console, and to a message box
// where a window program shows them.
static void tell(const std::string& text) {
  std::cout << text << std::endl;
  info_box(text.c_str());
}

static bool ends_in_separator(const std::string& s) {
  return !s.empty() && (s.back() == '/' || s.back() == '\\');
}

static int choose_compiler() {
  static const int menu[] = {CC_BORLAND, CC_VISUAL, CC_WATCOM, CC_DJGPP, CC_EMX,
                             CC_CXX,     CC_GNU,    CC_SGI_SUN, CC_XLC, CC_VISUALAGE};
  std::cout << "Compiler selection\n------------------\n\n";
  for (int code : menu) std::cout << compiler_name(code) << "\n";
  std::cout << std::endl;
  char key = ask_key("Press first letter of name: ");
  return compiler_of_letter(key);
}

// The current directory, then PATH, then the usual installation places:
// /usr/local, /usr and every directory under /opt, each with its bin directory.
static std::string search_compiler(const std::string& exe) {
  std::vector<std::string> dirs;
  char cwd[512];
  if (getcwd(cwd, sizeof cwd)) dirs.push_back(std::string(cwd) + "/");
  std::string path = std::getenv("PATH") ? std::getenv("PATH") : "";
  for (std::size_t start = 0; !path.empty() && start <= path.size();) {
    std::size_t end = std::min(path.find(':', start), path.size());
    std::string dir = path.substr(start, end - start);
    dirs.push_back(dir.empty() ? "./" : ends_in_separator(dir) ? dir : dir + "/");
    start = end + 1;
  }
  std::vector<std::string> roots = {"/usr/local/", "/usr/"}, opt;
  std::error_code ec;
  for (const auto& d : std::filesystem::directory_iterator("/opt", ec))
    if (d.is_directory(ec)) opt.push_back(d.path().string() + "/");
  std::sort(opt.begin(), opt.end());
  roots.insert(roots.end(), opt.begin(), opt.end());
  for (const std::string& r : roots) dirs.push_back(r + "bin/");
  for (const std::string& dir : dirs)
    if (file_exists((dir + exe).c_str())) return dir + exe;
  return "";
}

static const char* example_directory(int compiler) {
  switch (compiler) {
    case CC_BORLAND: return "C:\\BC5\\";
    case CC_DJGPP: return "C:\\DJGPP\\";
    case CC_VISUAL: return "C:\\DEVSTUDIO\\";
    case CC_WATCOM: return "C:\\WATCOM\\";
    default: return "";
  }
}

// Offers an automatic search, then asks for the installation directory until
// the executable is found there and accepted.
static std::string locate_compiler(const Ini& ini) {
  std::string exe = ini.CPP;  // programs have no extension here
  std::string found;
  if (yes("Would you like to auto-search for the compiler")) {
    std::cout << "Searching for " << exe << "..." << std::endl;
    found = search_compiler(exe);
  }
  std::string prompt = std::string("Compiler directory, such as ") +
                       example_directory(ini.compiler) + ". Enter 'q' to quit";
  for (;;) {
    if (!found.empty() && yes(("Compiler found at " + found + ".\nAccept").c_str())) return found;
    char word[512];
    ask_word(prompt.c_str(), word, sizeof word);
      // An empty word means the input has ended: asking again would never end.
    if (word[0] == 'q' || word[0] == 'Q' || !word[0]) fatal_error("Compiler not found.");
    std::string candidate = word;
    if (!ends_in_separator(candidate)) candidate += "/";
    candidate += (ini.compiler == CC_WATCOM ? "binnt/" : "bin/") + exe;
    found.clear();
    if (file_exists(candidate.c_str())) found = candidate;
    else tell("Compiler not found at " + candidate);
  }
}

// PATH, LIB and INCLUDE of the compiler installed at croot (the directory above
// its program directory); LIB also names the root directory of zorvex.
static void set_search_paths(Ini& ini, std::string croot, const char* root) {
  if (ini.compiler == CC_WATCOM) {
    ini.PATH = croot + "binnt;" + croot + "binw";
    ini.LIB = croot + "lib386;" + croot + "lib386\\nt";
    ini.INCLUDE = croot + "h;" + croot + "h\\nt";
  } else {
    ini.PATH = croot + "bin";
    ini.LIB = croot + "lib";
    ini.INCLUDE = croot + "include";
    str_lower(&croot[0]);
    std::size_t at = croot.find("devstudio");
    if (ini.compiler == CC_VISUAL && at != std::string::npos)
      ini.PATH += ";" + croot.substr(0, at + 10) + "SharedIDE\\bin";
  }
  ini.LIB += ";" + std::string(root);
  if (!ends_in_separator(ini.LIB)) ini.LIB += "/";
}

// MATLAB reads the script from its standard input; no shell is involved.
static void run_matlab() {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, 0, "script.m", O_RDONLY, 0);
  char name[] = "matlab";
  char* argv[] = {name, nullptr};
  pid_t pid;
  int rc = posix_spawnp(&pid, name, &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (rc != 0) {
    tell("Could not start matlab; the mpath file was not written.");
    return;
  }
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
}

// With MATLAB its own path becomes the mpath file; without, the file stays empty.
static void prepare_mpath(Ini& ini, const char* root) {
  std::ofstream f;
  if (!yes("Is Matlab installed")) {
    open_write(f, "mpath");
    return;
  }
  ini.Matlab = "Installed";
  open_write(f, "script.m");
  f << "delete mpath\ndiary mpath\nmatlabpath\nquit\n";
  f.close();
  if (ini.target == OS_UNIX) {
    run_matlab();
    return;
  }
  tell(std::string("To create the mpath file, please run MATLAB now and type:\n\ncd ") + root +
       "\ndiary mpath\nmatlabpath\nquit");
}

void setup_compiler(Ini& ini, const char* root, int compiler, int target) {
  for (std::string* s : {&ini.CPPFLAGS, &ini.EXEFLAGS, &ini.DLLFLAGS, &ini.LDFLAGS, &ini.Matlab,
                         &ini.PATH, &ini.LIB, &ini.INCLUDE})
    s->clear();
  ini.MEXFLAGS = " -v -I.";
  ini.target = target;
  ini.compiler = compiler == CC_UNKNOWN ? choose_compiler() : compiler;
  std::cout << compiler_name(ini.compiler) << " selected.\n" << std::endl;
  apply_recipe(ini, root);
  std::string found = locate_compiler(ini);
  set_search_paths(ini, without_last_component(without_last_component(found)), root);
  prepare_mpath(ini, root);
  write_ini(ini);
}
