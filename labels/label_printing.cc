#include "labels/label_printing.h"

#include "common/field_editor.h"
#include "common/printer_channel.h"
#include "common/printer_controls.h"
#include "common/screen_kit.h"
#include "labels/label_lines.h"

namespace vrd {

namespace {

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
  PrinterChannel printer = OpenPrinter(p);
  Status s = SendRun(printer, label, p.parameters);
  // The output is ended either way, so that a print command is closed and waited for.
  Status finished = printer.Finish();
  return s.ok() ? finished : s;
}

bool AskToTryAgain(Program& p, const Status& failure) {
  std::string text =
      "Label printing failed: " + (failure.message().empty() ? std::string("the printer did not take the label") : failure.message());
  if (text.size() > 79) text.resize(79);
  ClearLine(p, 23);
  UseErrorColors(p);
  WriteAt(p, 23, 1, text);
  ClearLine(p, 22);
  UseNormalColors(p);
  WriteAt(p, 22, 1, "Try printing again ?");
  std::string answer = "N";
  EditField(p, 22, 22, KindYesNo, answer, 1);
  if (p.fieldResult == ResultEscape || answer != "Y") return false;
  ClearLine(p, 23);
  ClearLine(p, 22);
  return true;
}

}  // namespace

Status PrintLabels(Program& p, const LabelData& data) {
  const LabelLines label(data, p.parameters);
  for (;;) {
    Status s = PrintOnce(p, label);
    if (s.ok() || !AskToTryAgain(p, s)) return s;
  }
}

}  // namespace vrd
