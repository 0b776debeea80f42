// Taking a record lock that another terminal may hold for a moment (SETTINGS.DAT while it is
// read or saved, the data files while they are replaced): tried without waiting, then, with a
// word on the screen, a bounded number of times more. Never waited for silently or for ever.
#pragma once

#include <string>

#include "common/program.h"
#include "host/files.h"

namespace vrd {

// What the screen says while the lock is waited for.
struct LockWait {
  int row = 24;               // the row the screens leave for waits
  std::string words;          // "SETTINGS.DAT is being saved at another terminal - waiting"
  ColorScheme colors{14, 0};  // before the parameters are read, readable colours of its own
};

// About two seconds in all, in pauses short enough that a lock let go is taken at once.
inline constexpr int kLockTries = 40;
inline constexpr int kLockPauseMilliseconds = 50;

// Takes the lock. The words are shown after the first refusal; once the wait is over the row,
// the cursor and the colours are as they were. kLocked when the lock was still held after the last try; other failures
// (kNoLocks, kNotPermitted) come back at once.
Status LockWithPatience(Program& p, File& file, LockKind kind, uint64_t offset, uint64_t length, const LockWait& wait);

}  // namespace vrd
