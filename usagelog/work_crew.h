// The pieces of one pass, made on a few threads at once and taken on the calling thread in
// their order: for a pass over a large file that would otherwise keep one processor busy while
// the others idle. Making a piece (reading and searching it) may happen on any thread; taking
// it (what only the program's own thread may do: the screen, numbering, writing) happens on
// the calling thread, piece after piece. The calling thread is one of the crew: between two
// takes it makes pieces too, so the threads at work never outnumber those asked for.
//
// The calling thread never waits for a helper. When the next piece is still being made on a
// helper and there is nothing else to do, it makes that piece again itself, in a place of its
// own: a helper that another program keeps from its processor costs the pass no more than the
// piece it holds, and the pass is never slower than on the calling thread alone. A helper with
// nothing to make (every place full) looks for a microsecond or two and then sleeps until the
// caller wakes it: it never spins while the thread it waits for may need its processor.
#pragma once

#include <atomic>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "host/threads.h"

namespace vrd {

class WorkCrew final {
 public:
  // `threads` in all, the calling thread one of them: up to threads - 1 helpers are started
  // through the host when a run begins (fewer where the host has no more to give; with none,
  // the caller makes every piece itself).
  WorkCrew(Threads& host, int threads);
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  // The places a piece is made in, 0 to places() - 1: make is given one that no other piece
  // holds until that piece is taken (or, made twice, until both makes have ended), and take
  // the one the piece was made in. The caller's buffers for a piece follow them.
  size_t places() const { return ring_ + 1; }

  // Makes pieces 0 to pieces - 1 with make(piece, place) and takes each with take(piece,
  // place) on this thread in piece order. A piece may be made twice (once on a helper, once
  // here), each in a place of its own; make must give the same result both times. A take that
  // returns false ends the run: no later piece is taken. Every helper has ended when Run
  // returns. An exception a make throws is thrown here when its piece's turn comes; one a
  // take throws, at once.
  void Run(size_t pieces, const std::function<void(size_t piece, size_t place)>& make,
           const std::function<bool(size_t piece, size_t place)>& take);

  // Helpers started by the last run, and the pieces of it the caller made itself rather than
  // wait for the helper that had them.
  int helpersStarted() const { return helpersStarted_; }
  size_t takenOver() const { return takenOver_; }

 private:
  struct Slot {
    std::atomic<uint32_t> madeFor{0};  // piece + 1 once that piece's make in this slot has ended
    std::exception_ptr failure;        // what that make threw, read after madeFor
  };

  void Help(const std::function<void(size_t, size_t)>& make);
  // Whether piece may be made in its slot of the ring: the piece before it there was taken,
  // and its make has ended.
  bool SlotFree(uint32_t piece) const;
  // A piece to make on the caller, whose slot is free: false when none is left.
  bool ClaimForCaller(uint32_t* piece);
  void MakeInSlot(uint32_t piece, const std::function<void(size_t, size_t)>& make);
  void StopHelpers();

  Threads& host_;
  const int threads_;
  const size_t ring_;  // slots in the ring; place ring_ is the caller's own
  std::vector<Slot> slot_;
  const uint32_t wakeEvery_;  // takes between two wakings of the helpers
  uint32_t pieces_ = 0;
  std::atomic<uint32_t> claimed_{0};  // pieces handed out to be made in the ring
  std::atomic<uint32_t> taken_{0};
  std::atomic<uint32_t> freed_{0};  // counts slots coming free: the helpers wait on it
  std::atomic<bool> stopping_{false};
  int helpersStarted_ = 0;
  size_t takenOver_ = 0;
};

}  // namespace vrd
