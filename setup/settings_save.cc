/*
 * Takes a run from the confirmation to its end: builds the record to save, writes it with a way
 * back, words the failures and picks the program that follows. RecordToSave gathers the working
 * texts and colours without touching the session, so a refused save can be tried again with the
 * same answers. SaveParameters needs the file still open, while the three endings close it before
 * they hand over. The rows taken by a failure's reason are counted in the session, so that they
 * can be blanked later.
 */
#include "setup/settings_save.h"

#include "common/field_editor.h"
#include "common/file_in_place.h"
#include "common/screen_kit.h"
#include "common/text.h"
#include "common/wrapped_text.h"
#include "setup/field_places.h"

namespace vrd {

Confirmation Confirm(SettingsSession& s, bool afterFailedSave) {
  Program& p = s.p;
  WriteLineAt(p, kMessageRow, 1, "SATISFIED WITH THESE ANSWERS ?");
  if (afterFailedSave) WriteAt(p, kMessageRow, kSaveAgainHintColumn, "(Y TRIES THE SAVE AGAIN, ESC LEAVES)");
  std::string answer = "N";
  const FieldResult ended = EditField(p, kMessageRow, kSatisfiedAnswerColumn, KindYesNo, answer, 1);
  if (answer == "Y") return Confirmation::kSave;
  UseNormalColors(p);
  // Reached for any answer but Y. The question goes, and after a failed save its report too, so
  // that the walk does not resume under old messages.
  ClearLine(p, kMessageRow);
  if (afterFailedSave) {
    ClearLine(p, kSecondMessageRow);
    ClearHostReason(s);
  }
  // On the first asking Esc has no meaning of its own and gives kRestart, like any other key but
  // Up.
  if (afterFailedSave && ended == ResultEscape) return Confirmation::kLeave;
  return ended == ResultUp ? Confirmation::kBackToCondensed : Confirmation::kRestart;
}

namespace {

int16_t StoredBackground(int16_t background) { return background == 8 ? 0 : background; }

// A service date of the 1900s is kept; any other is the date of this save.
std::string ServiceDateToSave(const std::string& stored, CalendarDate today) {
  const std::string trimmed = Trim(stored);
  // The length is tested first because compare throws when the offset lies past the end. In
  // "03-15-1987" the two characters at offset 6 are "19", so the date is kept; in "03-15-89" they
  // are "89", so today's date replaces it.
  if (trimmed.size() >= 8 && trimmed.compare(6, 2, "19") == 0) return stored;
  return DateAsServiceText(today);
}

// What the file holds before the save, to give it back when the save fails.
struct FileContents {
  Bytes firstRecord;  // up to one record
  uint64_t length = 0;
};

Status ReadContents(File& file, FileContents* out) {
  Status s = file.Size(&out->length);
  if (!s.ok()) return s;
  out->firstRecord.assign(kParameterRecordLength, 0);
  size_t got = 0;
  s = file.ReadAt(0, out->firstRecord.data(), out->firstRecord.size(), &got);
  // Cut to the bytes really read, so that Restore does not write padding zeros into a file that
  // was shorter.
  out->firstRecord.resize(got);
  return s;
}

// Best effort: a file that refused the save is put back as it was.
void Restore(File& file, const FileContents& old) {
  if (!old.firstRecord.empty()) file.WriteAt(0, old.firstRecord.data(), old.firstRecord.size()).Ignore();
  // The failed write may have lengthened a short file. One that was empty gets nothing written
  // back and is cut to 0 bytes; one of a full record or more keeps its length.
  if (old.length < kParameterRecordLength) file.Truncate(old.length).Ignore();
  file.Sync().Ignore();
}

}  // namespace

ParameterRecord RecordToSave(SettingsSession& s) {
  // Starts from the session's record because the numbers and label options have no working copy:
  // they are edited there and pass through as they stand.
  ParameterRecord r = s.p.parameters;
  const ActiveColors& c = s.p.colors;
  r.DataDirectory = PadRight(s.edit.dataDirectoryText, 20);
  r.ProgramDirectory = PadRight(s.edit.programDirectoryText, 20);
  r.TitleForeground = c.TitleColors.foreground;
  r.TitleBackground = StoredBackground(c.TitleColors.background);
  r.NormalForeground = c.NormalColors.foreground;
  r.NormalBackground = StoredBackground(c.NormalColors.background);
  r.InputForeground = c.InputColors.foreground;
  r.InputBackground = StoredBackground(c.InputColors.background);
  r.ErrorForeground = c.ErrorColors.foreground;
  r.ErrorBackground = StoredBackground(c.ErrorColors.background);
  r.ServiceDate = ServiceDateToSave(r.ServiceDate, s.p.host.Today());
  r.Reserved74 = 0;
  r.RecordVersion = 1;
  return r;
}

Status SaveParameters(SettingsSession& s, const ParameterRecord& record) {
  RecordFile& settings = *s.edit.file;
  FileContents old;
  // Read before the write, while the old bytes are still there; a file that cannot be read is not
  // written at all. The callback below holds old by reference, so it must not be kept beyond this
  // call.
  Status status = ReadContents(settings.file(), &old);
  if (!status.ok()) return status;
  // One call for the whole record, under the exclusive lock: a refused write is one failed
  // call, never half a record taken for a save, and no other terminal reads it half written.
  return WriteParameterRecord(s.p, settings, EncodeParameterRecord(record), [&] { Restore(settings.file(), old); });
}

namespace {
// Shared on purpose: ShowHostReason compares with this text to tell whether the cause is still
// unnamed.
constexpr const char* kDiskError = "THE DISK REPORTED AN ERROR";
}  // namespace

std::string FailureInWords(const Status& failure) {
  switch (failure.code()) {
    case Status::Code::kNoSpace: return "THE DISK IS FULL";
    case Status::Code::kNotPermitted: return "THE FILE MAY ONLY BE READ";
    case Status::Code::kNotFound: return "THE FILE CANNOT BE FOUND";
    case Status::Code::kLocked: return "IT IS IN USE AT ANOTHER TERMINAL";
    case Status::Code::kReplaced: return "IT WAS REPLACED OR REMOVED";
    default: return kDiskError;
  }
}

void ShowHostReason(SettingsSession& s, const Status& failure) {
  // Done first and in every case, so that the reason of an earlier failure does not stay beside a
  // new one.
  ClearHostReason(s);
  if (FailureInWords(failure) != kDiskError) return;
  UseErrorColors(s.p);
  s.hostReasonRows =
      WriteWrapped(s.p, RowsFromTo(kHostReasonRow, kScreenRows), CapitalizedFirst(failure.message()));
  UseNormalColors(s.p);
}

void ClearHostReason(SettingsSession& s) {
  UseNormalColors(s.p);
  // With a count of 0 the last row falls one above the first, which is an empty range.
  ClearRows(s.p, kHostReasonRow, kHostReasonRow + s.hostReasonRows - 1);
  s.hostReasonRows = 0;
}

void ReportSaveFailure(SettingsSession& s, const Status& failure) {
  UseErrorColors(s.p);
  WriteAt(s.p, kSecondMessageRow, 1,
          PadRight(OnOneRow("SETTINGS.DAT WAS NOT SAVED: " + FailureInWords(failure)), kRowWidth));
  ShowHostReason(s, failure);
  UseNormalColors(s.p);
}

Outcome AfterSave(SettingsSession& s) {
  Program& p = s.p;
  // Closed before the question, so the file is not held while the user thinks.
  s.edit.file.reset();
  UseNormalColors(p);
  ClearRows(p, kAfterSaveClearFirstRow, kAfterSaveClearLastRow);
  ClearHostReason(s);
  WriteAt(p, kNewDataFilesQuestionAt, "Do you want to create a NEW set of VRD data files now ?");
  std::string answer = "N";
  EditField(p, kNewDataFilesAnswerAt, KindYesNo, answer, 1);
  // Only a "Y" starts DATAINIT, which makes new, empty data files: a field rubbed out with
  // Delete is no answer to that.
  if (answer == "Y") return HandOver(ProgramPath(p.parameters, "DATAINIT"));
  // Both are needed: a user who switched AlphaRefill on and then off again has the flag set but
  // 'N' in the record, and goes to the launcher. The caller has already put the saved record into
  // p.parameters.
  if (s.RunLayoutAfterSave && p.parameters.AlphaRefill == 'Y') return HandOver(ProgramPath(p.parameters, "TAGDESK"));
  return ReturnToLauncher(p);
}

Outcome LeaveForReplacedFile(SettingsSession& s) {
  Program& p = s.p;
  UseErrorColors(p);
  WriteLineAt(p, kMessageRow, 1, ReplacedWhileRunning(kParameterFileName, "SETTINGS") + " - NOT saved");
  WriteLineAt(p, kSecondMessageRow, 1, "Press any Key");
  p.screen().Locate(kSecondMessageRow, kReplacedPromptCursorColumn);
  UseNormalColors(p);
  WaitForKey(p);
  s.edit.file.reset();
  return ReturnToLauncher(p);
}

Outcome LeaveWithoutSaving(SettingsSession& s) {
  Program& p = s.p;
  WriteLineAt(p, kMessageRow, 1, "No Changes Made - Press any Key");
  p.screen().Locate(kMessageRow, kNoChangesCursorColumn);
  WaitForKey(p);
  s.edit.file.reset();
  return ReturnToLauncher(p);
}

}  // namespace vrd
