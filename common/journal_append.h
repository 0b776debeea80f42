// Adding one event to the audit journal, AUDIT.LOG in the data directory: one JSON object a
// line, each line carrying the hash of the line before it. The line is built, appended and
// synced under an exclusive lock on the journal, so that lines from several terminals never
// interleave and each one's hash is of the line that really stands before it.
#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "common/json_text.h"
#include "host/host.h"

namespace vrd {

inline constexpr const char* kJournalName = "AUDIT.LOG";
// The variables that turn the journal off ("off") and copy its lines to the system log ("1").
inline constexpr const char* kJournalSwitch = "VRD_AUDIT";
inline constexpr const char* kJournalSyslogSwitch = "VRD_AUDIT_SYSLOG";

// One event: its kind ("stock.save") and what it concerns, with the values before and after.
struct AuditEvent {
  std::string kind;
  JsonObject fields;
};

// True unless VRD_AUDIT is "off" (in any case).
bool JournalOn(Host& host);

// The line for an event, without its line end: time with its UTC offset, user, terminal, host,
// program, process, kind, the event's fields, and last the hash of the line before it.
std::string JournalLine(Host& host, std::string_view program, const AuditEvent& event,
                        const std::string& previousHash);

// Takes the journal's lock (exclusive, on the byte kJournalAppendByte of the open journal),
// waiting as the caller sees fit: Ok once held.
using JournalLockWait = std::function<Status(File& journal)>;
// One try, no wait: for tools that have no screen to say they wait.
Status TryJournalLock(File& journal);

// Appends the event's line to the journal at journalPath (created with the suite's file mode
// when absent) and has it synced; with VRD_AUDIT_SYSLOG=1 the line goes to the system log too.
// On success *lineHash (when given) is the line's hash. On failure nothing of the line is left
// in the journal, as far as the system lets a cut be made, and the status says why (kLocked
// when the lock did not come). A file system without record locks is written without one.
Status AppendToJournal(Host& host, const std::string& journalPath, std::string_view program,
                       const AuditEvent& event, const JournalLockWait& lockWait, std::string* lineHash);

}  // namespace vrd
