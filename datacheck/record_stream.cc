/*
 * Reads a run of records in pieces of up to kPiece bytes and hands each to the visitor, straight
 * from the piece when it lies whole in it, through carry when two pieces share it.
 */
#include "datacheck/record_stream.h"

#include "datacheck/progress_line.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace vrd::check {

namespace {
constexpr size_t kPiece = size_t(2) << 20;  // 2 MiB a piece
}

Status StreamRecords(RecordFile& file, int64_t first, int64_t last, const RecordVisit& visit) {
  int64_t records = 0;
  Status s = file.Count(&records);
  if (!s.ok()) return s;
  last = std::min(last, records);
  if (first < 1 || first > last) return Status::Ok();
  const size_t length = file.recordLength();
  auto reader = file.file().ReadFrom(uint64_t(first - 1) * length);
  // A record that straddles two pieces is put together here.
  std::vector<uint8_t> carry;
  carry.reserve(length);
  int64_t n = first;
  while (n <= last) {
    const uint8_t* data = nullptr;
    size_t got = 0;
    s = reader->Next(kPiece, &data, &got);
    if (!s.ok()) return s;
    if (got == 0) return Status::IoError("the file ended at record " + std::to_string(n) + " while it was read");
    ProgressLine::Step(uint64_t(n - first), uint64_t(last - first + 1));
    size_t at = 0;
    if (!carry.empty()) {
      // With 100-byte records and 30 bytes carried, at most 70 are taken, and the whole records
      // then start at byte 70.
      const size_t take = std::min(length - carry.size(), got);
      carry.insert(carry.end(), data, data + take);
      at = take;
      // The piece was too short to complete the record, so the next one adds to it.
      if (carry.size() < length) continue;
      visit(n++, carry.data());
      carry.clear();
    }
    // A piece may run past the range, so n is tested as well as the bytes left.
    while (n <= last && got - at >= length) {
      visit(n++, data + at);
      at += length;
    }
    if (n <= last && at < got) carry.assign(data + at, data + got);
  }
  return Status::Ok();
}

}  // namespace vrd::check
