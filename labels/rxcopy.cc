#include "labels/rxcopy.h"

#include <algorithm>

#include "common/audit_journal.h"
#include "common/data_set_claim.h"
#include "common/date_text.h"
#include "common/field_editor.h"
#include "common/number_text.h"
#include "common/prescription_lookup.h"
#include "common/screen_kit.h"
#include "common/start_up.h"
#include "common/text.h"
#include "common/wrapped_text.h"
#include "labels/label_codes.h"
#include "labels/label_printing.h"
#include "labels/rx_index_check.h"
#include "labels/rx_journal.h"
#include "labels/rx_screen.h"
#include "common/sig_text.h"
#include "labels/screen_places.h"

namespace vrd {

using namespace rxcopy;

namespace {

// Asks for the R/X number; false when the user leaves.
bool AskRxNumber(Program& p, int32_t* rxNumber) {
  for (;;) {
    std::string text(6, ' ');
    UseNormalColors(p);
    WriteLineAt(p, kExitHintAt, "Press ESC to Exit");
    WriteLineAt(p, kRxNumberPromptAt, "Enter R/X Number");
    const FieldResult ended = EditField(p, kRxNumberAt, KindWholeNumber, text, 6);
    if (ended == ResultUp || ended == ResultEscape) return false;
    if (ended == ResultDown) continue;
    UseNormalColors(p);
    ClearLine(p, kExitHintAt.row);
    *rxNumber = RoundToInt32(ValueOfText(Trim(text)));
    return true;
  }
}

// A lookup that failed: the reason the data gave, if any, then the message and a key.
void ShowNotFound(Program& p, const char* message, const std::string& problem) {
  if (!problem.empty()) {
    UseErrorColors(p);
    WriteWrapped(p, kDataFaultRows, "Data fault: " + problem);
  }
  MoveTo(p, kNotFoundAt);
  UseErrorColors(p);
  p.screen().Write(message);
  WaitForKey(p);
}

// Each warning starts on a row of its own and goes on over the rows that the warnings after it
// do not need, so one long warning is shown whole and three each keep a row.
void ShowDataWarnings(Program& p, const std::vector<std::string>& warnings) {
  std::vector<std::string> shown;
  for (const std::string& w : warnings)
    if (!w.empty()) shown.push_back(w);
  auto free = kDataWarningRows.begin();
  UseErrorColors(p);
  for (size_t i = 0; i < shown.size() && free != kDataWarningRows.end(); ++i) {
    const auto after = std::ptrdiff_t(shown.size() - i - 1);
    const std::ptrdiff_t left = kDataWarningRows.end() - free;
    free += WriteWrapped(p, std::vector<int>(free, free + std::max<std::ptrdiff_t>(left - after, 1)), shown[i]);
  }
  UseNormalColors(p);
}

RxLookup Find(RecordFile* rxIndex, RecordFile* presFile, const Status& presOpened, int32_t rxNumber) {
  if (!presFile) {
    RxLookup none;
    none.problem = presOpened.message();
    return none;
  }
  return LookupRx(*rxIndex, *presFile, rxNumber);
}

// The files behind a prescription, read for its label in a fixed order (patient, directions,
// doctor, label codes); each problem that still lets the label be shown is kept as a warning.
struct LabelReading {
  std::string patientName;
  std::string storedDirections;
  std::vector<std::string> warnings;
};

void ReadLabelFiles(Program& p, LabelData& label, LabelReading& reading) {
  Host& host = p.host;
  const PrescriptionRecord& rx = label.prescription;
  reading.patientName = Trim(label.patient.FirstName) + " " + label.patient.LastName;
  label.issueDateText = DateNumberToText(rx.IssueDate);
  const Directions directions = FullDirections(host.files(), p.catalogue, rx);
  reading.storedDirections = directions.text;
  const DoctorLookup doctor = ResolveDoctor(host.files(), p.catalogue, rx);
  label.doctor = doctor.doctor;
  const LabelCodesRead codes = ReadLabelCodes(host.files(), p.catalogue, rx.DrugNumber);
  label.labelCodes = codes.codes;
  reading.warnings = {directions.problem.empty() ? "" : "Directions cut short: " + directions.problem,
                      doctor.problem.empty() ? "" : doctor.problem + " - the label shows UNKNOWN",
                      codes.problem.empty() ? "" : codes.problem + " - no label codes will print"};
}

// The prescription screen: the prescription, its directions as stored and as the label will
// print them (expanded through SIGDESC.DAT, wrapped to the layout), then the warnings. False
// when the label layout cannot be read: there is then nothing to print.
bool ShowLabelScreen(Program& p, LabelData& label, const LabelReading& reading) {
  ShowTitle(p, " REPRINT RX LABEL ", kTitleColumn);
  ShowPrescription(p, label.prescription, reading.patientName);
  SigTable table;
  // Without SIGDESC.DAT the table is empty and the directions are shown and printed as stored,
  // as with a file that holds no abbreviations.
  LoadSigTable(p.host.files(), p.catalogue, &table).Ignore();
  const Status layoutLoaded = LoadLabelLayout(p.host.files(), p.catalogue, &label.layout);
  ShowStoredDirections(p, reading.storedDirections);
  label.sigLines =
      WrapSig(ExpandSig(reading.storedDirections, table), label.layout.SigWidth, SigLineCountOf(label.layout));
  ShowSigLines(p, label.sigLines);
  ShowDataWarnings(p, reading.warnings);
  if (layoutLoaded.ok()) return true;
  // Without a layout there is nothing to place; printing would only feed blank paper.
  ShowMessageAndWait(p, kQuestionRow, "SORRY - The label layout (LABEL.DAT) cannot be read - Press any Key ", 0);
  return false;
}

// "REPRINT THIS LABEL ?" and, on anything but N, the labels.
void OfferReprint(Program& p, const LabelData& label) {
  UseNormalColors(p);
  WriteAt(p, kReprintQuestionAt, "REPRINT THIS LABEL ?");
  std::string answer = "N";
  EditField(p, kReprintAnswerAt, KindYesNo, answer, 1);
  // A failed print has been shown and the user has chosen not to try again; RXCOPY goes back to
  // the menu either way.
  if (answer != "N") PrintLabels(p, label).Ignore();
}

}  // namespace

Outcome RunRxCopy(Host& host) {
  Program p(host, "RXCOPY");
  if (auto end = StartProgram(p, " REPRINT RX LABEL ", kTitleColumn, false)) return *end;
  if (auto end = ClaimDataSet(p, "RXINDEX.DAT")) return *end;
  std::unique_ptr<RecordFile> rxIndex, presFile;
  Status opened = OpenRecordFile(host.files(), p.catalogue.PathOf("RXINDEX.DAT"), OpenMode::kReadWrite,
                                 kRxIndexRecordLength, &rxIndex);
  const Status presOpened = OpenRecordFile(host.files(), p.catalogue.PathOf("PRESFILE.DAT"), OpenMode::kReadOnly,
                                           kPrescriptionRecordLength, &presFile);
  if (auto end = CheckRxIndexFile(p, rxIndex.get(), opened)) return *end;

  int32_t rxNumber = 0;
  if (!AskRxNumber(p, &rxNumber)) return ReturnToLauncher(p);

  const RxLookup found = Find(rxIndex.get(), presFile.get(), presOpened, rxNumber);
  if (!found.found) {
    ShowNotFound(p, "SORRY - This R/X wasn't found - Press any Key ", found.problem);
    return ReturnToLauncher(p);
  }
  LabelData label;
  label.prescription = found.prescription;
  const PatientLookup patient =
      ResolvePatient(host.files(), p.catalogue, label.prescription, PatientNumberCheck::kRequired);
  if (!patient.found) {
    ShowNotFound(p, "SORRY - The Patient for this R/X wasn't found - Press any Key ", patient.problem);
    return ReturnToLauncher(p);
  }
  label.patient = patient.patient;
  LabelReading reading;
  ReadLabelFiles(p, label, reading);
  const bool printable = ShowLabelScreen(p, label, reading);
  JournalOrTell(p, RxViewEvent(label.prescription), kJournalNoticeRow);
  if (printable) OfferReprint(p, label);
  return ReturnToLauncher(p);
}

}  // namespace vrd
