/*
 * Appends events to the audit journal and turns trouble with it into screen messages. Every append
 * goes through Journal, which hands the lower-level append a callback that waits for the lock on
 * screen. The hash it gives back ties a change to a later JournalFailedWrite, so the caller must
 * keep it until the record write has succeeded or failed.
 */
#include "common/audit_journal.h"

#include "common/lock_places.h"
#include "common/lock_wait.h"
#include "common/parameters.h"
#include "common/screen_kit.h"

namespace vrd {

namespace {

Status WaitForJournalLock(Program& p, File& journal) {
  LockWait wait;
  wait.words = std::string(kJournalName) + " is being written at another terminal - waiting";
  wait.colors = p.colors.ErrorColors;
  return LockWithPatience(p, journal, LockKind::kExclusive, kJournalAppendByte, 1, wait);
}

}  // namespace

Status Journal(Program& p, const AuditEvent& event, std::string* lineHash, const ParameterRecord* where) {
  // Cleared before the early return, so with the journal off a hash left from an earlier call
  // cannot make JournalFailedWrite report a line that was not written; that function takes an
  // empty hash as nothing to do.
  if (lineHash) lineHash->clear();
  if (!JournalOn(p.host)) return Status::Ok();
  return AppendToJournal(
      p.host, DataPath(where ? *where : p.parameters, kJournalName), p.programName, event,
      [&p](File& journal) { return WaitForJournalLock(p, journal); }, lineHash);
}

void JournalFailedWrite(Program& p, const std::string& lineHash, std::string_view fileName, const Status& why,
                        const JsonObject& subject, const ParameterRecord* where) {
  if (lineHash.empty()) return;
  AuditEvent failed{kWriteFailedKind, {}};
  failed.fields.Text("line", lineHash).Text("file", fileName).Text("reason", why.message());
  if (!subject.empty()) failed.fields.Object("concerns", subject);
  Journal(p, failed, nullptr, where).Ignore();
}

std::string JournalProblem(const Status& failure) {
  switch (failure.code()) {
    case Status::Code::kNoSpace: return "the journal is on a full disk";
    case Status::Code::kNotPermitted: return "the journal may not be written";
    case Status::Code::kLocked: return "the journal is in use elsewhere";
    default: return "the journal cannot be written";
  }
}

void JournalOrTell(Program& p, const AuditEvent& event, int row) {
  const Status s = Journal(p, event);
  if (s.ok()) return;
  const std::string text = "Not journaled: " + JournalProblem(s) + " - Press any Key";
  ShowMessageAndWait(p, row, text);
}

void TellIfJournalOff(Program& p, int row) {
  if (JournalOn(p.host) || p.toldJournalOff) return;
  // Set before the message is shown, so further calls with the same Program return at once.
  p.toldJournalOff = true;
  UseErrorColors(p);
  WriteAt(p, row, 1, "The audit journal is off (VRD_AUDIT=off): what is done here is not recorded");
  constexpr std::string_view kSecond = "in AUDIT.LOG. - Press any Key";
  ShowMessageAndWait(p, row + 1, kSecond, int(kSecond.size()) + 2);
  ClearLine(p, row);
}

}  // namespace vrd
