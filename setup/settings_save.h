// The end of a SETTINGS run: the confirmation, the save of SETTINGS.DAT and the question about
// new data files, or the leave without saving; each ends in the hand-over.
#pragma once

#include "common/hand_over.h"
#include "setup/settings_session.h"

namespace vrd {

enum class Confirmation {
  kSave,             // "Y"
  kBackToCondensed,  // Up arrow: the walk goes on at the condensed print field
  kRestart,          // any other answer: the walk starts again at the data directory
  kLeave,            // Esc after a save that failed: leave without saving
};

// "SATISFIED WITH THESE ANSWERS ?" on row 19. After a failed save the question is asked again
// beside the report of the failure, and Esc then leaves.
Confirmation Confirm(SettingsSession& s, bool afterFailedSave);

// The record as it is saved: the working directories and colours (a black background written
// as 0), the service date of this save unless the stored one is of the 1900s, and the word at
// offset 74 cleared. Every other byte is as it was read.
ParameterRecord RecordToSave(SettingsSession& s);

// Writes record 1 whole and has it flushed to disk. When that fails the file is given back
// the bytes it had, as far as the system lets, and the failure is returned.
Status SaveParameters(SettingsSession& s, const ParameterRecord& record);

// Row 20 (and the host's reason below the colour samples): why the save failed.
void ReportSaveFailure(SettingsSession& s, const Status& failure);

// After a save: closes SETTINGS.DAT, asks whether to create new data files and gives the
// hand-over to DATAINIT, TAGDESK or LAUNCHER in the program directory just saved.
Outcome AfterSave(SettingsSession& s);

// SETTINGS.DAT replaced or removed while SETTINGS ran: the save was refused, nothing was
// written. Says so on rows 19 and 20; after a key, closes the old file and hands over to
// LAUNCHER in the program directory as loaded (started again, SETTINGS edits the new file).
Outcome LeaveForReplacedFile(SettingsSession& s);

// "No Changes Made - Press any Key"; after a key, closes SETTINGS.DAT and hands over to
// LAUNCHER in the program directory as loaded.
Outcome LeaveWithoutSaving(SettingsSession& s);

// Clear words for a file failure, for the screen.
std::string FailureInWords(const Status& failure);

// Where those words say only that the disk reported an error, the host's own reason (it names
// the path and the system's error) on rows 24 and 25, wrapped at a word, in the error colours.
void ShowHostReason(SettingsSession& s, const Status& failure);
// Blanks in the normal colours the rows the host's reason took, if any.
void ClearHostReason(SettingsSession& s);

}  // namespace vrd
