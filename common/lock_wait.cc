/*
 * Tries a record lock once in silence and, only if it is held elsewhere, retries between pauses
 * while a LockWaitTold shows the wait. The teller for a program's screen saves the row, cursor and
 * colours in Begin and puts them back in End, so the two calls belong as a pair around the pauses.
 */
#include "common/lock_wait.h"

#include <array>
#include <utility>

#include "common/screen_kit.h"
#include "common/wrapped_text.h"

namespace vrd {

// The words of the wait go where the screen may already show something: what was there, the
// cursor and the colours come back when the wait is over.
class ScreenLockWait::RowKeeper final {
 public:
  RowKeeper(Screen& screen, int row)
      : screen_(screen),
        row_(row),
        cursorRow_(screen.row()),
        cursorColumn_(screen.column()),
        fg_(screen.foreground()),
        bg_(screen.background()) {
    for (int c = 1; c <= kKept; ++c) cells_[size_t(c - 1)] = screen.At(row, c);
  }
  ~RowKeeper() {
    for (int c = 1; c <= kKept; ++c) {
      const Cell& cell = cells_[size_t(c - 1)];
      screen_.SetColors(cell.fg, cell.bg);
      screen_.Locate(row_, c);
      screen_.Write(std::string_view(reinterpret_cast<const char*>(&cell.ch), 1));
    }
    // Done last, since redrawing the cells changes both the colours and the cursor.
    screen_.SetColors(fg_, bg_);
    screen_.Locate(cursorRow_, cursorColumn_);
  }
  RowKeeper(const RowKeeper&) = delete;
  RowKeeper& operator=(const RowKeeper&) = delete;

 private:
  static constexpr int kKept = 79;
  Screen& screen_;
  const int row_, cursorRow_, cursorColumn_, fg_, bg_;
  std::array<Cell, kKept> cells_;
};

ScreenLockWait::ScreenLockWait(Program& p, LockWait wait) : p_(p), wait_(std::move(wait)) {}
// Defined here because the unique_ptr can delete a RowKeeper only where that class is complete.
ScreenLockWait::~ScreenLockWait() = default;

void ScreenLockWait::Begin() {
  // Must come before SetColors and WriteAt, or the wait's own colours and words would be what is
  // put back.
  kept_ = std::make_unique<RowKeeper>(p_.screen(), wait_.row);
  p_.screen().SetColors(wait_.colors.foreground, wait_.colors.background);
  WriteAt(p_, wait_.row, 1, OnOneRow(wait_.words));
}

void ScreenLockWait::Pause(int milliseconds) { p_.host.Pause(milliseconds); }

void ScreenLockWait::End() { kept_.reset(); }

Status LockWithPatience(File& file, LockKind kind, uint64_t offset, uint64_t length, LockWaitTold& wait) {
  Status s = file.Lock(kind, offset, length);
  if (s.code() != Status::Code::kLocked) return s;
  wait.Begin();
  // The first Lock counts as a try, so 40 tries give at most 39 pauses, 1950 ms; any status but
  // kLocked ends the loop early.
  for (int tries = 1; tries < kLockTries && s.code() == Status::Code::kLocked; ++tries) {
    wait.Pause(kLockPauseMilliseconds);
    s = file.Lock(kind, offset, length);
  }
  wait.End();
  return s;
}

Status LockWithPatience(Program& p, File& file, LockKind kind, uint64_t offset, uint64_t length, const LockWait& wait) {
  ScreenLockWait told(p, wait);
  return LockWithPatience(file, kind, offset, length, told);
}

}  // namespace vrd
