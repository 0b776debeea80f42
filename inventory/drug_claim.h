// One terminal at a time per drug. STOCKER takes an exclusive lock on the drug record's bytes
// in DRUGS.DAT when the drug is picked, before the record is read, and keeps it until the
// record is written or its changes are dropped: the counted quantity and the cost rule then
// always start from the record as it stands on disk, and no change made at another terminal is
// ever written over. A STOCKER at another terminal that picks the same drug is told so and
// picks again (or leaves).
#pragma once

#include <string>

#include "common/drug_file.h"
#include "common/drug_selection.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

class DrugClaim final {
 public:
  explicit DrugClaim(RecordFile& drugs) : drugs_(drugs) {}
  ~DrugClaim() { Release(); }
  DrugClaim(const DrugClaim&) = delete;
  DrugClaim& operator=(const DrugClaim&) = delete;

  // The claim callback of STOCKER's drug selection: lets go of any drug held, then takes this
  // one. No refusal when it is held (or cannot be guarded: a file system without locks is said
  // once on rows 21 and 22); otherwise the message for the pick prompt: the drug held at
  // another terminal, or DRUGS.DAT that may only be read here (both pick again), or DRUGS.DAT
  // replaced or removed under STOCKER (the selection ends, and STOCKER with it).
  DrugClaimAnswer Take(Program& p, const DrugPickEntry& entry);
  // Lets the drug go, if one is held.
  void Release();

 private:
  RecordFile& drugs_;
  int held_ = 0;  // record number, 0 for none
};

}  // namespace vrd
