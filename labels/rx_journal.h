// What RXCOPY writes in the audit journal: each prescription shown (R/X and patient number) and
// each run of its labels at the printer, with the copies and how the run ended.
#pragma once

#include "common/journal_append.h"
#include "common/prescription_records.h"
#include "host/status.h"

namespace vrd {

inline constexpr const char* kRxViewKind = "rx.view";
inline constexpr const char* kRxLabelKind = "rx.label";

AuditEvent RxViewEvent(const PrescriptionRecord& rx);
// outcome "printed", or "failed" with the printer's reason.
AuditEvent RxLabelEvent(const PrescriptionRecord& rx, int copies, const Status& printed);

}  // namespace vrd
