/*
 * Takes a program from its parameters and title to an open main data file, or to the Outcome that
 * ends it. StartProgram comes first, because the later check uses the catalogue and the
 * parameters. An empty optional means carry on; a filled one has to be returned by the caller, its
 * screen already shown. The check separates a file that is absent or empty, where new data may be
 * offered, from one that merely cannot be used, where it must not be.
 */
#include "common/start_up.h"

#include "common/audit_journal.h"
#include "common/data_set_claim.h"
#include "common/field_editor.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "common/wrapped_text.h"

namespace vrd {

namespace {

constexpr int kDrugRecordLength = 82;

// Writes nothing for an Ok status, so a file that opened but is empty gets the dialogue without a
// reason.
void ShowFileProblem(Program& p, const Status& s) {
  if (s.ok() || s.message().empty()) return;
  WriteWrapped(p, RowsFromTo(kFileProblemRow, kScreenRows), CapitalizedFirst(s.message()));
}

}  // namespace

void ShowNoValidFile(Program& p, const std::string& name, const Status& openStatus) {
  UseErrorColors(p);
  WriteLineAt(p, kNoValidFileAt, "You have not run the DATAINIT program, or you have changed the data");
  // Lands on row 6 because WriteLineAt finished row 5 with a line end.
  p.screen().WriteLine("directory.  In either case, I can't find a valid " + name + " file");
  ShowFileProblem(p, openStatus);
}

// False also covers a null file and a size that could not be read, so it does not prove the file
// empty; WhyNotMissing tells these apart.
bool HasData(RecordFile* file) {
  uint64_t bytes = 0;
  return file && file->SizeBytes(&bytes).ok() && bytes > 0;
}

Status WhyNotMissing(RecordFile* file, const Status& openStatus) {
  // The file may be null when opening failed, so it is touched only after an Ok status.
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
  // Fixed colours, not a scheme from p.colors, since StartProgram comes here when the parameters
  // failed to load.
  screen.SetColors(14, 0);
  screen.Clear();
  screen.SetCursorVisible(true);
  WriteAt(p, kUnusableWhatAt, what);
  // The reason names paths: its rows are its own, above the advice.
  WriteWrapped(p, RowsFromTo(kUnusableReasonFirstRow, kUnusableReasonLastRow), CapitalizedFirst(why.message()));
  WriteAt(p, kUnusableAdviceAt, advice);
  WaitForKey(p);
  return EndToSystem(p, 1);
}

std::optional<Outcome> StartProgram(Program& p, std::string_view title, int column, bool withWorkFile) {
  Status s = LoadParameters(p, withWorkFile);
  if (!s.ok()) {
    // Only the wording depends on this; both cases end the program.
    const bool damaged = s.code() == Status::Code::kBadPath;
    return EndForUnusableFile(p,
                              damaged ? "The suite's parameters cannot be used, so this program cannot start."
                                      : "The suite's parameters cannot be read, so this program cannot start.",
                              s, "Run SETTINGS in this directory to set the parameters up - Press any Key");
  }
  ShowTitle(p, title, column);
  // After ShowTitle, whose clearing of the screen would wipe the notice.
  TellIfJournalOff(p, kJournalOffRow);
  return std::nullopt;
}

DrugFileCheck CheckMainDataFile(Program& p) {
  DrugFileCheck check;
  // Claimed before the open, so that DRUGS.DAT is not opened while the set is being replaced.
  if (auto end = ClaimDataSet(p, "DRUGS.DAT")) {
    check.outcome = end;
    return check;
  }
  Status s = OpenRecordFile(p.host.files(), p.catalogue.PathOf("DRUGS.DAT"), OpenMode::kReadWrite, kDrugRecordLength,
                            &check.drugs);
  if (HasData(check.drugs.get())) return check;
  // For a file that opened with 0 bytes this is Ok and the DATAINIT dialogue follows; a refused
  // open keeps its reason and ends below.
  const Status why = WhyNotMissing(check.drugs.get(), s);
  if (!why.ok()) {
    // Closed first, since the next call waits for a key.
    check.drugs.reset();
    check.outcome = EndForUnusableDataFile(p, "DRUGS.DAT", why);
    return check;
  }
  ShowNoValidFile(p, "DRUGS.DAT", s);
  WriteLineAt(p, kRunDataInitQuestionAt, "Shall I run the DATAINIT program ?");
  std::string answer = "N";
  EditField(p, kRunDataInitAnswerAt, KindYesNo, answer, 1);
  // The empty file is let go before DATAINIT is handed control or the last prompt waits.
  check.drugs.reset();
  if (answer == "Y") {
    check.outcome = HandOver(ProgramPath(p.parameters, "DATAINIT"));
    return check;
  }
  p.screen().Clear();
  UseNormalColors(p);
  WriteAt(p, kCannotContinueAt, "I can't continue - Press any Key");
  MoveTo(p, kCannotContinueCursorAt);
  WaitForKey(p);
  check.outcome = EndToSystem(p, 1);
  return check;
}

}  // namespace vrd
