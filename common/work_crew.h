// A few threads that take the parts of one job at once while the caller goes on with other
// work: for a pass over a large file that would otherwise keep one processor busy while the
// others idle. The screen, the keyboard and the data files' records stay with the calling
// thread; a job may read a file, or write work files that are made anew on every run (a write
// there that an ending signal cuts short is never read).
#pragma once

#include <atomic>
#include <cstdint>
#include <exception>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace vrd {

class WorkCrew final {
 public:
  // `helpers` threads, or as many of them as can be made; with 0 every job runs on the calling
  // thread, within Start. The threads hold off every signal a program handles, so that a signal
  // always reaches the thread that holds it off while a record is written (SignalHold): an
  // ending never cuts a write in half.
  explicit WorkCrew(int helpers);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // How many parts each job has: one a helper, or one when there are none.
  int parts() const { return helpers_.empty() ? 1 : int(helpers_.size()); }
  // The threads the crew has: 0 when every job runs within Start.
  int helpers() const { return int(helpers_.size()); }

  // Runs job(0) to job(parts() - 1), each on a helper of its own, and returns at once (with no
  // helpers, when the one part has run). One job at a time: Wait before the next Start.
  void Start(std::function<void(int part)> job);
  // Returns when every part of the last job has ended; an exception a part threw is thrown
  // again here.
  void Wait();

  // Helpers for a pass on this machine: one fewer than the processors the program may use
  // (the caller keeps one), at most 7.
  static int HelpersForThisMachine();

 private:
  void Serve(int part);
  // Returns when no part of the last job is running.
  void AwaitParts();

  std::vector<std::thread> helpers_;
  std::function<void(int)> job_;
  // A new job is a new generation; the helpers look for it, then sleep when none comes for a
  // while (a pass gives the next job within microseconds: waking a sleeping thread costs more).
  std::atomic<uint64_t> generation_{0};
  std::atomic<int> running_{0};
  std::atomic<bool> closing_{false};
  std::mutex failureMutex_;
  std::exception_ptr failure_;
};

}  // namespace vrd
