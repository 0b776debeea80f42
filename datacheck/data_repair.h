// A repaired copy of a data set in a new or empty folder, the checked files never changed: what
// derives from the records is rebuilt (the drug index and name chains, the R/X buckets and
// chains, NextFreeRecord), continuation chains that loop or leave SIGEXT.DAT end where the
// programs stop reading them, records cut short are left out, and every other byte is kept.
#pragma once

#include <string>
#include <vector>

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"
#include "host/host_paths.h"

namespace vrd::check {

// The names of the data files of a set, as the suite spells them.
const std::vector<std::string>& SetFileNames();

// found: the check of the set. *done: a line for each thing mended. On failure nothing is left
// in the folder but what was there before (nothing).
Status RepairDataSet(HostPaths& paths, DataSet& set, const Report& found, const std::string& hostFolder,
                     std::vector<std::string>* done);

}  // namespace vrd::check
