#include "inventory/drug_claim.h"

#include "common/file_in_place.h"
#include "common/lock_places.h"
#include "common/no_locks_notice.h"
#include "common/text.h"
#include "inventory/screen_places.h"

namespace vrd {

DrugClaimAnswer DrugClaim::Take(Program& p, const DrugPickEntry& entry) {
  Release();
  const Status s = drugs_.file().Lock(LockKind::kExclusive, RecordLockOffset(entry.RecordNumber, kDrugRecordLength),
                                      kDrugRecordLength);
  if (s.ok()) held_ = entry.RecordNumber;
  // Looked at once the lock is taken: a file renamed over this one before that is seen here,
  // and the lock, which would guard only the old file, is let go.
  if (!CheckFileInPlace(drugs_.file()).ok()) {
    Release();
    return {ReplacedWhileRunning("DRUGS.DAT", "STOCKER") + " - Press any Key", true};
  }
  if (s.ok()) return {};
  if (s.code() == Status::Code::kLocked)
    return {Trim(entry.DrugName) + " is being changed at another terminal - Press any Key"};
  // Told before anything is keyed: no count or receipt could be saved.
  if (s.code() == Status::Code::kNotPermitted)
    return {"DRUGS.DAT may only be read here, so no change can be saved - Press any Key"};
  TellIfNoLocks(p, s, stocker::kNoLocksNoticeRow);
  return {};
}

void DrugClaim::Release() {
  if (held_ == 0) return;
  // Closing the file would let it go too; a refusal here changes nothing the user keeps.
  drugs_.file().Lock(LockKind::kUnlocked, RecordLockOffset(held_, kDrugRecordLength), kDrugRecordLength).Ignore();
  held_ = 0;
}

}  // namespace vrd
