// TRANFILE.DAT: a file of the set that none of the suite's programs reads (its records belong
// to programs outside the suite), so only what a copy of the set needs is checked: that it is
// there and can be read to its end. Its length is listed in bytes.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckTranFile(DataSet& set, Report& report);

}  // namespace vrd::check
