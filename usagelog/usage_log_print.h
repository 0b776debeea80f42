// The printed usage log: the matches in the order of PRESCIDX.SRT, two lines each, under page
// headers, on the printer.
#pragma once

#include "common/program.h"
#include "usagelog/log_dates.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

inline constexpr const char* kLogPaperPrompt = "Put Log paper in printer, then - Press any Key";

// Checks that PRESCIDX.SRT leads to each of the records 1 to matchCount of DRUSELOG.WRK once,
// then the paper prompt, the printer and the log. A printer that stops taking lines is
// reported, and the user may print the whole log again or leave. True when the whole log was
// printed. PRESCIDX.SRT is deleted in every case; DRUSELOG.WRK stays.
bool PrintUsageLog(Program& p, const LogDateRange& range, const SelectedDrugList& list, int matchCount);

}  // namespace vrd
