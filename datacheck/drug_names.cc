/*
 * Reads the drug file in one pass into arrays indexed by record number, and converts between a
 * name's first two characters and its place in the letter index.
 */
#include "datacheck/drug_names.h"

#include <algorithm>

#include "common/drug_file.h"
#include "datacheck/record_stream.h"

namespace vrd::check {

Status LoadDrugNames(RecordFile& drugs, DrugNames* out) {
  Status s = drugs.Count(&out->records);
  if (!s.ok()) return s;
  out->reachable = std::min(out->records, kHighestRecordNumber);
  // At least 28 entries, so that even a file without drugs has the unused places 0 to 27; a file
  // of 100 records gets 101.
  out->next.assign(size_t(std::max<int64_t>(out->reachable, kFirstDrugRecord - 1) + 1), 0);
  out->names.assign(out->next.size(), std::string());
  // The header takes one record, so a file of 10 records holds 9 index records.
  out->indexRecords = int(std::clamp<int64_t>(out->records - 1, 0, kIndexLetters));
  return StreamRecords(drugs, kFirstIndexRecord, out->reachable, [&](int64_t n, const uint8_t* bytes) {
    const Bytes record(bytes, bytes + kDrugRecordLength);
    if (n < kFirstDrugRecord) {
      for (int k = 0; k < kSlotsPerLetter; ++k)
        out->slots[size_t(n - kFirstIndexRecord)][size_t(k)] = GetField(bytes, IndexSlotField(k + 1));
      return;
    }
    const DrugRecord drug = DecodeDrugRecord(record);
    out->next[size_t(n)] = drug.NextDrug;
    out->names[size_t(n)] = drug.DrugName;
  });
}

bool SlotOfName(const std::string& name, int* letter, int* slot) {
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'Z') return false;
  *slot = PrefixSlot(name[1]);
  *letter = name[0] - 'A';
  return *slot != kNoSlot;
}

std::string SlotPrefix(int letter, int slot) {
  static const char kSecond[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ' -";
  return std::string{char('A' + letter), kSecond[slot - 1]};
}

}  // namespace vrd::check
