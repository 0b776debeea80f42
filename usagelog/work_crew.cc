#include "usagelog/work_crew.h"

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
    : host_(host),
      threads_(std::max(1, threads)),
      ring_(2 * size_t(threads_)),
      slot_(ring_),
      // Waking a thread costs about what making a piece does: the helpers are woken once half
      // the ring has come free rather than at every slot.
      wakeEvery_(uint32_t(threads_)) {}

void WorkCrew::Run(size_t pieces, const std::function<void(size_t piece, size_t place)>& make,
                   const std::function<bool(size_t piece, size_t place)>& take) {
  pieces_ = uint32_t(pieces);
  claimed_.store(0);
  taken_.store(0);
  freed_.store(0);
  stopping_.store(false);
  takenOver_ = 0;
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
    Slot& slot = slot_[next % ring_];
    size_t place = next % ring_;
    if (slot.madeFor.load(std::memory_order_acquire) == next + 1) {
      if (slot.failure) std::rethrow_exception(slot.failure);
    } else {
      uint32_t piece = 0;
      if (ClaimForCaller(&piece)) {
        MakeInSlot(piece, make);
        continue;
      }
      // The next piece is on a helper and nothing else can be made: made here as well, in the
      // caller's own place, rather than waited for.
      place = ring_;
      ++takenOver_;
      make(next, place);
    }
    const bool goOn = take(next, place);
    ++next;
    if (!goOn) return;
    taken_.store(next, std::memory_order_release);
    freed_.fetch_add(1, std::memory_order_release);
    if (next % wakeEvery_ == 0) freed_.notify_all();
  }
}

bool WorkCrew::SlotFree(uint32_t piece) const {
  if (piece < ring_) return true;
  const uint32_t before = piece - uint32_t(ring_);
  return taken_.load(std::memory_order_acquire) > before &&
         slot_[piece % ring_].madeFor.load(std::memory_order_acquire) >= before + 1;
}

bool WorkCrew::ClaimForCaller(uint32_t* piece) {
  uint32_t c = claimed_.load(std::memory_order_relaxed);
  while (c < pieces_ && SlotFree(c))
    if (claimed_.compare_exchange_weak(c, c + 1, std::memory_order_acq_rel)) {
      *piece = c;
      return true;
    }
  return false;
}

void WorkCrew::Help(const std::function<void(size_t, size_t)>& make) {
  for (;;) {
    const uint32_t piece = claimed_.fetch_add(1, std::memory_order_acq_rel);
    if (piece >= pieces_) return;
    for (;;) {
      if (stopping_.load(std::memory_order_acquire)) return;
      const uint32_t freed = freed_.load(std::memory_order_acquire);
      if (SlotFree(piece)) break;
      AwaitChange(freed_, freed);
    }
    if (stopping_.load(std::memory_order_acquire)) return;
    if (taken_.load(std::memory_order_acquire) > piece) {
      // The caller made it meanwhile: the slot is only marked as done with.
      slot_[piece % ring_].madeFor.store(piece + 1, std::memory_order_release);
    } else {
      MakeInSlot(piece, make);
    }
    if (taken_.load(std::memory_order_acquire) > piece) {
      // Taken before this make ended: its slot has only now come free.
      freed_.fetch_add(1, std::memory_order_release);
      freed_.notify_all();
    }
  }
}

void WorkCrew::MakeInSlot(uint32_t piece, const std::function<void(size_t, size_t)>& make) {
  Slot& slot = slot_[piece % ring_];
  slot.failure = nullptr;
  try {
    make(piece, piece % ring_);
  } catch (...) {
    slot.failure = std::current_exception();
  }
  slot.madeFor.store(piece + 1, std::memory_order_release);
}

void WorkCrew::StopHelpers() {
  stopping_.store(true, std::memory_order_release);
  freed_.fetch_add(1, std::memory_order_release);
  freed_.notify_all();
}

}  // namespace vrd
