#include "common/drug_file.h"

#include <algorithm>
#include <cstring>

#include "common/file_in_place.h"

namespace vrd {

namespace {

Status CountRecords(RecordFile& drugs, int64_t* count) {
  Status s = drugs.Count(count);
  if (!s.ok()) *count = 0;
  return s;
}

bool IsDrugRecordNumber(int64_t n, int64_t count) { return n >= kFirstDrugRecord && n <= count; }

std::string Numbered(const char* before, int64_t n, const char* after) { return before + std::to_string(n) + after; }

}  // namespace

Status ReadDrug(RecordFile& drugs, int recordNumber, DrugRecord* out) {
  // Numbers 1 to 27 are the header and index records, which must not be decoded as drugs; a number
  // past the end is left for drugs.Read to refuse.
  if (recordNumber < kFirstDrugRecord)
    return Status::NotFound(Numbered("record ", recordNumber, " is not a drug record"));
  Bytes bytes;
  Status s = drugs.Read(recordNumber, &bytes);
  if (!s.ok()) return s;
  *out = DecodeDrugRecord(bytes);
  return Status::Ok();
}

Status WriteDrug(RecordFile& drugs, int recordNumber, const DrugRecord& record) {
  Status s = CheckFileInPlace(drugs.file());
  if (!s.ok()) return s;
  int64_t count = 0;
  s = CountRecords(drugs, &count);
  if (!s.ok()) return s;
  // A record that was there when it was read and is not now: the file was cut short meanwhile.
  if (recordNumber >= kFirstDrugRecord && recordNumber > count)
    return Status::NotFound(Numbered("the file was cut short: record ", recordNumber, " is no longer whole in it"));
  if (!IsDrugRecordNumber(recordNumber, count))
    return Status::IoError(Numbered("record ", recordNumber, " is not a drug record of this file"));
  s = drugs.Write(recordNumber, EncodeDrugRecord(record));
  if (s.ok()) s = drugs.Sync();
  if (!s.ok()) {
    // A failed write may have left part of the new bytes behind: put the old record back.
    // The first failure is the one reported; the put-back is best effort.
    if (drugs.Write(recordNumber, record.raw).ok()) drugs.Sync().Ignore();
  }
  return s;
}

int PrefixSlot(char c) {
  if (c >= 'A' && c <= 'Z') return c - 'A' + 1;
  switch (c) {
    case '\'': return 27;
    case ' ': return 28;
    case '-': return 29;
    default: return kNoSlot;
  }
}

namespace {

// Walks one chain from its first record, as FindDrugs describes.
class ChainWalk final {
 public:
  ChainWalk(RecordFile& drugs, std::string_view text, int64_t count, DrugSearch& out)
      : drugs_(drugs), text_(text), count_(count), out_(out), visited_(size_t(count) + 1, false) {}

  void Run(int64_t first) {
    int64_t p = first;
    while (p != 0) {
      if (!IsDrugRecordNumber(p, count_)) {
        out_.problem = Numbered("Drug file damaged: link to record ", p, " is out of range");
        return;
      }
      // Without this mark a looping chain whose names sort before the text would be walked for
      // ever, since such names add nothing to the list.
      if (visited_[size_t(p)]) {
        out_.problem = Numbered("Drug file damaged: name chain comes back to record ", p, "");
        return;
      }
      visited_[size_t(p)] = true;
      DrugRecord drug;
      Status s = ReadDrug(drugs_, int(p), &drug);
      if (!s.ok()) {
        out_.problem = Numbered("Drug file damaged: record ", p, " cannot be read");
        return;
      }
      ++out_.recordsRead;
      const int order = Compare(drug.DrugName);
      // The chain is in name order, so the first name past the text ends the search: for "ASP",
      // "ASA" is passed over, "ASPIRIN" is listed and "ATROPINE" stops the walk.
      if (order > 0) return;
      if (order == 0) {
        if (out_.list.count() == kMostPicks) return;  // the 90th match: read, not stored
        out_.list.entries.push_back(DrugPickEntry{int16_t(p), drug.DrugName});
      }
      p = drug.NextDrug;
    }
  }

 private:
  // The first L bytes of the name against the text, as unsigned character codes.
  int Compare(const std::string& name) const {
    const size_t n = std::min(text_.size(), name.size());
    const int c = std::memcmp(name.data(), text_.data(), n);
    if (c != 0) return c;
    return n < text_.size() ? -1 : 0;
  }

  RecordFile& drugs_;
  std::string_view text_;
  const int64_t count_;
  DrugSearch& out_;
  std::vector<bool> visited_;
};

}  // namespace

DrugSearch FindDrugs(RecordFile& drugs, std::string_view text) {
  DrugSearch out;
  int64_t count = 0;
  const int slot = text.size() >= 2 ? PrefixSlot(text[1]) : kNoSlot;
  if (text.size() < 2 || text[0] < 'A' || text[0] > 'Z' || slot == kNoSlot) {
    out.notFound = true;
    return out;
  }
  const int indexRecord = text[0] - 'A' + kFirstIndexRecord;
  Bytes index;
  if (!CountRecords(drugs, &count).ok() || !drugs.Read(indexRecord, &index).ok()) {
    out.problem = Numbered("Drug file damaged: index record ", indexRecord, " cannot be read");
    return out;
  }
  // For "BE" this is slot 5 of record 3, the int16 at byte 8.
  const int16_t first = GetField(index.data(), IndexSlotField(slot));
  // An empty slot sets notFound; a chain that merely holds no match leaves it false with an empty
  // list.
  if (first == 0) {
    out.notFound = true;
    return out;
  }
  ChainWalk(drugs, text, count, out).Run(first);
  return out;
}

}  // namespace vrd
