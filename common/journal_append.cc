#include "common/journal_append.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

#include "common/line_hash.h"
#include "common/lock_places.h"
#include "common/text.h"

namespace vrd {

namespace {

std::string TimeText(const LocalTime& t) {
  const int offset = t.utcOffsetMinutes < 0 ? -t.utcOffsetMinutes : t.utcOffsetMinutes;
  char buffer[48];
  std::snprintf(buffer, sizeof buffer, "%04d-%02d-%02dT%02d:%02d:%02d%c%02d:%02d", t.date.year, t.date.month,
                t.date.day, t.hour, t.minute, t.second, t.utcOffsetMinutes < 0 ? '-' : '+', offset / 60,
                offset % 60);
  return buffer;
}

// What ends the journal now: the last line (without its end) and whether the file ends in a
// line end. Reads back from the end in pieces until the line before is found.
struct JournalTail {
  std::string lastLine;
  bool endsWithLineEnd = true;
};

Status ReadTail(File& journal, uint64_t size, JournalTail* tail) {
  constexpr size_t kPiece = 4096;
  std::string text;  // the bytes from `start` to the end
  uint64_t start = size;
  for (;;) {
    const size_t n = size_t(std::min<uint64_t>(kPiece, start));
    start -= n;
    std::string piece(n, '\0');
    size_t got = 0;
    Status s = journal.ReadAt(start, piece.data(), n, &got);
    if (!s.ok()) return s;
    if (got != n) return Status::IoError("the journal " + std::string(kJournalName) + " was cut short while read");
    text.insert(0, piece);
    tail->endsWithLineEnd = text.back() == '\n';
    const size_t body = text.size() - (tail->endsWithLineEnd ? 1 : 0);
    const size_t before = body == 0 ? std::string::npos : text.rfind('\n', body - 1);
    if (before != std::string::npos) {
      tail->lastLine = text.substr(before + 1, body - before - 1);
      return Status::Ok();
    }
    if (start == 0) {
      tail->lastLine = text.substr(0, body);
      return Status::Ok();
    }
  }
}

// The journal as it is under the lock: the length and the hash the next line carries. A last
// line cut short (a crash in the middle of an append) is kept as a line of its own, so that a
// check of the chain finds it; the new line then starts after a line end.
Status HashOfLastLine(File& journal, uint64_t* size, std::string* previousHash, bool* needsLineEnd) {
  Status s = journal.Size(size);
  if (!s.ok()) return s;
  *needsLineEnd = false;
  if (*size == 0) {
    *previousHash = kNoLineBefore;
    return Status::Ok();
  }
  JournalTail tail;
  s = ReadTail(journal, *size, &tail);
  if (!s.ok()) return s;
  *needsLineEnd = !tail.endsWithLineEnd;
  *previousHash = LineHash(tail.lastLine);
  return Status::Ok();
}

// Takes the line back out after a failed append or sync, as far as the system lets.
void CutBack(File& journal, uint64_t size) {
  journal.Truncate(size).Ignore();
  journal.Sync().Ignore();
}

}  // namespace

Status TryJournalLock(File& journal) { return journal.Lock(LockKind::kExclusive, kJournalAppendByte, 1); }

bool JournalOn(Host& host) { return UpperCase(host.Environment(kJournalSwitch)) != "OFF"; }

std::string JournalLine(Host& host, std::string_view program, const AuditEvent& event,
                        const std::string& previousHash) {
  const SessionFacts who = host.Session();
  JsonObject line;
  line.Text("time", TimeText(host.Now()))
      .Text("user", who.user)
      .Text("tty", who.terminal)
      .Text("host", who.hostName)
      .Text("program", program)
      .Number("pid", who.processId)
      .Text("kind", event.kind);
  std::string text = "{" + line.members();
  if (!event.fields.empty()) text += "," + event.fields.members();
  return text + ",\"prev\":\"" + previousHash + "\"}";
}

Status AppendToJournal(Host& host, const std::string& journalPath, std::string_view program,
                       const AuditEvent& event, const JournalLockWait& lockWait, std::string* lineHash) {
  std::unique_ptr<File> journal;
  Status s = host.files().Open(journalPath, OpenMode::kReadWrite, &journal);
  if (!s.ok()) return s;
  s = lockWait(*journal);
  if (!s.ok() && s.code() != Status::Code::kNoLocks) return s;
  uint64_t size = 0;
  std::string previousHash;
  bool needsLineEnd = false;
  s = HashOfLastLine(*journal, &size, &previousHash, &needsLineEnd);
  if (!s.ok()) return s;
  const std::string line = JournalLine(host, program, event, previousHash);
  const std::string bytes = (needsLineEnd ? "\n" : "") + line + "\n";
  s = journal->WriteAt(size, bytes.data(), bytes.size());
  if (s.ok()) s = journal->Sync();
  if (!s.ok()) {
    CutBack(*journal, size);
    return s;
  }
  if (host.Environment(kJournalSyslogSwitch) == "1") host.SystemLog(line);
  if (lineHash) *lineHash = LineHash(line);
  return Status::Ok();
}

}  // namespace vrd
