// The host's threads: they hold off the signals that end a program, the creator's own mask is
// left as it was, they keep off their creator's processor, and the processors allowed are
// those the process may run on.
#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>
#include <signal.h>

#include <memory>

#include "host/scripted_threads.h"
#include "host/threads.h"

namespace vrd {
namespace {

TEST(ThreadsTest, AStartedThreadHoldsOffTheSignalsThatEndAProgram) {
  bool held = false, faultsReach = false;
  {
    std::unique_ptr<StartedThread> t;
    ASSERT_TRUE(MachineThreads()
                    .Start(
                        [&] {
                          sigset_t mask;
                          pthread_sigmask(SIG_BLOCK, nullptr, &mask);
                          held = sigismember(&mask, SIGTERM) && sigismember(&mask, SIGINT) &&
                                 sigismember(&mask, SIGHUP) && sigismember(&mask, SIGWINCH);
                          faultsReach = !sigismember(&mask, SIGBUS) && !sigismember(&mask, SIGSEGV);
                        },
                        &t)
                    .ok());
  }  // joined here
  EXPECT_TRUE(held);
  EXPECT_TRUE(faultsReach);
  sigset_t mine;
  pthread_sigmask(SIG_BLOCK, nullptr, &mine);
  EXPECT_FALSE(sigismember(&mine, SIGTERM));
}

// Started beside its creator, a helper would take turns with it on one processor for the
// whole of a short pass: it may run on every processor allowed but its creator's.
TEST(ThreadsTest, AStartedThreadKeepsOffItsCreatorsProcessor) {
  cpu_set_t creator;
  CPU_ZERO(&creator);
  ASSERT_EQ(sched_getaffinity(0, sizeof creator, &creator), 0);
  if (CPU_COUNT(&creator) < 2) GTEST_SKIP() << "one processor allowed: nowhere else to go";
  cpu_set_t helper;
  CPU_ZERO(&helper);
  {
    std::unique_ptr<StartedThread> t;
    ASSERT_TRUE(MachineThreads().Start([&] { sched_getaffinity(0, sizeof helper, &helper); }, &t).ok());
  }
  EXPECT_EQ(CPU_COUNT(&helper), CPU_COUNT(&creator) - 1);
  cpu_set_t both;
  CPU_AND(&both, &helper, &creator);
  EXPECT_TRUE(CPU_EQUAL(&both, &helper));  // only processors the creator may use
}

TEST(ThreadsTest, ProcessorsAllowedAreTheAffinitys) {
  cpu_set_t set;
  CPU_ZERO(&set);
  ASSERT_EQ(sched_getaffinity(0, sizeof set, &set), 0);
  EXPECT_EQ(MachineThreads().ProcessorsAllowed(), CPU_COUNT(&set));
  ScriptedThreads scripted;
  EXPECT_EQ(scripted.ProcessorsAllowed(), CPU_COUNT(&set));
  scripted.SetProcessorsAllowed(3);
  EXPECT_EQ(scripted.ProcessorsAllowed(), 3);
}

TEST(ThreadsTest, ScriptedThreadsRefusePastTheirLimit) {
  ScriptedThreads scripted;
  scripted.RefuseAfter(1);
  std::unique_ptr<StartedThread> a, b;
  int ran = 0;
  EXPECT_TRUE(scripted.Start([&] { ++ran; }, &a).ok());
  const Status s = scripted.Start([&] { ++ran; }, &b);
  EXPECT_EQ(s.code(), Status::Code::kRefused);
  EXPECT_FALSE(b);
  a.reset();
  EXPECT_EQ(ran, 1);
  EXPECT_EQ(scripted.started(), 1);
  EXPECT_EQ(scripted.mostAtOnce(), 1);
}

}  // namespace
}  // namespace vrd
