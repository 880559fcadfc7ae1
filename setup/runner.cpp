// The worker thread of the setup window and its hand-over through Fl::awake.
#include "setup/runner.h"

#include <FL/Fl.H>
#include <unistd.h>

#include "driver/base/messages.h"
#include "driver/base/run_commands.h"

runner_t::runner_t(output_fn output, done_fn done)
    : output_(std::move(output)), done_(std::move(done)) {}

runner_t::~runner_t() {
  if (worker_.joinable()) worker_.join();
}

void runner_t::start(const std::string& list, const std::string& log_file) {
  log_.open(log_file, std::ios::trunc);
  if (!log_) fatal_error("could not write %s", log_file.c_str());
  busy_ = true;
  ended_ = posted_ = false;
  pending_.clear();
  worker_ = std::thread(&runner_t::work, this, list);
}

// Worker thread: output goes to the log and, gathered, to the window's thread;
// one wake-up is pending at a time, however much the programs print.
void runner_t::work(std::string list) {
  std::string failed;
  int result = run_commands(list, true, &failed, [this](const std::string& text) {
    log_ << text << std::flush;
    post(text, false);
  });
  log_.close();
  {
    std::lock_guard<std::mutex> lock(mutex_);
    result_ = result;
    failed_ = failed;
  }
  post("", true);
}

void runner_t::post(const std::string& text, bool end) {
  bool wake;
  {
    std::lock_guard<std::mutex> lock(mutex_);
    pending_ += text;
    ended_ = ended_ || end;
    wake = !posted_;
    posted_ = true;
  }
  // The queue of wake-ups is bounded: wait for the window's thread to make room.
  while (wake && Fl::awake(deliver, this) != 0) usleep(10000);
}

// Window's thread: shows the gathered output, then the end of the run.
void runner_t::deliver(void* self) {
  runner_t& r = *static_cast<runner_t*>(self);
  std::string text;
  bool ended;
  {
    std::lock_guard<std::mutex> lock(r.mutex_);
    text.swap(r.pending_);
    ended = r.ended_;
    r.posted_ = false;
  }
  if (!text.empty()) r.output_(text);
  if (!ended || !r.busy_) return;
  r.worker_.join();
  r.busy_ = false;
  r.done_(r.result_, r.failed_);
}
