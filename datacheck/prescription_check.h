// RXINDEX.DAT and PRESFILE.DAT: the 100 buckets and their chains (links in range, no loop,
// each prescription in the bucket its R/X number gives), prescriptions no bucket reaches,
// NextFreeRecord against the file's length, and the patient, doctor, drug and directions
// numbers of every valid prescription within their files. One pass over PRESFILE.DAT.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"
#include "datacheck/set_shape.h"
#include "datacheck/sig_ext_check.h"

namespace vrd::check {

// sigExt hears of every continuation chain a valid prescription starts.
void CheckPrescriptions(DataSet& set, Report& report, const SetShape& shape, SigExtCheck& sigExt);

}  // namespace vrd::check
