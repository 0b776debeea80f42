// The audit journal as the programs use it: a change is journaled before its record is written
// and refused when it cannot be; a failed record write after its line gets a second line; a
// look-up or a print that cannot be journaled is told on the screen and goes on.
#pragma once

#include <string>
#include <string_view>

#include "common/journal_append.h"
#include "common/program.h"

namespace vrd {

// The kind of the line that says a journaled change did not reach its file.
inline constexpr const char* kWriteFailedKind = "write.failed";
// The kind of the line of a whole new data set (DATAINIT): what the journal knew of the drugs
// before it no longer stands.
inline constexpr const char* kDataReplaceKind = "data.replace";

// Appends the event's line for this program (p.programName) to AUDIT.LOG in the data
// directory (of `where`, when given: SETTINGS journals in the directory of the record it
// replaces), waiting a little for another terminal's append. Ok, with *lineHash "" (when
// given), when the journal is off this run.
Status Journal(Program& p, const AuditEvent& event, std::string* lineHash = nullptr,
               const ParameterRecord* where = nullptr);

// The journal failed because the data directory is not there to hold it (absent, or a path
// that cannot be used): SETTINGS and DATAINIT, which may run before any data set exists, go on.
inline bool NoDataDirectory(const Status& s) {
  return s.code() == Status::Code::kNotFound || s.code() == Status::Code::kBadPath;
}

// After a journaled change whose record write failed: a line of kind "write.failed" with the
// failed line's hash ("line"), the file, the reason and what the change concerned. Nothing when
// the journal is off; a failure of this line itself is not told (the user is told of the
// failed write already, and --verify finds the record as it stands).
void JournalFailedWrite(Program& p, const std::string& lineHash, std::string_view fileName, const Status& why,
                        const JsonObject& subject, const ParameterRecord* where = nullptr);

// For a look-up or a print: journals the event, and when that fails says so on row `row` in
// the error colours ("... was not journaled: ... - Press any Key"), one key, and goes on.
void JournalOrTell(Program& p, const AuditEvent& event, int row);

// Why the journal could not be written, to follow "NOT saved: ": "the journal is on a full
// disk" and so on.
std::string JournalProblem(const Status& failure);

// When the journal is off this run: once, at the program's start, rows row and row + 1 in the
// error colours say so, one key, then both rows are blanked.
void TellIfJournalOff(Program& p, int row);

}  // namespace vrd
