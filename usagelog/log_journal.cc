/*
 * Builds the audit event for one usage log from the drug list, the range and the outcome. It
 * copies RxFound as it stands, so the call belongs after the scan that counts the matches; a log
 * without matches is recorded with 0 listed and printed false.
 */
#include "usagelog/log_journal.h"

#include <vector>

namespace vrd {

AuditEvent UsageLogEvent(const SelectedDrugList& list, const LogDateRange& range, int listed, bool printed) {
  std::vector<JsonObject> drugs;
  for (const SelectedDrug& d : list.entries) {
    JsonObject one;
    one.Number("drug", d.DrugNumber).DataText("name", d.DrugName).Number("found", d.RxFound);
    drugs.push_back(one);
  }
  AuditEvent event{kUsageLogKind, {}};
  event.fields.Objects("drugs", drugs)
      .DataText("from", range.BeginText)
      .DataText("to", range.EndText)
      .Number("listed", listed)
      .Boolean("printed", printed);
  return event;
}

}  // namespace vrd
