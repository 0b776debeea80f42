// SETTINGS.DAT: one whole parameter record, each field within what SETTINGS accepts.
#pragma once

#include <string>

#include "datacheck/check_report.h"
#include "datacheck/data_set.h"

namespace vrd::check {

void CheckSettings(DataSet& set, Report& report);

// Empty when a directory field of SETTINGS.DAT (DataDirectory, ProgramDirectory) may be made
// into a path; otherwise what is wrong with the value: a NUL or another control byte (0 to 31,
// 127), which no path may hold and which would cut or bend the path the programs build from it.
std::string DirectoryFieldFault(const std::string& value);

}  // namespace vrd::check
