// The 100 R/X chains walked as LookupRx walks them (bucket head, then NextInChain), all at once,
// in one pass over PRESFILE.DAT from front to back: a walk waits for the record its link names
// and takes it when the pass gets there, so a chain laid out forwards costs no read of its own.
// A link back to a record the pass has left is read at once. What is held is a bit a record
// and a place per bucket, whatever the file's size.
#pragma once

#include <cstdint>
#include <vector>

#include "host/files.h"

namespace vrd::check {

class RxChainSink {
 public:
  enum class Fault {
    kOutOfRange,  // the link names a record outside 2 to the last record
    kLoop,        // the link comes back to a record of this bucket already reached
    kJoin,        // the link runs into a record another bucket's chain has reached
  };
  virtual ~RxChainSink() = default;
  // Every record 2 to the last, once each, in record order.
  virtual void Record(int64_t n, const uint8_t* bytes) = 0;
  // Record n, of bucket ownBucket by its R/X number, reached for the first time by the walk of
  // bucket, through the link of record `from` (0: the bucket's FirstInChain).
  virtual void Reached(int bucket, int64_t from, int64_t n, const uint8_t* bytes, int ownBucket) = 0;
  // The walk of bucket ends on the link of record `from` (0: the bucket's FirstInChain) to `to`.
  virtual void Ended(int bucket, int64_t from, int64_t to, Fault fault) = 0;
};

// heads[b - 1] is bucket b's FirstInChain. Links must name records 2 to `records`. When two
// walks reach one record at once, the bucket its R/X number gives takes it.
Status WalkRxChains(RecordFile& presFile, int64_t records, const std::vector<int32_t>& heads, RxChainSink& sink);

}  // namespace vrd::check
