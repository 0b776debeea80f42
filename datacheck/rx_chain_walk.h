// The 100 R/X chains walked as LookupRx walks them (bucket head, then NextInChain), all at once,
// in one pass over PRESFILE.DAT from front to back: a walk waits for the record its link names
// and takes it when the pass gets there, so a chain laid out forwards costs no read of its own.
// A link back to a record the pass has left is read at once. What is held is a bit a record
// and a place per bucket, whatever the file's size.
#pragma once

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "datacheck/record_bits.h"
#include "datacheck/record_stream.h"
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

namespace rx_walk {
inline int BucketOf(const uint8_t* bytes) { return RxBucket(GetField(bytes, prescription_field::RxNumber)); }
inline int64_t NextOf(const uint8_t* bytes) { return GetField(bytes, prescription_field::NextInChain); }

template <typename Sink>
class RxChainWalker final {
 public:
  RxChainWalker(RecordFile& f, int64_t records, Sink& sink)
      : f_(f),
        records_(records),
        sink_(sink),
        reached_(Bits()),
        wanted_(Bits()),
        wantedTwice_(Bits()),
        want_{},
        last_{} {}

  Status Run(const std::vector<int32_t>& heads) {
    for (int b = 1; b <= int(heads.size()) && b <= kRxBucketCount; ++b) Follow(b, heads[size_t(b - 1)], 1);
    Status s = StreamRecords(f_, 2, records_, [&](int64_t n, const uint8_t* bytes) {
      sink_.Record(n, bytes);
      if (wanted_[size_t(n)]) Take(n, bytes);
    });
    return s.ok() ? readFailure_ : s;
  }

 private:
  // Every walk that waits for record n takes it, the bucket its R/X number gives first.
  void Take(int64_t n, const uint8_t* bytes) {
    const int owner = BucketOf(bytes);
    const bool ownWaits = want_[size_t(owner)] == n;
    if (ownWaits) TakeFor(owner, n, bytes, owner);
    // A sound chain is waited for by its own bucket alone; only where chains meet must every
    // bucket be asked whether it waits here. (Taking a record moves no other bucket's walk.)
    if (ownWaits && !wantedTwice_[size_t(n)]) return;
    for (int b = 1; b <= kRxBucketCount; ++b)
      if (b != owner && want_[size_t(b)] == n) TakeFor(b, n, bytes, owner);
  }

  void TakeFor(int b, int64_t n, const uint8_t* bytes, int owner) {
    want_[size_t(b)] = 0;
    if (!Arrive(b, n, bytes, owner)) return;
    const int64_t q = NextOf(bytes);
    // A chain laid out forwards, the common case, is followed here without a call.
    if (q > n && q <= records_)
      Wait(b, q);
    else
      Follow(b, q, n);
  }

  RecordBits Bits() const { return RecordBits(size_t(std::max<int64_t>(records_, 0)) + 1); }

  // Bucket b's walk goes on to record q, the pass standing at record `at`: a record ahead is
  // waited for, one behind is read at once.
  void Follow(int b, int64_t q, int64_t at) {
    Bytes record;
    while (q != 0) {
      if (q < 2 || q > records_) {
        sink_.Ended(b, last_[size_t(b)], q, RxChainSink::Fault::kOutOfRange);
        return;
      }
      if (q > at) {
        Wait(b, q);
        return;
      }
      if (Status s = f_.Read(q, &record); !s.ok()) {
        readFailure_ = s;
        return;
      }
      if (!Arrive(b, q, record.data(), BucketOf(record.data()))) return;
      q = NextOf(record.data());
    }
  }

  // Bucket b's walk waits for record q, ahead of the pass.
  void Wait(int b, int64_t q) {
    want_[size_t(b)] = q;
    if (wanted_[size_t(q)]) wantedTwice_.Set(size_t(q));
    wanted_.Set(size_t(q));
  }

  // True when the walk goes on from record n.
  bool Arrive(int b, int64_t n, const uint8_t* bytes, int owner) {
    if (reached_[size_t(n)]) {
      sink_.Ended(b, last_[size_t(b)], n, owner == b ? RxChainSink::Fault::kLoop : RxChainSink::Fault::kJoin);
      return false;
    }
    reached_.Set(size_t(n));
    sink_.Reached(b, last_[size_t(b)], n, bytes, owner);
    last_[size_t(b)] = n;
    return true;
  }

  RecordFile& f_;
  const int64_t records_;
  Sink& sink_;
  RecordBits reached_;
  RecordBits wanted_;       // some walk waits for the record
  RecordBits wantedTwice_;  // more than one walk has waited for it
  std::array<int64_t, kRxBucketCount + 1> want_;  // the record each walk waits for (0: none)
  std::array<int64_t, kRxBucketCount + 1> last_;  // the record each walk reached last (0: none yet)
  Status readFailure_;
};

}  // namespace rx_walk

// heads[b - 1] is bucket b's FirstInChain. Links must name records 2 to `records`. When two
// walks reach one record at once, the bucket its R/X number gives takes it. Sink is a final
// class derived from RxChainSink: its calls are compiled into the pass (a template, for the
// million records of a big file).
template <typename Sink>
Status WalkRxChains(RecordFile& presFile, int64_t records, const std::vector<int32_t>& heads, Sink& sink) {
  return rx_walk::RxChainWalker<Sink>(presFile, records, sink).Run(heads);
}

// Each bucket's FirstInChain in R/X index records 1 to `buckets` (heads[b - 1] for bucket b; 0
// where a record is missing or unreadable).
inline std::vector<int32_t> ReadRxHeads(RecordFile* rxIndex, int64_t buckets = kRxBucketCount) {
  std::vector<int32_t> heads(kRxBucketCount, 0);
  Bytes raw;
  for (int b = 1; rxIndex && b <= kRxBucketCount && b <= buckets; ++b)
    if (rxIndex->Read(b, &raw).ok()) heads[size_t(b - 1)] = DecodeRxIndexRecord(raw).FirstInChain;
  return heads;
}

}  // namespace vrd::check
