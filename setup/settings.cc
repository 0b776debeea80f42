#include "setup/settings.h"

#include "common/audit_journal.h"
#include "common/file_in_place.h"
#include "common/no_locks_notice.h"
#include "common/screen_kit.h"
#include "common/start_up.h"
#include "common/text.h"
#include "common/wrapped_text.h"
#include "setup/field_places.h"
#include "setup/field_walk.h"
#include "setup/parameter_screen.h"
#include "setup/settings_journal.h"
#include "setup/settings_save.h"
#include "setup/settings_session.h"

namespace vrd {

namespace {

// SETTINGS.DAT that cannot be opened (or read) at all: there is nothing to edit or to save, so
// the user is told why and the program ends back to the operating system.
Outcome ReportUnusableFile(SettingsSession& s, const Status& failure) {
  return EndForUnusableFile(s.p, "SETTINGS.DAT cannot be opened or created in the current directory.", failure,
                            "The parameters cannot be edited here - Press any Key");
}

// The version mark could not be written back: the user is told, and may still go on (the save
// writes the mark with the record, or reports its own failure).
void ReportVersionRepairFailure(SettingsSession& s) {
  UseErrorColors(s.p);
  WriteAt(s.p, kMessageRow, 1, "SETTINGS.DAT COULD NOT BE UPDATED: " + FailureInWords(s.edit.versionRepair));
  WriteAt(s.p, kSecondMessageRow, 1, "YOUR ANSWERS MAY NOT BE SAVED EITHER - Press any Key");
  ShowHostReason(s, s.edit.versionRepair);
  WaitForKey(s.p);
  ClearLine(s.p, kMessageRow);
  ClearLine(s.p, kSecondMessageRow);
  ClearHostReason(s);
}

// A directory from a damaged SETTINGS.DAT that no path may be made of: told before the walk,
// whose directory rule then keeps the user on the field until it is keyed again. Nothing is
// ever opened or handed over to through it.
void ReportDamagedDirectory(SettingsSession& s) {
  const ParameterRecord& r = s.p.parameters;
  const bool data = FirstForbiddenPathByte(r.DataDirectory) != std::string::npos;
  const std::string& field = data ? r.DataDirectory : r.ProgramDirectory;
  const size_t at = FirstForbiddenPathByte(field);
  UseErrorColors(s.p);
  WriteAt(s.p, kMessageRow, 1,
          std::string(data ? "THE DATA" : "THE PROGRAM") + " DIRECTORY NAME HOLDS CHARACTER " +
              std::to_string(static_cast<unsigned char>(field[at])) + " AT POSITION " + std::to_string(at + 1) + ",");
  WriteAt(s.p, kSecondMessageRow, 1, "WHICH NO PATH MAY HOLD: KEY THE NAME AGAIN - Press any Key");
  UseNormalColors(s.p);
  WaitForKey(s.p);
  ClearLine(s.p, kMessageRow);
  ClearLine(s.p, kSecondMessageRow);
}

// The save, journaled first in the data directory of the record the file holds, its values
// before the save: refused when the journal cannot be written, with a second line when
// SETTINGS.DAT then is not. A data directory that does not exist yet (a new installation,
// before DATAINIT), or cannot be used, holds no journal and no data to account for: the save
// goes on.
struct SaveEnd {
  Status status;
  bool journalFailed = false;
};

SaveEnd JournalAndSave(SettingsSession& s, const ParameterRecord& record) {
  // A file no longer in place is refused before anything, its journal line too, is written.
  if (Status inPlace = CheckFileInPlace(s.edit.file->file()); !inPlace.ok()) return SaveEnd{inPlace, false};
  Bytes stored;
  const bool held = s.edit.file->Read(1, &stored).ok();
  const ParameterRecord before = held ? DecodeParameterRecord(stored) : s.p.parameters;
  std::string line;
  const Status journaled = Journal(s.p, SettingsSaveEvent(held ? &before : nullptr, record), &line, &before);
  if (!journaled.ok() && !NoDataDirectory(journaled)) return SaveEnd{journaled, true};
  const Status saved = SaveParameters(s, record);
  if (!saved.ok()) JournalFailedWrite(s.p, line, "SETTINGS.DAT", saved, {}, &before);
  return SaveEnd{saved, false};
}

// Row 20: the save was refused because the journal could not be written.
void ReportJournalFailure(SettingsSession& s, const Status& failure) {
  UseErrorColors(s.p);
  WriteAt(s.p, kSecondMessageRow, 1,
          PadRight("SETTINGS.DAT WAS NOT SAVED: " + UpperCase(JournalProblem(failure)), kRowWidth));
  UseNormalColors(s.p);
}

// The walk, the confirmation and the save, over and over until a save or a leave.
Outcome RunDialogue(SettingsSession& s) {
  int startField = 1;
  bool saveFailed = false;
  for (;;) {
    if (!saveFailed && WalkFields(s, startField) == WalkEnd::kLeave) return LeaveWithoutSaving(s);
    switch (Confirm(s, saveFailed)) {
      case Confirmation::kSave: {
        const ParameterRecord record = RecordToSave(s);
        const SaveEnd saved = JournalAndSave(s, record);
        if (saved.status.ok()) {
          s.p.parameters = record;
          return AfterSave(s);
        }
        if (saved.status.code() == Status::Code::kReplaced) return LeaveForReplacedFile(s);
        if (saved.journalFailed) {
          ReportJournalFailure(s, saved.status);
        } else {
          ReportSaveFailure(s, saved.status);
        }
        saveFailed = true;
        continue;
      }
      case Confirmation::kLeave: return LeaveWithoutSaving(s);
      case Confirmation::kBackToCondensed: startField = kCondensedField; break;
      case Confirmation::kRestart: startField = 1; break;
    }
    saveFailed = false;
  }
}

}  // namespace

Outcome RunSettings(Host& host) {
  SettingsSession s(host);
  const Status loaded = LoadParametersForEdit(s.p, &s.edit);
  if (!loaded.ok()) return ReportUnusableFile(s, loaded);
  // The screen is cleared in the colours the console starts with, before any of the suite's.
  s.p.screen().Clear();
  ParameterScreen(s);
  DrawColorSamples(s.p);
  if (!s.edit.versionRepair.ok()) ReportVersionRepairFailure(s);
  if (!CheckDirectoryFields(s.p.parameters).ok()) ReportDamagedDirectory(s);
  TellIfNoLocks(s.p, s.edit.locking, kNoticeRow, "this start folder");
  TellIfJournalOff(s.p, kNoticeRow);
  return RunDialogue(s);
}

}  // namespace vrd
