#include "datacheck/rx_chain_walk.h"

#include <algorithm>

#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "datacheck/record_stream.h"

namespace vrd::check {

namespace {

int BucketOf(const uint8_t* bytes) { return RxBucket(GetField(bytes, prescription_field::RxNumber)); }
int64_t NextOf(const uint8_t* bytes) { return GetField(bytes, prescription_field::NextInChain); }

class Walker final {
 public:
  Walker(RecordFile& f, int64_t records, RxChainSink& sink)
      : f_(f), records_(records), sink_(sink), reached_(Bits()), wanted_(Bits()), wantedTwice_(Bits()),
        want_(kRxBucketCount + 1, 0), last_(kRxBucketCount + 1, 0) {}

  Status Run(const std::vector<int32_t>& heads) {
    for (int b = 1; b <= int(heads.size()) && b <= kRxBucketCount; ++b) Follow(b, heads[size_t(b - 1)], 1);
    std::vector<int> arriving;
    Status s = StreamRecords(f_, 2, records_, [&](int64_t n, const uint8_t* bytes) {
      sink_.Record(n, bytes);
      if (!wanted_[size_t(n)]) return;
      const int owner = BucketOf(bytes);
      // A sound chain is waited for by its own bucket alone; only where chains meet must every
      // bucket be asked whether it waits here.
      arriving.clear();
      if (want_[size_t(owner)] == n) arriving.push_back(owner);
      if (wantedTwice_[size_t(n)] || arriving.empty())
        for (int b = 1; b <= kRxBucketCount; ++b)
          if (b != owner && want_[size_t(b)] == n) arriving.push_back(b);
      for (int b : arriving) {
        want_[size_t(b)] = 0;
        if (Arrive(b, n, bytes, owner)) Follow(b, NextOf(bytes), n);
      }
    });
    return s.ok() ? readFailure_ : s;
  }

 private:
  std::vector<bool> Bits() const { return std::vector<bool>(size_t(std::max<int64_t>(records_, 0)) + 1, false); }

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
        want_[size_t(b)] = q;
        if (wanted_[size_t(q)]) wantedTwice_[size_t(q)] = true;
        wanted_[size_t(q)] = true;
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

  // True when the walk goes on from record n.
  bool Arrive(int b, int64_t n, const uint8_t* bytes, int owner) {
    if (reached_[size_t(n)]) {
      sink_.Ended(b, last_[size_t(b)], n, owner == b ? RxChainSink::Fault::kLoop : RxChainSink::Fault::kJoin);
      return false;
    }
    reached_[size_t(n)] = true;
    sink_.Reached(b, last_[size_t(b)], n, bytes, owner);
    last_[size_t(b)] = n;
    return true;
  }

  RecordFile& f_;
  const int64_t records_;
  RxChainSink& sink_;
  std::vector<bool> reached_;
  std::vector<bool> wanted_;       // some walk waits for the record
  std::vector<bool> wantedTwice_;  // more than one walk has waited for it
  std::vector<int64_t> want_;      // the record each walk waits for (0: none)
  std::vector<int64_t> last_;      // the record each walk reached last (0: none yet)
  Status readFailure_;
};

}  // namespace

Status WalkRxChains(RecordFile& presFile, int64_t records, const std::vector<int32_t>& heads, RxChainSink& sink) {
  return Walker(presFile, records, sink).Run(heads);
}

}  // namespace vrd::check
