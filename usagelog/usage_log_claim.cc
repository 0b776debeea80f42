#include "usagelog/usage_log_claim.h"

#include "common/lock_places.h"
#include "common/no_locks_notice.h"
#include "usagelog/log_messages.h"
#include "usagelog/screen_places.h"

namespace vrd {

using namespace displog;

bool ClaimUsageLog(Program& p, std::unique_ptr<File>* held) {
  // DRUSELOG.WRK is never deleted, so every run locks the same file; opening it creates it as
  // the scan would.
  Status s = p.host.files().Open(p.catalogue.PathOf("DRUSELOG.WRK"), OpenMode::kReadWrite, held);
  if (s.ok()) s = (*held)->Lock(LockKind::kExclusive, kUsageLogByte, 1);
  if (s.code() == Status::Code::kLocked) {
    held->reset();
    ShowLogProblem(
        p, LogProblem{"A usage log is being made at another terminal; its work files are left alone.",
                      Status::Locked("Only one usage log at a time is made from one data folder: try again later.")});
    return false;
  }
  // A work file that cannot be opened is the scan's to report, in its own words.
  TellIfNoLocks(p, s, displog::kNoLocksNoticeRow);
  return true;
}

}  // namespace vrd
