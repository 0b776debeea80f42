/*
 * Builds the journal events for a prescription shown and for a label run, both on the same subject
 * fields, so the two can be matched by number.
 */
#include "labels/rx_journal.h"

namespace vrd {

namespace {

JsonObject RxSubject(const PrescriptionRecord& rx) {
  JsonObject subject;
  subject.Number("rx", rx.RxNumber).Number("patient", rx.PatientNumber).Number("drug", rx.DrugNumber);
  subject.DataText("name", rx.DrugName);
  return subject;
}

}  // namespace

AuditEvent RxViewEvent(const PrescriptionRecord& rx) { return AuditEvent{kRxViewKind, RxSubject(rx)}; }

AuditEvent RxLabelEvent(const PrescriptionRecord& rx, int copies, const Status& printed) {
  AuditEvent event{kRxLabelKind, RxSubject(rx)};
  event.fields.Number("copies", copies).Text("outcome", printed.ok() ? "printed" : "failed");
  // The reason field exists on failed runs only; a printed run has none.
  if (!printed.ok()) event.fields.Text("reason", printed.message());
  return event;
}

}  // namespace vrd
