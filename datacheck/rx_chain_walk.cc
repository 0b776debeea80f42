#include "datacheck/rx_chain_walk.h"

#include <algorithm>
#include <functional>
#include <queue>
#include <utility>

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
      : f_(f), records_(records), sink_(sink), reached_(size_t(std::max<int64_t>(records, 0)) + 1, false),
        last_(kRxBucketCount + 1, 0) {}

  Status Run(const std::vector<int32_t>& heads) {
    for (int b = 1; b <= int(heads.size()) && b <= kRxBucketCount; ++b) Follow(b, heads[size_t(b - 1)], 1);
    std::vector<int> arriving;
    Status s = StreamRecords(f_, 2, records_, [&](int64_t n, const uint8_t* bytes) {
      sink_.Record(n, bytes);
      arriving.clear();
      while (!wants_.empty() && wants_.top().first == n) {
        arriving.push_back(wants_.top().second);
        wants_.pop();
      }
      if (arriving.empty()) return;
      const int owner = BucketOf(bytes);
      std::sort(arriving.begin(), arriving.end(), [owner](int a, int b) {
        return std::make_pair(a != owner, a) < std::make_pair(b != owner, b);
      });
      for (int b : arriving)
        if (Arrive(b, n, bytes)) Follow(b, NextOf(bytes), n);
    });
    return s.ok() ? readFailure_ : s;
  }

 private:
  // Bucket b's walk goes on to record q, the pass standing at record `at`.
  void Follow(int b, int64_t q, int64_t at) {
    Bytes record;
    while (q != 0) {
      if (q < 2 || q > records_) {
        sink_.Ended(b, last_[size_t(b)], q, RxChainSink::Fault::kOutOfRange);
        return;
      }
      if (q > at) {
        wants_.push({q, b});
        return;
      }
      if (Status s = f_.Read(q, &record); !s.ok()) {
        readFailure_ = s;
        return;
      }
      if (!Arrive(b, q, record.data())) return;
      q = NextOf(record.data());
    }
  }

  // True when the walk goes on from record n.
  bool Arrive(int b, int64_t n, const uint8_t* bytes) {
    if (reached_[size_t(n)]) {
      sink_.Ended(b, last_[size_t(b)], n, BucketOf(bytes) == b ? RxChainSink::Fault::kLoop : RxChainSink::Fault::kJoin);
      return false;
    }
    reached_[size_t(n)] = true;
    sink_.Reached(b, last_[size_t(b)], n, bytes);
    last_[size_t(b)] = n;
    return true;
  }

  RecordFile& f_;
  const int64_t records_;
  RxChainSink& sink_;
  std::vector<bool> reached_;
  std::vector<int64_t> last_;  // the record each walk reached last (0: none yet)
  std::priority_queue<std::pair<int64_t, int>, std::vector<std::pair<int64_t, int>>, std::greater<>> wants_;
  Status readFailure_;
};

}  // namespace

Status WalkRxChains(RecordFile& presFile, int64_t records, const std::vector<int32_t>& heads, RxChainSink& sink) {
  return Walker(presFile, records, sink).Run(heads);
}

}  // namespace vrd::check
