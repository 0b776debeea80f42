// The pieces of one pass, made on a few threads at once and taken on the calling thread in
// their order: for a pass over a large file that would otherwise keep one processor busy while
// the others idle. Making a piece (reading and searching it) may happen on any thread; taking
// it (what only the program's own thread may do: the screen, numbering, writing) happens on
// the calling thread, piece after piece. The calling thread is one of the crew: between two
// takes it makes pieces too, so the threads at work never outnumber those asked for.
//
// A thread that waits (the caller for the next piece in order, a helper for a free slot) looks
// for a few microseconds at most and then sleeps until it is woken: a thread never spins
// while the one it waits for may need its processor.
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

  // Pieces made and not yet taken, at most: each has a slot of its own (0 to slots() - 1),
  // which the caller's buffers for a piece follow.
  size_t slots() const { return slots_; }

  // Makes pieces 0 to pieces - 1 with make(piece, slot) and takes each with take(piece, slot)
  // on this thread in piece order, once it is made. A take that returns false ends the run:
  // no later piece is taken, and the pieces being made are finished first. Every helper has
  // ended when Run returns. An exception a make throws is thrown here when its piece's turn
  // comes; one a take throws, at once.
  void Run(size_t pieces, const std::function<void(size_t piece, size_t slot)>& make,
           const std::function<bool(size_t piece, size_t slot)>& take);

  // Helpers started by the last run.
  int helpersStarted() const { return helpersStarted_; }

 private:
  struct Slot {
    std::atomic<uint32_t> madeFor{0};  // piece + 1 once that piece is made in this slot
    std::exception_ptr failure;        // what its make threw, read after madeFor
  };

  void Help(const std::function<void(size_t, size_t)>& make);
  void Make(uint32_t piece, const std::function<void(size_t, size_t)>& make);
  // A piece to make on the caller, whose slot is free: false when none is left.
  bool ClaimForCaller(uint32_t taken, uint32_t* piece);
  void StopHelpers();

  Threads& host_;
  const int threads_;
  const size_t slots_;
  std::vector<Slot> slot_;
  const uint32_t wakeEvery_;  // takes between two wakings of the helpers: half the slots
  uint32_t pieces_ = 0;
  std::atomic<uint32_t> claimed_{0};  // pieces handed out to be made
  std::atomic<uint32_t> taken_{0};    // pieces taken; a stopped run sets it past every piece
  std::atomic<bool> stopping_{false};
  int helpersStarted_ = 0;
};

}  // namespace vrd
