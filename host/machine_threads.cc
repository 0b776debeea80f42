#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <algorithm>
#include <string>
#include <system_error>
#include <thread>

#include "host/threads.h"

namespace vrd {

namespace {

// Every signal but those a fault of the thread itself raises.
sigset_t SignalsHelpersHoldOff() {
  sigset_t set;
  sigfillset(&set);
  for (int sig : {SIGBUS, SIGSEGV, SIGFPE, SIGILL, SIGTRAP, SIGABRT}) sigdelset(&set, sig);
  return set;
}

class JoinedThread final : public StartedThread {
 public:
  // Throws std::system_error when no thread can be had.
  void Run(std::function<void()> body) { thread_ = std::thread(std::move(body)); }
  ~JoinedThread() override {
    if (thread_.joinable()) thread_.join();
  }

 private:
  std::thread thread_;
};

// The processors this thread may run on but the one it runs on now, or false where that would
// leave none (or cannot be told).
bool AllowedButThisOne(cpu_set_t* set) {
  CPU_ZERO(set);
  if (sched_getaffinity(0, sizeof *set, set) != 0 || CPU_COUNT(set) < 2) return false;
  const int here = sched_getcpu();
  if (here < 0 || here >= CPU_SETSIZE || !CPU_ISSET(here, set)) return false;
  CPU_CLR(here, set);
  return true;
}

class PosixThreads final : public Threads {
 public:
  int ProcessorsAllowed() override {
    cpu_set_t allowed;
    CPU_ZERO(&allowed);
    if (sched_getaffinity(0, sizeof allowed, &allowed) == 0) return std::max(1, CPU_COUNT(&allowed));
    return std::max(1, int(std::thread::hardware_concurrency()));
  }

  Status Start(std::function<void()> body, std::unique_ptr<StartedThread>* thread) override {
    thread->reset();
    auto started = std::make_unique<JoinedThread>();  // first, so that a started thread always has an owner
    // A new thread starts with its creator's signal mask: the signals are held off around its
    // start and given back to the creator at once.
    const sigset_t held = SignalsHelpersHoldOff();
    sigset_t old;
    pthread_sigmask(SIG_BLOCK, &held, &old);
    // A helper is kept off its creator's processor: started beside it, as the system often
    // starts a new thread, the two would take turns on one processor for the whole of a short
    // pass while another stood idle. It may run on any other allowed.
    cpu_set_t away;
    const bool moveAway = AllowedButThisOne(&away);
    Status s;
    try {
      started->Run([moveAway, away, body = std::move(body)] {
        if (moveAway) pthread_setaffinity_np(pthread_self(), sizeof away, &away);
        body();
      });
      *thread = std::move(started);
    } catch (const std::system_error& e) {
      s = Status::Refused(std::string("no thread can be started: ") + e.code().message());
    }
    pthread_sigmask(SIG_SETMASK, &old, nullptr);
    return s;
  }
};

}  // namespace

Threads& MachineThreads() {
  static PosixThreads threads;
  return threads;
}

}  // namespace vrd
