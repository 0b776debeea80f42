#include "host/scripted_threads.h"

#include <utility>

namespace vrd {

int ScriptedThreads::ProcessorsAllowed() {
  const int set = processors_.load();
  return set > 0 ? set : MachineThreads().ProcessorsAllowed();
}

Status ScriptedThreads::Start(std::function<void()> body, std::unique_ptr<StartedThread>* thread) {
  thread->reset();
  const int refuseAfter = refuseAfter_.load();
  if (refuseAfter >= 0 && started_.load() >= refuseAfter)
    return Status::Refused("no thread can be started: Resource temporarily unavailable");
  // Counted as running from before it starts until its body has returned, so that the count
  // is never below the threads that run.
  const int now = running_.fetch_add(1) + 1;
  for (int most = mostAtOnce_.load(); now > most && !mostAtOnce_.compare_exchange_weak(most, now);) {
  }
  Status s = MachineThreads().Start(
      [this, body = std::move(body)] {
        body();
        running_.fetch_sub(1);
      },
      thread);
  if (s.ok())
    started_.fetch_add(1);
  else
    running_.fetch_sub(1);
  return s;
}

}  // namespace vrd
