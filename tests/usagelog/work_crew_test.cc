// The crew that makes the pieces of a pass on several threads and hands them to the caller in
// order: every piece taken once, in order, from the place it was made in; a place never
// shared by two makes at once; never more threads than asked for; a helper kept from its
// processor never holds the caller up; a run that stops early or meets an exception leaves no
// helper behind; and where the host has no thread to give, the caller does the work.
#include "usagelog/work_crew.h"

#include <gtest/gtest.h>
#include <time.h>

#include <atomic>
#include <stdexcept>
#include <vector>

#include "host/scripted_threads.h"

namespace vrd {
namespace {

void SleepMilliseconds(int ms) {
  const timespec t{ms / 1000, long(ms % 1000) * 1000000L};
  nanosleep(&t, nullptr);
}

TEST(WorkCrewTest, EveryPieceIsTakenOnceInOrderFromWhereItWasMade) {
  for (int threads : {1, 2, 3, 7}) {
    SCOPED_TRACE(threads);
    ScriptedThreads host;
    WorkCrew crew(host, threads);
    constexpr size_t kPieces = 500;
    std::vector<std::atomic<int>> made(kPieces);
    std::vector<std::atomic<int>> inPlace(crew.places());
    std::vector<size_t> pieceIn(crew.places());  // written by the make that holds the place
    std::atomic<bool> shared{false};
    std::vector<size_t> taken;
    crew.Run(
        kPieces,
        [&](size_t piece, size_t place) {
          if (inPlace[place].fetch_add(1) != 0) shared = true;
          made[piece].fetch_add(1);
          pieceIn[place] = piece;
          inPlace[place].fetch_sub(1);
        },
        [&](size_t piece, size_t place) {
          EXPECT_EQ(pieceIn[place], piece);
          taken.push_back(piece);
          return true;
        });
    EXPECT_FALSE(shared.load());
    ASSERT_EQ(taken.size(), kPieces);
    size_t twice = 0;
    for (size_t i = 0; i < kPieces; ++i) {
      EXPECT_EQ(taken[i], i);
      EXPECT_GE(made[i].load(), 1);
      EXPECT_LE(made[i].load(), 2);
      twice += made[i].load() - 1;
    }
    EXPECT_LE(twice, crew.takenOver());
    EXPECT_EQ(crew.helpersStarted(), threads - 1);
    EXPECT_LE(host.mostAtOnce() + 1, threads);  // the caller is one of the threads
  }
}

thread_local bool onCaller = false;

TEST(WorkCrewTest, AHelperKeptFromItsProcessorDoesNotHoldTheCallerUp) {
  ScriptedThreads host;
  WorkCrew crew(host, 3);
  onCaller = true;
  std::atomic<bool> slept{false};
  std::atomic<bool> lateMakeEnded{false};
  std::atomic<bool> heldUp{false};
  std::vector<size_t> taken;
  crew.Run(
      200,
      [&](size_t, size_t) {
        if (onCaller || slept.exchange(true)) {
          const timespec t{0, 50000};  // a piece's work: time enough for the helpers to start
          nanosleep(&t, nullptr);
          return;
        }
        SleepMilliseconds(300);  // as where another program has the first helper's processor
        lateMakeEnded = true;
      },
      [&](size_t piece, size_t) {
        if (lateMakeEnded) heldUp = true;
        taken.push_back(piece);
        return true;
      });
  onCaller = false;
  EXPECT_EQ(taken.size(), 200u);
  EXPECT_FALSE(heldUp.load());  // every piece was taken before the held-up make ended
  EXPECT_GE(crew.takenOver(), 1u);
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
  // No more than a ring ahead of the last piece taken was made, and nothing is made after.
  const int madeAtEnd = made.load();
  EXPECT_LE(size_t(madeAtEnd), 2 * (10 + crew.places()));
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
