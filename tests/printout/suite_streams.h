// Printer streams made by the suite's own printing on the scripted host: RXCOPY's label and
// DISPLOG's usage log.
#pragma once

#include <string>
#include <vector>

namespace vrd::testing {

// R/X 12345 of the small data set: two copies of five 40-character lines, condensed.
std::string CondensedTwoCopyLabelStream();
// The five lines of that label as the paper shows them (trailing blanks left off).
std::vector<std::string> LabelLines();

// DISPLOG's log of one drug with `prescriptions` matches.
std::string UsageLogStream(int prescriptions);

}  // namespace vrd::testing
