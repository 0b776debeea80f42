/*
 * Gathers the records StreamRecords hands over into a batch, applies the edit to each there, and
 * writes the batches out in order at the records' own offsets.
 */
#include "datacheck/record_copy.h"

#include <vector>

#include "datacheck/record_stream.h"

namespace vrd::check {

namespace {
constexpr size_t kBatch = size_t(2) << 20;
}

Status CopyRecords(RecordFile& from, int64_t first, int64_t last, File& to, const RecordEdit& edit) {
  const size_t length = from.recordLength();
  std::vector<uint8_t> batch;
  // One record of spare room, since a flush comes only after the record that reaches kBatch is in.
  batch.reserve(kBatch + length);
  // Record numbers start at 1: record 3 of 128-byte records begins at byte 256.
  uint64_t batchAt = uint64_t(first - 1) * length;
  Status written;
  auto flush = [&] {
    if (batch.empty() || !written.ok()) return;
    written = to.WriteAt(batchAt, batch.data(), batch.size());
    batchAt += batch.size();
    batch.clear();
  };
  Status s = StreamRecords(from, first, last, [&](int64_t n, const uint8_t* bytes) {
    const size_t at = batch.size();
    batch.insert(batch.end(), bytes, bytes + length);
    if (edit) edit(n, batch.data() + at);
    if (batch.size() >= kBatch) flush();
  });
  flush();
  return s.ok() ? written : s;
}

}  // namespace vrd::check
