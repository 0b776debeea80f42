// LABEL.DAT: the label layout of record 1, each place that is printed lying inside the label's
// width and lines.
#pragma once

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckLabelLayout(DataSet& set, Report& report);

}  // namespace vrd::check
