#include <string>

#include "common/audit_journal.h"
#include "common/data_set_claim.h"
#include "common/field_editor.h"
#include "common/parameters.h"
#include "common/screen_kit.h"
#include "common/screen_places.h"
#include "common/set_replacement.h"
#include "common/text.h"
#include "common/wrapped_text.h"
#include "tools/standins/empty_data_set.h"
#include "tools/standins/screen_places.h"
#include "tools/standins/standin_parameters.h"
#include "tools/standins/standins.h"

namespace vrd {

using namespace standins;

namespace {

// The line for a new set: the files made, and whether it erased data that was there.
AuditEvent DataReplaceEvent(const std::vector<DataFileImage>& files, bool erasing) {
  std::vector<JsonObject> made;
  for (const auto& f : files) {
    JsonObject one;
    one.Text("file", f.name).Number("bytes", int64_t(f.bytes.size()));
    made.push_back(one);
  }
  AuditEvent event{kDataReplaceKind, {}};
  event.fields.Objects("files", made).Boolean("erased", erasing);
  return event;
}

bool AnyDataPresent(Program& p, const std::vector<DataFileImage>& files) {
  for (const auto& f : files) {
    std::unique_ptr<File> file;
    uint64_t size = 0;
    if (p.host.files().Open(DataPath(p.parameters, f.name), OpenMode::kReadOnly, &file).ok() &&
        file->Size(&size).ok() && size > 0)
      return true;
  }
  return false;
}

// The new set put in place all or nothing (common/set_replacement.h), under the locks in held.
Status CreateDataSet(Program& p, const std::vector<DataFileImage>& files, std::vector<std::unique_ptr<File>>* held,
                     SetState* state) {
  *state = SetState::kOldSetWhole;
  std::string folder;
  std::vector<NewSetFile> newFiles;
  for (const auto& f : files) {
    std::string hostPath;
    Status s = p.host.files().Resolve(DataPath(p.parameters, f.name), &hostPath);
    if (!s.ok()) return s;
    folder = FolderOf(hostPath);
    const std::string& bytes = f.bytes;
    // The name as the folder spells it where the file exists, so that it is that file replaced.
    newFiles.push_back({NameOf(hostPath), [&bytes](File& out) {
                          return bytes.empty() ? Status::Ok() : out.WriteAt(0, bytes.data(), bytes.size());
                        }});
  }
  Status s = p.host.paths().MakeFolders(folder);
  if (!s.ok()) return s;
  return ReplaceDataSet(p.host.paths(), folder, newFiles, held, state);
}

// What a replacement that failed left, in words for the closing row.
const char* OutcomeOfFailure(SetState state) {
  switch (state) {
    case SetState::kOldSetWhole: return "Nothing was replaced: the old data files are whole - Press any Key";
    case SetState::kNewSetCommitted: return "The new set is made; a program started next puts it in place - Press any Key";
    case SetState::kNotKnown: return "Whether the new set was made cannot be told: run vrd-check - Press any Key";
    case SetState::kNewSetInPlace: break;
  }
  return "The new set is in place; the disk did not confirm it all - Press any Key";
}

std::vector<std::string> PathsOf(Program& p, const std::vector<DataFileImage>& files) {
  std::vector<std::string> paths;
  for (const auto& f : files) paths.push_back(DataPath(p.parameters, f.name));
  return paths;
}

// The host's reason names paths: it takes the rows above the closing message.
void ShowReason(Program& p, const Status& why) {
  UseErrorColors(p);
  WriteWrapped(p, RowsFromTo(kReasonFirstRow, kReasonLastRow), CapitalizedFirst(why.message()));
}

// The data files cannot be replaced while a program of the suite has them open, nor when that
// cannot be made sure of because a file will not open for writing.
Outcome RefuseToReplace(Program& p, const Status& why) {
  UseErrorColors(p);
  if (why.code() == Status::Code::kLocked) {
    WriteAt(p, kWarningAt, "The data files are in use: a program of the suite has them open at another");
    WriteAt(p, kWarningSecondAt, "terminal. Leave it there first, then run this again.");
  } else {
    WriteAt(p, kWarningAt, "The data files cannot be checked before they are replaced:");
  }
  ShowReason(p, why);
  ShowMessageAndWait(p, kClosingRow, "Nothing was changed - Press any Key", 37);
  return ReturnToLauncher(p);
}

}  // namespace

Outcome RunDataInitStandIn(Host& host) {
  Program p(host, "DATAINIT");
  LoadStandInParameters(p);
  ShowStandInTitle(p, " NEW DATA FILES (DATAINIT stand-in) ");
  TellIfJournalOff(p, kJournalOffRow);
  const std::vector<DataFileImage> files = EmptyDataSet();
  WriteAt(p, kWhatItDoesAt, "This program stands in for the suite's own DATAINIT. It creates a new, empty");
  WriteAt(p, kWhereAt, "set of data files in the data directory " + Trim(p.parameters.DataDirectory));
  // Held from here until the new files are in place: a program starting meanwhile waits, and
  // none can be running on the files replaced.
  std::vector<std::unique_ptr<File>> held;
  const Status taken = TakeDataSetForReplacing(p.host.files(), PathsOf(p, files), &held);
  if (!taken.ok() && taken.code() != Status::Code::kNoLocks) return RefuseToReplace(p, taken);
  if (taken.code() == Status::Code::kNoLocks) {
    UseErrorColors(p);
    WriteAt(p, kNoLocksAt, "This data folder keeps no record locks: whether the files are in use cannot be");
    WriteAt(p, kNoLocksSecondAt, "told. Make sure no program of the suite runs on them at another terminal.");
    UseNormalColors(p);
  }
  std::string answer = "N";
  FieldResult ended = ResultAccepted;
  if (AnyDataPresent(p, files)) {
    UseErrorColors(p);
    WriteAt(p, kWarningAt, "Data files already exist there. Creating a new set ERASES ALL THEIR DATA.");
    WriteAt(p, kQuestionAt, "Erase them and create a new, empty set ?");
    ended = EditField(p, kEraseAnswerAt, KindYesNo, answer, 1);
  } else {
    WriteAt(p, kQuestionAt, "Create the new, empty set of data files now ?");
    answer = "Y";
    ended = EditField(p, kCreateAnswerAt, KindYesNo, answer, 1);
  }
  if (answer != "Y" || ended == ResultEscape) {
    ShowMessageAndWait(p, kClosingRow, "Nothing was changed - Press any Key", 37);
    return ReturnToLauncher(p);
  }
  // Journaled first. The journal is no file of the set: it is kept as it is. Where the data
  // directory does not exist yet there is no journal to write ahead in: the line follows the new
  // files into it.
  std::string line;
  const bool erasing = AnyDataPresent(p, files);
  const Status journaled = Journal(p, DataReplaceEvent(files, erasing), &line);
  if (!journaled.ok() && !NoDataDirectory(journaled)) {
    held.clear();
    ShowMessageAndWait(p, kClosingRow, "Nothing was changed: " + JournalProblem(journaled) + " - Press any Key");
    return ReturnToLauncher(p);
  }
  SetState state = SetState::kOldSetWhole;
  const Status s = CreateDataSet(p, files, &held, &state);
  held.clear();
  if (!journaled.ok() && s.ok()) Journal(p, DataReplaceEvent(files, erasing)).Ignore();
  // A set made but not yet wholly in place is finished by the next start: only a replacement
  // that left the old set whole failed as a change.
  if (!s.ok() && state == SetState::kOldSetWhole) JournalFailedWrite(p, line, "data files", s, {});
  if (!s.ok()) {
    ShowReason(p, s);
    const std::string closing = OutcomeOfFailure(state);
    ShowMessageAndWait(p, kClosingRow, closing, int(closing.size()) + 2);
    return ReturnToLauncher(p);
  }
  ShowMessageAndWait(p, kClosingRow, "A new, empty set of data files was created - Press any Key", 60);
  return ReturnToLauncher(p);
}

}  // namespace vrd
