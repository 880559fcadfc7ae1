// The program's surroundings: system and unix, running programs, the environment, input and beep.
#include "fns/process.h"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>

#include "fns/util.h"

extern char** environ;

namespace zl {

// Runs argv[0] found on the PATH, with the program's output captured into
// *out when out is given (else it shares ours); its exit status.
int run_program(const std::vector<std::string>& argv, std::string* out) {
  zl_stdout().flush();
  std::fflush(stdout);
  std::vector<char*> args;
  for (const std::string& a : argv) args.push_back(const_cast<char*>(a.c_str()));
  args.push_back(nullptr);
  int fds[2] = {-1, -1};
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (out) {
    if (pipe(fds) != 0) rt_error(argv[0] + ": unable to start a process");
    posix_spawn_file_actions_adddup2(&actions, fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, fds[0]);
    posix_spawn_file_actions_addclose(&actions, fds[1]);
  }
  pid_t pid;
  int started = posix_spawnp(&pid, args[0], &actions, nullptr, args.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  if (out) {
    close(fds[1]);
    char buf[4096];
    ssize_t n;
    while ((n = read(fds[0], buf, sizeof buf)) > 0) out->append(buf, std::size_t(n));
    close(fds[0]);
  }
  if (started != 0) return 127;
  int status = 0;
  waitpid(pid, &status, 0);
  return WIFEXITED(status) ? WEXITSTATUS(status) : 127;
}

// Standard input's next line without its newline; false at the end.
static bool input_line(std::string& line) {
  line.clear();
  int c;
  bool any = false;
  while ((c = std::getchar()) != EOF) {
    any = true;
    if (c == '\n') break;
    line += char(c);
  }
  return any;
}

// The value typed for input(prompt): numbers and matrices of numbers, or a
// quoted string; nothing typed is [].
static Mat typed_value(const std::string& line) {
  std::string t = line;
  while (!t.empty() && (t.back() == ' ' || t.back() == '\r')) t.pop_back();
  std::size_t start = t.find_first_not_of(' ');
  if (start == std::string::npos) return Mat(nop_t());
  t = t.substr(start);
  if (t.size() >= 2 && (t[0] == '\'' || t[0] == '"') && t.back() == t[0]) return TM(t.substr(1, t.size() - 2));
  Mat x, ok;
  str2num(TM(t), i_o, x, ok);
  if (!istrue(ok)) rt_error("'" + t + "' undefined");
  return x;
}

}  // namespace zl

namespace zl {
// M's system runs its argument through the shell, which is the point of it.
static int shell(const Mat& command, std::string* out) {
  if (!command.isstr()) rt_error("system: first argument must be a string");
  return run_program({"/bin/sh", "-c", text_of(command)}, out);
}
}  // namespace zl

Mat system(const Mat& command) { return Mat(double(zl::shell(command, nullptr))); }
void system(const Mat& command, i_o_t, Mat& status, Mat& output) {
  std::string text;
  status = Mat(double(zl::shell(command, &text)));
  output = TM(text);
}
Mat unix(const Mat& command) { return system(command); }
void unix(const Mat& command, i_o_t, Mat& status, Mat& output) { system(command, i_o, status, output); }

Mat getenv(const Mat& name) {
  const char* v = std::getenv(zl::text_of(name).c_str());
  return TM(v ? v : "");
}

// The platform: the separators of file names and of search paths, and the
// kind of system (a Unix one, not Windows or macOS).
Mat filesep() { return TM("/"); }
Mat filesep(const Mat&) { return TM("/"); }  // filesep('all')
Mat pathsep() { return TM(":"); }
Mat ispc() { return zl::scalar_value(0, true); }
Mat isunix() { return zl::scalar_value(1, true); }
Mat ismac() { return zl::scalar_value(0, true); }

// setenv(name) sets the variable to the empty string.
void setenv(const Mat& name) { setenv(name, TM("")); }
void setenv(const Mat& name, const Mat& value) {
  if (!name.isstr()) zl::rt_error("setenv: VAR must be a string");
  ::setenv(zl::text_of(name).c_str(), zl::text_of(value).c_str(), 1);
}

// input(prompt) shows the prompt and reads a line of standard input as
// numbers; input(prompt, "s") gives the line as text.
Mat input(const Mat& prompt) {
  zl_stdout() << zl::text_of(prompt);
  zl_stdout().flush();
  std::string line;
  if (!zl::input_line(line)) zl::rt_error("input: reading user-input failed!");
  return zl::typed_value(line);
}
Mat input(const Mat& prompt, const Mat& mode) {
  if (zl::text_of(mode) != "s") zl::rt_error("input: second argument must be 's'.");
  zl_stdout() << zl::text_of(prompt);
  zl_stdout().flush();
  std::string line;
  if (!zl::input_line(line)) zl::rt_error("input: reading user-input failed!");
  return TM(line);
}

void dbstop(const Cell&) {}
void dbclear(const Cell&) {}

// beep rings the terminal's bell: the BEL character on standard output.
void beep() { zl_stdout() << '\a'; }

// mfilename: the translator passes the path of the M-file that calls it.
// Alone it gives the file's name; "fullpath" adds the folder, "fullpathext"
// the extension as well.
Mat mfilename(const Mat& path) { return mfilename(path, TM("")); }
Mat mfilename(const Mat& path, const Mat& option) {
  std::string p = zl::text_of(path), opt = zl::text_of(option);
  std::size_t dot = p.rfind('.'), slash = p.rfind('/');
  std::string stem = dot == std::string::npos ? p : p.substr(0, dot);
  if (opt == "fullpathext") return TM(p);
  if (opt == "fullpath") return TM(stem);
  if (!opt.empty()) zl::rt_error("mfilename: option argument must be \"fullpath\" or \"fullpathext\"");
  return TM(stem.substr(slash == std::string::npos ? 0 : slash + 1));
}
