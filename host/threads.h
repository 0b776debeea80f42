// Helper threads as the host hands them out. A pass over a large file may take a few inside
// one call; the dialogue, the screen, the keyboard and the data files' records stay with the
// program's own thread. Every thread the host starts holds off every signal the program
// handles, so that an ending signal always reaches the program's own thread, which holds it
// off while a record is written (SignalHold): an ending never cuts a write in half.
#pragma once

#include <functional>
#include <memory>

#include "host/status.h"

namespace vrd {

// A thread the host started. Destroying it waits until its body has returned.
class StartedThread {
 public:
  virtual ~StartedThread() = default;
};

class Threads {
 public:
  virtual ~Threads() = default;

  // The processors this program may run on (the machine's, or fewer where a container or
  // `taskset` says so); at least 1.
  virtual int ProcessorsAllowed() = 0;

  // Runs body on a new thread, on any processor allowed but the one the calling thread is on
  // (where more than one is allowed). When no thread can be had (a limit on processes, no memory
  // for its stack) returns kRefused with the system's reason and leaves *thread empty; body
  // is not run. body must not throw.
  virtual Status Start(std::function<void()> body, std::unique_ptr<StartedThread>* thread) = 0;
};

// The machine's threads: one for the whole process.
Threads& MachineThreads();

}  // namespace vrd
