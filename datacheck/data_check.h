// The whole check of a data set: every file of the suite and every access path through them.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckDataSet(DataSet& set, Report& report);

}  // namespace vrd::check
