// SETTINGS.DAT: one whole parameter record, each field within what SETTINGS accepts.
#pragma once

#include <string>

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckSettings(DataSet& set, Report& report);

}  // namespace vrd::check
