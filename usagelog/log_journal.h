// What DISPLOG writes in the audit journal for a usage log: the drugs chosen (with the
// prescriptions found for each), the date range, how many prescriptions the log lists and
// whether it was printed whole.
#pragma once

#include "common/journal_append.h"
#include "usagelog/log_dates.h"
#include "usagelog/selected_drugs.h"

namespace vrd {

inline constexpr const char* kUsageLogKind = "log.print";

AuditEvent UsageLogEvent(const SelectedDrugList& list, const LogDateRange& range, int listed, bool printed);

}  // namespace vrd
