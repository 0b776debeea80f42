#include "common/start_up.h"

#include "common/audit_journal.h"
#include "common/data_set_claim.h"
#include "common/field_editor.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/wrapped_text.h"

namespace vrd {

namespace {

constexpr int kDrugRecordLength = 82;

// Below the question or message on row 8 the screen is free to its end: a host problem (a path
// that cannot be used, a folder that is missing) names paths and may take several rows.
constexpr int kFileProblemRow = 10;
// The journal-off notice: rows 22 and 23, below every program's opening screen.
constexpr int kJournalOffRow = 22;

void ShowFileProblem(Program& p, const Status& s) {
  if (s.ok() || s.message().empty()) return;
  WriteWrapped(p, RowsFromTo(kFileProblemRow, kScreenRows), CapitalizedFirst(s.message()));
}

}  // namespace

void ShowNoValidFile(Program& p, const std::string& name, const Status& openStatus) {
  UseErrorColors(p);
  WriteLineAt(p, 5, 1, "You have not run the DATAINIT program, or you have changed the data");
  p.screen().WriteLine("directory.  In either case, I can't find a valid " + name + " file");
  ShowFileProblem(p, openStatus);
}

bool HasData(RecordFile* file) {
  uint64_t bytes = 0;
  return file && file->SizeBytes(&bytes).ok() && bytes > 0;
}

Status WhyNotMissing(RecordFile* file, const Status& openStatus) {
  if (!openStatus.ok()) return openStatus.code() == Status::Code::kNotFound ? Status::Ok() : openStatus;
  uint64_t bytes = 0;
  return file->SizeBytes(&bytes);
}

Outcome EndForUnusableDataFile(Program& p, const std::string& name, const Status& why) {
  return EndForUnusableFile(p, name + " cannot be used, so this program cannot start.", why,
                            "The data files were left as they are - Press any Key");
}

Outcome EndForUnusableFile(Program& p, std::string_view what, const Status& why, std::string_view advice) {
  Screen& screen = p.screen();
  screen.SetColors(14, 0);
  screen.Clear();
  screen.SetCursorVisible(true);
  WriteAt(p, 5, 1, what);
  // The reason names paths: rows 6 to 9 are its own, above the advice.
  WriteWrapped(p, RowsFromTo(6, 9), CapitalizedFirst(why.message()));
  WriteAt(p, 10, 1, advice);
  WaitForKey(p);
  return EndToSystem(p, 1);
}

std::optional<Outcome> StartProgram(Program& p, std::string_view title, int column, bool withWorkFile) {
  Status s = LoadParameters(p, withWorkFile);
  if (!s.ok()) {
    const bool damaged = s.code() == Status::Code::kBadPath;
    return EndForUnusableFile(p,
                              damaged ? "The suite's parameters cannot be used, so this program cannot start."
                                      : "The suite's parameters cannot be read, so this program cannot start.",
                              s, "Run SETTINGS in this directory to set the parameters up - Press any Key");
  }
  ShowTitle(p, title, column);
  TellIfJournalOff(p, kJournalOffRow);
  return std::nullopt;
}

DrugFileCheck CheckMainDataFile(Program& p) {
  DrugFileCheck check;
  if (auto end = ClaimDataSet(p, "DRUGS.DAT")) {
    check.outcome = end;
    return check;
  }
  Status s = OpenRecordFile(p.host.files(), p.catalogue.PathOf("DRUGS.DAT"), OpenMode::kReadWrite, kDrugRecordLength,
                            &check.drugs);
  if (HasData(check.drugs.get())) return check;
  const Status why = WhyNotMissing(check.drugs.get(), s);
  if (!why.ok()) {
    check.drugs.reset();
    check.outcome = EndForUnusableDataFile(p, "DRUGS.DAT", why);
    return check;
  }
  ShowNoValidFile(p, "DRUGS.DAT", s);
  WriteLineAt(p, 8, 1, "Shall I run the DATAINIT program ?");
  std::string answer = "N";
  EditField(p, 8, 34, KindYesNo, answer, 1);
  check.drugs.reset();
  if (answer == "Y") {
    check.outcome = HandOver(ProgramPath(p.parameters, "DATAINIT"));
    return check;
  }
  p.screen().Clear();
  UseNormalColors(p);
  WriteAt(p, 12, 25, "I can't continue - Press any Key");
  p.screen().Locate(12, 58);
  WaitForKey(p);
  check.outcome = EndToSystem(p, 1);
  return check;
}

}  // namespace vrd
