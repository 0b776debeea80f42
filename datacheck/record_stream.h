// A pass over records first to last of a record file, front to back in large pieces, each
// record handed over in place: the check reads a big file at the speed of a copy, and holds no
// more than one piece of it at a time.
#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "common/progress_line.h"
#include "host/files.h"

namespace vrd::check {

inline constexpr size_t kStreamPiece = size_t(2) << 20;  // 2 MiB a piece

// Visits the whole records first to last (last beyond the file's end is cut to it), calling
// visit(recordNumber, bytes) with the record's bytes, valid for the call. A failing read ends
// the pass with its status, and so does a file cut short while a piece of it was visited. (A
// template, so that the visit of each of a million records is compiled into the loop.)
template <typename Visit>
Status StreamRecords(RecordFile& file, int64_t first, int64_t last, Visit&& visit) {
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
    // No more than is left to read: a reader that copies makes its buffer the size asked for.
    const uint64_t left = uint64_t(last - n + 1) * length - carry.size();
    s = reader->Next(size_t(std::min<uint64_t>(kStreamPiece, left)), &data, &got);
    if (!s.ok()) return s;
    if (got == 0) return Status::IoError("the file ended at record " + std::to_string(n) + " while it was read");
    ProgressLine::Step(uint64_t(n - first), uint64_t(last - first + 1));
    size_t at = 0;
    if (!carry.empty()) {
      const size_t take = std::min(length - carry.size(), got);
      carry.insert(carry.end(), data, data + take);
      at = take;
      if (carry.size() < length) continue;
      visit(n++, static_cast<const uint8_t*>(carry.data()));
      carry.clear();
    }
    while (n <= last && got - at >= length) {
      visit(n++, data + at);
      at += length;
    }
    if (n <= last && at < got) carry.assign(data + at, data + got);
  }
  // The last piece too must have held what the file held while it was visited.
  return reader->Finish();
}

}  // namespace vrd::check
