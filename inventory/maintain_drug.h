// One visit to a drug in STOCKER: the menu of actions, any number of counts and receipts on
// the record in memory, then the more-changes step that writes the whole record back once,
// or drops the changes.
#pragma once

#include <cstdint>

#include "common/drug_record.h"
#include "common/program.h"
#include "host/files.h"

namespace vrd {

// kFileGone: DRUGS.DAT was replaced or removed under STOCKER; the user was told and nothing was
// written. STOCKER then leaves, since all it still holds is the old file.
enum class DrugVisitEnd { kSaved, kLeftUnsaved, kFileGone };

// drug is the record as chosen and shown (with its mark-up type normalised); it is not
// changed. The record reaches DRUGS.DAT only through one WriteDrug at recordNumber.
DrugVisitEnd MaintainDrug(Program& p, RecordFile& drugs, int16_t recordNumber, const DrugRecord& drug);

}  // namespace vrd
