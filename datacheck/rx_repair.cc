#include "datacheck/rx_repair.h"

#include <algorithm>

#include "common/prescription_lookup.h"
#include "common/prescription_records.h"
#include "datacheck/record_copy.h"
#include "datacheck/record_stream.h"
#include "datacheck/rx_chain_walk.h"

namespace vrd::check {

namespace {

// The new chains as they are laid: for each bucket its head and the record laid last, and the
// links that differ from the file's.
class ChainLayer final : public RxChainSink {
 public:
  explicit ChainLayer(int64_t records) : kept_(size_t(records) + 1, false) {}

  void Record(int64_t, const uint8_t*) override {}
  // What a bucket's walk reaches of its own prescriptions keeps its order.
  void Reached(int bucket, int64_t, int64_t n, const uint8_t* bytes, int own) override {
    if (own == bucket) Lay(bucket, n, bytes);
  }
  void Ended(int, int64_t, int64_t, Fault) override {}

  // A prescription no walk of its own bucket reached goes at the end of that bucket's chain.
  void LayIfLeft(int64_t n, const uint8_t* bytes) {
    if (!kept_[size_t(n)]) Lay(RxBucket(GetField(bytes, prescription_field::RxNumber)), n, bytes);
  }

  // Each chain's last record ends it.
  void EndChains() {
    for (auto& t : tails_)
      if (t.record != 0 && t.next != 0) links_.push_back({t.record, 0});
  }

  int32_t Head(int bucket) const { return heads_[size_t(bucket)]; }
  // (record, new NextInChain) where it differs from the file.
  const std::vector<std::pair<int64_t, int32_t>>& links() const { return links_; }

 private:
  struct Tail {
    int64_t record = 0;
    int64_t next = 0;  // its NextInChain in the file
  };

  void Lay(int bucket, int64_t n, const uint8_t* bytes) {
    kept_[size_t(n)] = true;
    Tail& t = tails_[size_t(bucket)];
    if (t.record == 0) {
      heads_[size_t(bucket)] = int32_t(n);
    } else if (t.next != n) {
      links_.push_back({t.record, int32_t(n)});
    }
    t = {n, GetField(bytes, prescription_field::NextInChain)};
  }

  std::vector<bool> kept_;
  std::vector<int32_t> heads_ = std::vector<int32_t>(kRxBucketCount + 1, 0);
  std::vector<Tail> tails_ = std::vector<Tail>(kRxBucketCount + 1);
  std::vector<std::pair<int64_t, int32_t>> links_;
};

}  // namespace

Status RepairPrescriptionChains(RecordFile* rxIndex, RecordFile& presFile, File& outIndex, File& outPres,
                                std::vector<std::string>* done) {
  int64_t records = 0;
  Status s = presFile.Count(&records);
  if (!s.ok()) return s;
  ChainLayer layer(records);
  s = WalkRxChains(presFile, records, ReadRxHeads(rxIndex), layer);
  if (s.ok()) s = StreamRecords(presFile, 2, records, [&](int64_t n, const uint8_t* b) { layer.LayIfLeft(n, b); });
  if (!s.ok()) return s;
  layer.EndChains();

  s = CopyRecords(presFile, 1, records, outPres, [&](int64_t n, uint8_t* record) {
    if (n != 1) return;
    Bytes header(record, record + kPrescriptionRecordLength);
    PutField(header, prescription_header_field::NextFreeRecord, int32_t(records + 1));
    std::copy(header.begin(), header.end(), record);
  });
  for (const auto& [n, next] : layer.links()) {
    if (!s.ok()) break;
    Bytes link(4);
    PutInt32(link, 0, next);  // the field NextInChain alone, written at its place in record n
    s = outPres.WriteAt(uint64_t(n - 1) * kPrescriptionRecordLength + prescription_field::NextInChain.at, link.data(),
                        link.size());
  }
  if (!s.ok()) return s;

  // Buckets 1 to 100 anew; any records the file held beyond them as they were.
  Bytes index;
  for (int b = 1; b <= kRxBucketCount; ++b) {
    RxIndexRecord bucket;
    bucket.FirstInChain = layer.Head(b);
    const Bytes bytes = EncodeRxIndexRecord(bucket);
    index.insert(index.end(), bytes.begin(), bytes.end());
  }
  s = outIndex.WriteAt(0, index.data(), index.size());
  if (s.ok() && rxIndex) s = CopyRecords(*rxIndex, kRxBucketCount + 1, INT64_MAX, outIndex);
  if (!s.ok()) return s;
  done->push_back("RXINDEX.DAT, PRESFILE.DAT: every prescription linked into the chain of its bucket (" +
                  std::to_string(layer.links().size()) + " links changed), NextFreeRecord " +
                  std::to_string(records + 1));
  return Status::Ok();
}

}  // namespace vrd::check
