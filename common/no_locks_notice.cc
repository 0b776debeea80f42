/*
 * Warns the user, in two rows and with a wait for a key, when a lock status is kNoLocks, and sets
 * a flag in the Program so that later calls return at once.
 */
#include "common/no_locks_notice.h"

#include <string>

#include "common/screen_kit.h"

namespace vrd {

void TellIfNoLocks(Program& p, const Status& s, int row, std::string_view folder) {
  if (s.code() != Status::Code::kNoLocks || p.toldNoLocks) return;
  p.toldNoLocks = true;
  UseErrorColors(p);
  WriteAt(p, row, 1, "Changes from two terminals at once are not protected on " + std::string(folder) + ":");
  constexpr std::string_view kSecond = "its file system keeps no record locks. - Press any Key";
  ShowMessageAndWait(p, row + 1, kSecond, int(kSecond.size()) + 2);
  ClearLine(p, row);
}

}  // namespace vrd
