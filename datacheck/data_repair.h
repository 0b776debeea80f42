// A repaired copy of a data set in a new or empty folder, the checked files never changed: what
// derives from the records is rebuilt (the drug index and name chains, the R/X buckets and
// chains, NextFreeRecord), continuation chains that loop or leave SIGEXT.DAT end where the
// programs stop reading them, records cut short are left out, and every other byte is kept.
#pragma once

#include <string>
#include <vector>

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

// found: the check of the set. *done: a line for each thing mended. On failure nothing is left
// in the folder but what was there before (nothing).
Status RepairDataSet(DataSet& set, const Report& found, const std::string& hostFolder, std::vector<std::string>* done);

}  // namespace vrd::check
