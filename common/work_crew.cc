#include "common/work_crew.h"

#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <system_error>

namespace vrd {

namespace {

// Every signal but those a fault of the thread itself raises.
sigset_t SignalsHelpersHoldOff() {
  sigset_t set;
  sigfillset(&set);
  for (int sig : {SIGBUS, SIGSEGV, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) sigdelset(&set, sig);
  return set;
}

// Looks at `value` until it differs from `old`: first in a busy loop (about a tenth of a
// millisecond), then asleep until it is told of a change.
template <typename T>
void AwaitChange(const std::atomic<T>& value, T old) {
  for (int spin = 0; spin < 20000; ++spin) {
    if (value.load(std::memory_order_acquire) != old) return;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  while (value.load(std::memory_order_acquire) == old) value.wait(old, std::memory_order_acquire);
}

}  // namespace

WorkCrew::WorkCrew(int helpers) {
  // A new thread starts with its creator's signal mask.
  const sigset_t held = SignalsHelpersHoldOff();
  sigset_t old;
  pthread_sigmask(SIG_BLOCK, &held, &old);
  for (int part = 0; part < helpers; ++part) {
    try {
      helpers_.emplace_back([this, part] { Serve(part); });
    } catch (const std::system_error&) {
      break;  // no more threads to be had (a limit on processes): the crew works with those it has
    }
  }
  pthread_sigmask(SIG_SETMASK, &old, nullptr);
}

WorkCrew::~WorkCrew() {
  AwaitParts();
  closing_.store(true);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
  for (std::thread& t : helpers_) t.join();
}

void WorkCrew::Start(std::function<void(int part)> job) {
  if (helpers_.empty()) {
    try {
      job(0);
    } catch (...) {
      failure_ = std::current_exception();
    }
    return;
  }
  job_ = std::move(job);
  running_.store(int(helpers_.size()), std::memory_order_relaxed);
  generation_.fetch_add(1, std::memory_order_release);
  generation_.notify_all();
}

void WorkCrew::AwaitParts() {
  for (int left = running_.load(std::memory_order_acquire); left != 0; left = running_.load(std::memory_order_acquire))
    AwaitChange(running_, left);
}

void WorkCrew::Wait() {
  AwaitParts();
  std::exception_ptr failure;
  {
    std::lock_guard lock(failureMutex_);
    std::swap(failure, failure_);
  }
  if (failure) std::rethrow_exception(failure);
}

void WorkCrew::Serve(int part) {
  uint64_t seen = 0;
  for (;;) {
    AwaitChange(generation_, seen);
    seen = generation_.load(std::memory_order_acquire);
    if (closing_.load()) return;
    try {
      job_(part);
    } catch (...) {
      std::lock_guard lock(failureMutex_);
      if (!failure_) failure_ = std::current_exception();
    }
    if (running_.fetch_sub(1, std::memory_order_acq_rel) == 1) running_.notify_all();
  }
}

int WorkCrew::HelpersForThisMachine() {
  // The processors this process may run on (a container or `taskset` may give it fewer than
  // the machine has): a helper more than those would only take turns with the others.
  cpu_set_t allowed;
  CPU_ZERO(&allowed);
  const int processors = sched_getaffinity(0, sizeof allowed, &allowed) == 0
                             ? CPU_COUNT(&allowed)
                             : int(std::thread::hardware_concurrency());
  return std::clamp(processors - 1, 0, 7);
}

}  // namespace vrd
