// What --repair says: each thing mended, then what a check of the copy still finds (problems
// no rebuild can mend, such as a number that leads outside its file).
#pragma once

#include <ostream>
#include <string>
#include <vector>

#include "datacheck/check_report.h"

namespace vrd::check {

void WriteRepairText(std::ostream& out, const std::string& folder, const std::vector<std::string>& done,
                     const Report& copyCheck);
void WriteRepairJson(std::ostream& out, const std::string& folder, const std::vector<std::string>& done,
                     const Report& copyCheck);

}  // namespace vrd::check
