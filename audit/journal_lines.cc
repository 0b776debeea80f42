/*
 * Splits a given length of the journal into lines, and finds a length to use for that.
 * SettledLength comes first; lines appended after it lie beyond the length and are not read by
 * ForEachLine.
 */
#include "audit/journal_lines.h"

#include <unistd.h>

#include <algorithm>
#include <memory>
#include <string>

#include "common/lock_places.h"

namespace vrd::audit {

Status ForEachLine(File& journal, uint64_t length, const std::function<void(const JournalLine&)>& each) {
  constexpr size_t kPiece = 1 << 20;
  std::unique_ptr<SequentialReader> reader = journal.ReadFrom(0);
  std::string carried;  // the start of a line that goes on in the next piece
  JournalLine line;
  uint64_t left = length;
  while (left > 0) {
    const uint8_t* data = nullptr;
    size_t got = 0;
    Status s = reader->Next(size_t(std::min<uint64_t>(kPiece, left)), &data, &got);
    if (!s.ok()) return s;
    if (got == 0) return Status::IoError("the journal was cut short while it was read");
    left -= got;
    const std::string_view piece(reinterpret_cast<const char*>(data), got);
    size_t start = 0;
    for (size_t end; (end = piece.find('\n', start)) != std::string_view::npos; start = end + 1) {
      ++line.number;
      // A line inside one piece is passed as a view of the reader's data, without a copy; one that
      // crosses pieces is joined in carried: the pieces "ab\ncd" and "ef\n" give ab and cdef.
      if (carried.empty()) {
        line.text = piece.substr(start, end - start);
      } else {
        carried.append(piece.substr(start, end - start));
        line.text = carried;
      }
      each(line);
      // Only after the call, since line.text may point into carried.
      carried.clear();
    }
    carried.append(piece.substr(start));
  }
  if (!carried.empty()) {
    ++line.number;
    line.text = carried;
    line.cutShort = true;
    each(line);
  }
  return reader->Finish();
}

Status SettledLength(File& journal, uint64_t* length) {
  Status locked = Status::Locked("");
  // 200 tries 10 ms apart wait about two seconds; after that the kLocked status goes back to the
  // caller.
  for (int tries = 0; tries < 200 && locked.code() == Status::Code::kLocked; ++tries) {
    locked = journal.Lock(LockKind::kShared, kJournalAppendByte, 1);
    if (locked.code() == Status::Code::kLocked) usleep(10000);
  }
  if (!locked.ok() && locked.code() != Status::Code::kNoLocks) return locked;
  const Status s = journal.Size(length);
  if (locked.ok()) journal.Lock(LockKind::kUnlocked, kJournalAppendByte, 1).Ignore();
  return s;
}

}  // namespace vrd::audit
