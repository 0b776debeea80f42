// The crew that takes the parts of a pass: every part runs once a job, on threads that never
// take a signal from the program's own thread, and a part's exception is not lost.
#include "common/work_crew.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <signal.h>

#include <atomic>
#include <stdexcept>
#include <vector>

namespace vrd {
namespace {

TEST(WorkCrewTest, EveryPartRunsOnceEachJobWhateverTheHelpers) {
  for (int helpers : {0, 1, 4}) {
    SCOPED_TRACE(helpers);
    WorkCrew crew(helpers);
    ASSERT_EQ(crew.parts(), helpers == 0 ? 1 : helpers);
    std::vector<std::atomic<int>> runs(size_t(crew.parts()));
    for (int job = 0; job < 200; ++job) {
      crew.Start([&](int part) { runs[size_t(part)].fetch_add(1); });
      crew.Wait();
    }
    for (const std::atomic<int>& r : runs) EXPECT_EQ(r.load(), 200);
  }
}

TEST(WorkCrewTest, HelpersHoldOffTheSignalsThatEndAProgram) {
  WorkCrew crew(2);
  std::vector<int> held(2);
  crew.Start([&](int part) {
    sigset_t mask;
    pthread_sigmask(SIG_BLOCK, nullptr, &mask);
    held[size_t(part)] = sigismember(&mask, SIGTERM) && sigismember(&mask, SIGINT) && sigismember(&mask, SIGWINCH) &&
                         !sigismember(&mask, SIGBUS);
  });
  crew.Wait();
  EXPECT_EQ(held, std::vector<int>({1, 1}));
  sigset_t mine;
  pthread_sigmask(SIG_BLOCK, nullptr, &mine);
  EXPECT_FALSE(sigismember(&mine, SIGTERM));  // the caller's mask is as it was
}

TEST(WorkCrewTest, APartsExceptionIsThrownByWait) {
  for (int helpers : {0, 3}) {
    WorkCrew crew(helpers);
    crew.Start([](int part) {
      if (part == 0) throw std::runtime_error("out of memory");
    });
    EXPECT_THROW(crew.Wait(), std::runtime_error);
    crew.Start([](int) {});
    EXPECT_NO_THROW(crew.Wait());  // the crew goes on working
  }
}

// Threads made from here on ask for a stack no machine can give, so that none can be made (as
// where the user's or the container's limit on processes is reached).
class NoThreadsCanBeMade final {
 public:
  NoThreadsCanBeMade() {
    pthread_getattr_default_np(&attr_);
    pthread_attr_getstacksize(&attr_, &stack_);
    pthread_attr_setstacksize(&attr_, size_t(1) << 50);
    pthread_setattr_default_np(&attr_);
  }
  ~NoThreadsCanBeMade() {
    pthread_attr_setstacksize(&attr_, stack_);
    pthread_setattr_default_np(&attr_);
    pthread_attr_destroy(&attr_);
  }

 private:
  pthread_attr_t attr_;
  size_t stack_ = 0;
};

TEST(WorkCrewTest, WithoutThreadsTheCallerDoesTheWork) {
  sigset_t before;
  pthread_sigmask(SIG_BLOCK, nullptr, &before);
  int runs = 0;
  {
    NoThreadsCanBeMade limit;
    WorkCrew crew(3);
    EXPECT_EQ(crew.parts(), 1);
    crew.Start([&](int part) { runs += part + 1; });
    crew.Wait();
  }
  EXPECT_EQ(runs, 1);
  sigset_t after;
  pthread_sigmask(SIG_BLOCK, nullptr, &after);
  EXPECT_FALSE(sigismember(&after, SIGTERM));  // the caller's mask is as it was
  EXPECT_EQ(sigismember(&after, SIGUSR1), sigismember(&before, SIGUSR1));
}

}  // namespace
}  // namespace vrd
