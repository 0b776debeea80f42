// Threads for tests: real threads from the machine, with the processor count a test gives, a
// count of those running at once, and a limit past which no thread can be had (as where the
// user's or the container's limit on processes is reached).
#pragma once

#include <atomic>
#include <mutex>

#include "host/threads.h"

namespace vrd {

class ScriptedThreads final : public Threads {
 public:
  // Unless a test sets it, the processors are those the machine allows this process, so that
  // a benchmark on the scripted host meets what the program would.
  void SetProcessorsAllowed(int processors) { processors_ = processors; }
  // Threads started from here on are refused once `count` of them have been started.
  void RefuseAfter(int count) { refuseAfter_ = count; }

  // Threads started so far, and the most that ran at once.
  int started() const { return started_.load(); }
  int mostAtOnce() const { return mostAtOnce_.load(); }

  int ProcessorsAllowed() override;
  Status Start(std::function<void()> body, std::unique_ptr<StartedThread>* thread) override;

 private:
  std::atomic<int> processors_{0};  // 0: the machine's
  std::atomic<int> refuseAfter_{-1};
  std::atomic<int> started_{0};
  std::atomic<int> running_{0};
  std::atomic<int> mostAtOnce_{0};
};

}  // namespace vrd
