// DRUGS.DAT: the header and the 26 letter index records, every slot and the NextDrug chain it
// starts (links inside the drug records, no loop, ascending names), each drug under the slot
// its first two characters give, and drug records that nothing reaches.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"
#include "datacheck/set_shape.h"

namespace vrd::check {

// Returns the highest drug record number a prescription may name: 27 when there is none, and
// kUnknown when the file is missing or lacks its letter index.
int64_t CheckDrugFile(DataSet& set, Report& report);

}  // namespace vrd::check
