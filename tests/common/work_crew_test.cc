// The crew that makes the pieces of a pass on several threads and hands them to the caller in
// order: every piece made once and taken in order, a slot never shared by two pieces at once,
// never more threads than asked for, a run that stops early or meets an exception leaves no
// helper behind, and where the host has no thread to give the caller does the work.
#include "common/work_crew.h"

#include <gtest/gtest.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "host/scripted_threads.h"

namespace vrd {
namespace {

TEST(WorkCrewTest, EveryPieceIsMadeOnceAndTakenInOrder) {
  for (int threads : {1, 2, 3, 7}) {
    SCOPED_TRACE(threads);
    ScriptedThreads host;
    WorkCrew crew(host, threads);
    constexpr size_t kPieces = 500;
    std::vector<std::atomic<int>> made(kPieces);
    std::vector<std::atomic<int>> inSlot(crew.slots());
    std::vector<size_t> slotOf(crew.slots());  // the piece each slot holds, written by its maker
    std::atomic<bool> shared{false};
    std::vector<size_t> taken;
    crew.Run(
        kPieces,
        [&](size_t piece, size_t slot) {
          if (inSlot[slot].fetch_add(1) != 0) shared = true;
          made[piece].fetch_add(1);
          slotOf[slot] = piece;
          inSlot[slot].fetch_sub(1);
        },
        [&](size_t piece, size_t slot) {
          EXPECT_EQ(slotOf[slot], piece);
          taken.push_back(piece);
          return true;
        });
    EXPECT_FALSE(shared.load());
    ASSERT_EQ(taken.size(), kPieces);
    for (size_t i = 0; i < kPieces; ++i) {
      EXPECT_EQ(taken[i], i);
      EXPECT_EQ(made[i].load(), 1);
    }
    EXPECT_EQ(crew.helpersStarted(), threads - 1);
    EXPECT_LE(host.mostAtOnce() + 1, threads);  // the caller is one of the threads
  }
}

TEST(WorkCrewTest, ATakeThatSaysStopEndsTheRunWithNoHelperLeft) {
  ScriptedThreads host;
  WorkCrew crew(host, 4);
  std::atomic<int> made{0};
  std::vector<size_t> taken;
  crew.Run(
      1000, [&](size_t, size_t) { made.fetch_add(1); },
      [&](size_t piece, size_t) {
        taken.push_back(piece);
        return piece < 9;
      });
  EXPECT_EQ(taken.size(), 10u);
  // No more than a slot ahead of the last piece taken was made, and nothing is made after.
  const int madeAtEnd = made.load();
  EXPECT_LE(size_t(madeAtEnd), 10 + crew.slots());
  EXPECT_EQ(made.load(), madeAtEnd);
}

TEST(WorkCrewTest, AMakesExceptionIsThrownWhenItsPieceComesAndTheCrewGoesOn) {
  for (int threads : {1, 3}) {
    SCOPED_TRACE(threads);
    ScriptedThreads host;
    WorkCrew crew(host, threads);
    std::vector<size_t> taken;
    EXPECT_THROW(crew.Run(
                     50,
                     [](size_t piece, size_t) {
                       if (piece == 20) throw std::runtime_error("out of memory");
                     },
                     [&](size_t piece, size_t) {
                       taken.push_back(piece);
                       return true;
                     }),
                 std::runtime_error);
    EXPECT_EQ(taken.size(), 20u);  // every piece before it
    int runs = 0;
    crew.Run(5, [](size_t, size_t) {}, [&](size_t, size_t) { return ++runs > 0; });
    EXPECT_EQ(runs, 5);
  }
}

TEST(WorkCrewTest, WithoutThreadsTheCallerDoesTheWork) {
  for (int given : {0, 1}) {
    SCOPED_TRACE(given);
    ScriptedThreads host;
    host.RefuseAfter(given);
    WorkCrew crew(host, 4);
    size_t sum = 0;
    crew.Run(100, [](size_t, size_t) {}, [&](size_t piece, size_t) {
      sum += piece;
      return true;
    });
    EXPECT_EQ(sum, 99u * 100 / 2);
    EXPECT_EQ(crew.helpersStarted(), given);
  }
}

}  // namespace
}  // namespace vrd
