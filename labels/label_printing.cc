/*
 * Sends a prescription's labels to the printer and lets the user repeat a run that failed. The
 * item texts are built once, before the loop, and reused by each attempt. An attempt is journaled
 * before the user is asked anything, so the record does not depend on the answer.
 */
#include "labels/label_printing.h"

#include "common/audit_journal.h"
#include "common/field_editor.h"
#include "common/printer_channel.h"
#include "common/printer_controls.h"
#include "common/screen_kit.h"
#include "common/wrapped_text.h"
#include "labels/label_lines.h"
#include "labels/rx_journal.h"
#include "labels/screen_places.h"

namespace vrd {

using namespace rxcopy;

namespace {

// The first failed send ends the run and its status is returned. Each line is built just before it
// is sent, again for each copy, so the label is not held whole. A LabelCount below 1 sends no
// label lines and still ends with Ok.
Status SendRun(PrinterChannel& printer, const LabelLines& label, const ParameterRecord& parameters) {
  const bool condensed = parameters.CondensedLabels == 'Y';
  Status s;
  if (condensed && !(s = printer.SendLine(printer_controls::kCondensedOn)).ok()) return s;
  for (int copy = 1; copy <= parameters.LabelCount; ++copy)
    for (int n = 1; n <= label.count(); ++n)
      if (!(s = printer.SendTextLine(label.Line(n))).ok()) return s;
  if (condensed && !(s = printer.SendLine(printer_controls::kCondensedOff)).ok()) return s;
  return Status::Ok();
}

// One whole run, from the probe to the end of the output.
Status PrintOnce(Program& p, const LabelLines& label) {
  return PrintRun(p, [&](PrinterChannel& printer) { return SendRun(printer, label, p.parameters); });
}

void ClearFailureRows(Program& p) {
  UseNormalColors(p);
  ClearRows(p, kQuestionRow, kFailureLastRow);
}

// The reason takes the row below the question and, when it is longer, the two after it.
bool AskToTryAgain(Program& p, const Status& failure) {
  const std::string text =
      "Label printing failed: " +
      (failure.message().empty() ? std::string("the printer did not take the label") : failure.message());
  ClearFailureRows(p);
  UseErrorColors(p);
  WriteWrapped(p, kFailureReasonRows, text);
  UseNormalColors(p);
  WriteAt(p, kTryAgainQuestionAt, "Try printing again ?");
  std::string answer = "N";
  // Esc declines whatever the field holds, so a Y typed before it does not start another run.
  if (EditField(p, kTryAgainAnswerAt, KindYesNo, answer, 1) == ResultEscape || answer != "Y") return false;
  ClearFailureRows(p);
  return true;
}

}  // namespace

Status PrintLabels(Program& p, const LabelData& data) {
  const LabelLines label(data, p.parameters);
  for (;;) {
    Status s = PrintOnce(p, label);
    // One event for each attempt: two failures and then a success leave three.
    JournalOrTell(p, RxLabelEvent(data.prescription, p.parameters.LabelCount, s), kJournalNoticeRow);
    if (s.ok() || !AskToTryAgain(p, s)) return s;
  }
}

}  // namespace vrd
