// Taking a record lock that another terminal may hold for a moment (SETTINGS.DAT while it is
// read or saved, the data files while they are replaced): tried without waiting, then, with the
// wait told, a bounded number of times more. Never waited for silently or for ever.
#pragma once

#include <memory>
#include <string>

#include "common/program.h"
#include "host/files.h"

namespace vrd {

// How the caller tells a wait for a lock and spends its pauses: a program on a row of its
// screen, a tool on its progress line.
class LockWaitTold {
 public:
  virtual ~LockWaitTold() = default;
  // The lock was refused once: the wait begins.
  virtual void Begin() = 0;
  virtual void Pause(int milliseconds) = 0;
  // The wait is over, the lock taken or not: whatever Begin showed is taken away.
  virtual void End() = 0;
};

// About two seconds in all, in pauses short enough that a lock let go is taken at once.
inline constexpr int kLockTries = 40;
inline constexpr int kLockPauseMilliseconds = 50;

// Takes the lock, telling the wait after the first refusal. kLocked when the lock was still
// held after the last try; other failures (kNoLocks, kNotPermitted) come back at once.
Status LockWithPatience(File& file, LockKind kind, uint64_t offset, uint64_t length, LockWaitTold& wait);

// What a program's screen says while the lock is waited for.
struct LockWait {
  int row = 24;               // the row the screens leave for waits
  std::string words;          // "SETTINGS.DAT is being saved at another terminal - waiting"
  ColorScheme colors{14, 0};  // before the parameters are read, readable colours of its own
};

// The wait told on a row of the program's screen, in pauses through its host; once the wait is
// over the row, the cursor and the colours are as they were.
class ScreenLockWait final : public LockWaitTold {
 public:
  ScreenLockWait(Program& p, LockWait wait);
  ~ScreenLockWait() override;
  ScreenLockWait(const ScreenLockWait&) = delete;
  ScreenLockWait& operator=(const ScreenLockWait&) = delete;

  void Begin() override;
  void Pause(int milliseconds) override;
  void End() override;

 private:
  class RowKeeper;
  Program& p_;
  const LockWait wait_;
  std::unique_ptr<RowKeeper> kept_;
};

// LockWithPatience with the wait told on the program's screen.
Status LockWithPatience(Program& p, File& file, LockKind kind, uint64_t offset, uint64_t length, const LockWait& wait);

}  // namespace vrd
