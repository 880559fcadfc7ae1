// The setup window's command runner: runs a command list in a worker thread and
// hands the programs' output and the end of the run to the window's thread.
#pragma once
#include <fstream>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

class runner_t {
 public:
  using output_fn = std::function<void(const std::string& text)>;
  // result: 0 all ran, 1 `failed` ended with a failure, -1 `failed` could not start.
  using done_fn = std::function<void(int result, const std::string& failed)>;

  runner_t(output_fn output, done_fn done);
  ~runner_t();
  runner_t(const runner_t&) = delete;
  runner_t& operator=(const runner_t&) = delete;

  // Starts the list (commands separated by ";" or line ends) in the worker; the
  // log file is replaced and receives every command line and all output.
  // Fatal "could not write %s" when the log file cannot be created.
  void start(const std::string& list, const std::string& log_file);
  // True from start until the window's thread has been told of the end.
  bool busy() const { return busy_; }

 private:
  void work(std::string list);
  void post(const std::string& text, bool end);
  static void deliver(void* self);

  output_fn output_;
  done_fn done_;
  bool busy_ = false;
  std::thread worker_;
  std::ofstream log_;  // written by the worker only
  std::mutex mutex_;   // guards the three fields below
  std::string pending_;
  bool ended_ = false, posted_ = false;
  int result_ = 0;
  std::string failed_;
};
