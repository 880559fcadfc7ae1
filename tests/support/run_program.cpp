// Test support: start a program directly, feed its input, collect its output.
#include "support/run_program.h"

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>

// This runs in the forked child. Exit code 126 means chdir failed, and 127 means execvp returned;
// run_program reports either as the status.
static void child(const std::vector<std::string>& args, const std::string& cwd, int in, int out,
                  int err) {
  dup2(in, 0);
  dup2(out, 1);
  dup2(err, 2);
  if (!cwd.empty() && chdir(cwd.c_str()) != 0) _exit(126);
  std::vector<char*> argv;
  for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
  argv.push_back(nullptr);
  execvp(argv[0], argv.data());
  _exit(127);
}

program_result run_program(const std::vector<std::string>& args, const std::string& input,
                           const std::string& cwd) {
  int in[2], out[2], err[2];
  program_result r;
  if (pipe(in) || pipe(out) || pipe(err)) return r;
  // Ignoring SIGPIPE makes a write to a child that has already exited fail with an error instead
  // of ending the test process.
  std::signal(SIGPIPE, SIG_IGN);
  pid_t pid = fork();
  if (pid == 0) {
    close(in[1]);
    close(out[0]);
    close(err[0]);
    child(args, cwd, in[0], out[1], err[1]);
  }
  close(in[0]);
  close(out[1]);
  close(err[1]);
  std::size_t sent = 0;
  if (input.empty()) close(in[1]);
  // The fd -1 makes poll skip the input slot when there is nothing to send. Writes are interleaved
  // with reads of both outputs, so neither side blocks on a full pipe.
  pollfd fds[3] = {{out[0], POLLIN, 0}, {err[0], POLLIN, 0}, {input.empty() ? -1 : in[1], POLLOUT, 0}};
  int open_outputs = 2;
  while (open_outputs > 0) {
    if (poll(fds, 3, -1) < 0 && errno != EINTR) break;
    for (int k = 0; k < 2; k++) {
      if (fds[k].fd < 0 || !(fds[k].revents & (POLLIN | POLLHUP))) continue;
      char buf[4096];
      ssize_t n = read(fds[k].fd, buf, sizeof buf);
      if (n > 0) (k == 0 ? r.out : r.err).append(buf, n);
      else { close(fds[k].fd); fds[k].fd = -1; open_outputs--; }
    }
    if (fds[2].fd >= 0 && (fds[2].revents & (POLLOUT | POLLERR | POLLHUP))) {
      ssize_t n = write(in[1], input.data() + sent, input.size() - sent);
      if (n > 0) sent += n;
      // Closing the write end after the last byte, or after a failed write, gives the child end of
      // file.
      if (n <= 0 || sent == input.size()) { close(in[1]); fds[2].fd = -1; }
    }
  }
  if (fds[2].fd >= 0) close(in[1]);
  int status;
  // waitpid is retried only when a signal interrupts it.
  while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
  }
  r.status = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  return r;
}
