// Starting the compile and link commands as processes, one after another.
#include "driver/base/run_commands.h"

#include <fcntl.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>

std::vector<std::string> split_command(const std::string& command) {
  std::vector<std::string> args;
  std::string arg;
  bool in_arg = false, quoted = false;
  for (char c : command) {
    if (c == '"') {
      quoted = !quoted;
      in_arg = true;
    } else if ((c == ' ' || c == '\t') && !quoted) {
      if (in_arg) args.push_back(arg);
      arg.clear();
      in_arg = false;
    } else {
      arg += c;
      in_arg = true;
    }
  }
  if (in_arg) args.push_back(arg);
  return args;
}

// Nice values are per thread on Linux: a forked child inherits the calling thread's.
static void set_priority(int nice_value) {
  setpriority(PRIO_PROCESS, (id_t)syscall(SYS_gettid), nice_value);
}

void set_thread_priority_highest() { set_priority(-20); }
void set_thread_priority_lowest() { set_priority(19); }

// Hands everything the child writes into `fd` to the sink, until the child and
// every process it started have closed their ends.
static void forward_output(int fd, const output_sink& sink) {
  char buf[4096];
  for (;;) {
    ssize_t n = read(fd, buf, sizeof buf);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) break;
    sink(std::string(buf, (std::size_t)n));
  }
}

// Starts one program and waits for it: -1 when it could not be started, 1 when
// it ended with a failure, else 0. With a sink, the program's standard output
// and standard error go to it through a pipe.
static int run_one(const std::vector<std::string>& args, bool raise_priority,
                   const output_sink* sink) {
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  int report[2], output[2] = {-1, -1};
  if (pipe2(report, O_CLOEXEC) != 0) return -1;
  if (sink && pipe2(output, O_CLOEXEC) != 0) {
    close(report[0]);
    close(report[1]);
    return -1;
  }
  std::fflush(stdout);
  pid_t pid = fork();
  if (pid < 0) {
    for (int fd : {report[0], report[1], output[0], output[1]})
      if (fd >= 0) close(fd);
    return -1;
  }
  if (pid == 0) {
    close(report[0]);
    if (sink) {
      dup2(output[1], 1);
      dup2(output[1], 2);
    }
    if (raise_priority) set_priority(-5);  // the "high" class, when the system allows it
    execvp(argv[0], argv.data());
    char failed = 1;  // tell the parent that exec failed
    ssize_t ignored = write(report[1], &failed, 1);
    (void)ignored;
    _exit(127);
  }
  close(report[1]);
  if (sink) {
    close(output[1]);
    forward_output(output[0], *sink);
    close(output[0]);
  }
  char failed = 0;
  bool started = read(report[0], &failed, 1) != 1;
  close(report[0]);
  int status;
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  if (!started) return -1;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 ? 0 : 1;
}

std::string command_failure(int result, const std::string& command) {
  return std::string("error: ") + (result < 0 ? "could not start: " : "failed: ") + command;
}

int run_commands(const std::string& list, bool raise_priority) {
  return run_commands(list, raise_priority, nullptr);
}

int run_commands(const std::string& list, bool raise_priority, std::string* failed) {
  return run_commands(list, raise_priority, failed, nullptr);
}

int run_commands(const std::string& list, bool raise_priority, std::string* failed,
                 const output_sink& sink) {
  std::size_t start = 0;
  while (start <= list.size()) {
    std::size_t end = list.find_first_of(";\n", start);
    if (end == std::string::npos) end = list.size();
    std::string command = list.substr(start, end - start);
    std::vector<std::string> args = split_command(command);
    if (!args.empty()) {
      if (sink) sink(command + "\n\n");
      int r = run_one(args, raise_priority, sink ? &sink : nullptr);
      if (r != 0) {
        if (failed) *failed = command;
        return r;
      }
    }
    start = end + 1;
  }
  return 0;
}
