#include "common/work_crew.h"

#include <algorithm>

namespace vrd {

namespace {

// Looks at the value this many times (a microsecond or two with the processor's pause
// between looks) before the thread sleeps until it is told of a change.
constexpr int kLooksBeforeSleeping = 64;

void AwaitChange(const std::atomic<uint32_t>& value, uint32_t old) {
  for (int look = 0; look < kLooksBeforeSleeping; ++look) {
    if (value.load(std::memory_order_acquire) != old) return;
#if defined(__x86_64__) || defined(__i386__)
    __builtin_ia32_pause();
#endif
  }
  value.wait(old, std::memory_order_acquire);  // returns once the value differs from old
}

}  // namespace

WorkCrew::WorkCrew(Threads& host, int threads)
    : host_(host), threads_(std::max(1, threads)), slots_(2 * size_t(threads_)), slot_(slots_), wakeEvery_(uint32_t(threads_)) {}

void WorkCrew::Run(size_t pieces, const std::function<void(size_t piece, size_t slot)>& make,
                   const std::function<bool(size_t piece, size_t slot)>& take) {
  pieces_ = uint32_t(pieces);
  claimed_.store(0);
  taken_.store(0);
  stopping_.store(false);
  for (Slot& s : slot_) {
    s.madeFor.store(0);
    s.failure = nullptr;
  }

  std::vector<std::unique_ptr<StartedThread>> helpers;
  // However the run ends, no helper is left making a piece once it has returned.
  struct EndOfRun {
    WorkCrew& crew;
    std::vector<std::unique_ptr<StartedThread>>& helpers;
    ~EndOfRun() {
      crew.StopHelpers();
      helpers.clear();  // each waits for its thread
    }
  } endOfRun{*this, helpers};
  const size_t wanted = std::min(size_t(threads_ - 1), pieces > 0 ? pieces - 1 : 0);
  while (helpers.size() < wanted) {
    std::unique_ptr<StartedThread> t;
    if (!host_.Start([this, &make] { Help(make); }, &t).ok()) break;  // the crew works with those it has
    helpers.push_back(std::move(t));
  }
  helpersStarted_ = int(helpers.size());

  for (uint32_t next = 0; next < pieces_;) {
    Slot& slot = slot_[next % slots_];
    const uint32_t made = slot.madeFor.load(std::memory_order_acquire);
    if (made == next + 1) {
      if (slot.failure) std::rethrow_exception(slot.failure);
      const bool goOn = take(next, next % slots_);
      ++next;
      if (!goOn) return;
      taken_.store(next, std::memory_order_release);
      // Helpers waiting for a slot are woken when half the slots have come free since the
      // last time: waking a thread costs about what making a piece does. Half, not all, so
      // that a helper waiting for any slot is always woken before the caller could come to
      // wait for the piece that helper holds.
      if (next % wakeEvery_ == 0) taken_.notify_all();
      continue;
    }
    uint32_t piece = 0;
    if (ClaimForCaller(next, &piece))
      Make(piece, make);
    else
      AwaitChange(slot.madeFor, made);
  }
}

bool WorkCrew::ClaimForCaller(uint32_t taken, uint32_t* piece) {
  uint32_t c = claimed_.load(std::memory_order_relaxed);
  while (c < pieces_ && c < taken + slots_)
    if (claimed_.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel)) {
      *piece = c;
      return true;
    }
  return false;
}

void WorkCrew::Help(const std::function<void(size_t, size_t)>& make) {
  for (;;) {
    if (stopping_.load(std::memory_order_acquire)) return;
    const uint32_t piece = claimed_.fetch_add(1, std::memory_order_acq_rel);
    if (piece >= pieces_) return;
    // Its slot is free once the piece that held it before has been taken.
    for (uint32_t taken = taken_.load(std::memory_order_acquire); piece >= taken + slots_;
         taken = taken_.load(std::memory_order_acquire))
      AwaitChange(taken_, taken);
    if (stopping_.load(std::memory_order_acquire)) return;
    Make(piece, make);
  }
}

void WorkCrew::Make(uint32_t piece, const std::function<void(size_t, size_t)>& make) {
  Slot& slot = slot_[piece % slots_];
  slot.failure = nullptr;
  try {
    make(piece, piece % slots_);
  } catch (...) {
    slot.failure = std::current_exception();
  }
  slot.madeFor.store(piece + 1, std::memory_order_release);
  slot.madeFor.notify_one();
}

void WorkCrew::StopHelpers() {
  stopping_.store(true, std::memory_order_release);
  // Every slot free: a helper waiting for one wakes, sees the run stopping and ends.
  taken_.store(pieces_, std::memory_order_release);
  taken_.notify_all();
}

}  // namespace vrd
