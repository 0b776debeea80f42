/*
 * Writes a repaired copy of the drug file whose search order comes from the names alone, ignoring
 * the old links. The names are sorted into one chain a slot, and each chain is turned into a table
 * of next links. The front records go out first with new slot heads, then the drug records are
 * copied with their links replaced. The original is only read.
 */
#include "datacheck/drug_repair.h"

#include <algorithm>
#include <cstring>

#include "common/drug_record.h"
#include "datacheck/drug_names.h"
#include "datacheck/record_copy.h"

namespace vrd::check {

namespace {

// The drugs of each slot in name order: the new chains.
std::vector<std::vector<int64_t>> ChainsByName(const DrugNames& d) {
  std::vector<std::vector<int64_t>> chains(size_t(kIndexLetters * kSlotsPerLetter));
  for (int64_t n = kFirstDrugRecord; n <= d.reachable; ++n) {
    int letter = 0, slot = 0;
    if (SlotOfName(d.names[size_t(n)], &letter, &slot))
      chains[size_t(letter * kSlotsPerLetter + slot - 1)].push_back(n);
  }
  // A stable sort keeps drugs of the same name in the rising record order in which they were
  // added.
  for (auto& chain : chains)
    std::stable_sort(chain.begin(), chain.end(),
                     [&](int64_t a, int64_t b) { return d.names[size_t(a)] < d.names[size_t(b)]; });
  return chains;
}

void Store(uint8_t* record, Int16Field field, int16_t value) {
  Bytes b(kDrugRecordLength);
  std::memcpy(b.data(), record, kDrugRecordLength);
  PutField(b, field, value);
  std::memcpy(record, b.data(), kDrugRecordLength);
}

}  // namespace

Status RepairDrugFile(RecordFile& original, File& out, std::vector<std::string>* done) {
  DrugNames d;
  Status s = LoadDrugNames(original, &d);
  if (!s.ok()) return s;
  const auto chains = ChainsByName(d);
  std::vector<int16_t> next(d.next.size(), 0);
  int64_t linked = 0;
  for (const auto& chain : chains)
    for (size_t i = 0; i < chain.size(); ++i) {
      // A chain of records 40, 31, 52 gives 40 the link 31, 31 the link 52 and 52 the link 0. The
      // casts lose nothing, since chained records end at 32767.
      next[size_t(chain[i])] = i + 1 < chain.size() ? int16_t(chain[i + 1]) : int16_t(0);
      ++linked;
    }

  // The header and the letter index: the records as they were (empty where the file lacks
  // them), each slot the first drug of its chain.
  Bytes head(size_t(kFirstDrugRecord - 1) * kDrugRecordLength, 0);
  size_t got = 0;
  // Reads no further than the file goes; the rest of head keeps its zeros.
  s = original.file().ReadAt(0, head.data(), std::min<uint64_t>(head.size(), uint64_t(d.records) * kDrugRecordLength),
                             &got);
  if (!s.ok()) return s;
  for (int letter = 0; letter < kIndexLetters; ++letter)
    for (int slot = 1; slot <= kSlotsPerLetter; ++slot) {
      const auto& chain = chains[size_t(letter * kSlotsPerLetter + slot - 1)];
      PutInt16(head, size_t(letter + kFirstIndexRecord - 1) * kDrugRecordLength + size_t(2 * (slot - 1)),
               chain.empty() ? int16_t(0) : int16_t(chain.front()));
    }
  s = out.WriteAt(0, head.data(), head.size());
  if (!s.ok()) return s;
  s = CopyRecords(original, kFirstDrugRecord, d.records, out, [&](int64_t n, uint8_t* record) {
    // Records past 32767 have no entry in next and are copied unchanged. A drug whose name has no
    // slot gets the link 0.
    if (n <= d.reachable) Store(record, drug_field::NextDrug, next[size_t(n)]);
  });
  if (!s.ok()) return s;
  done->push_back("DRUGS.DAT: the letter index and the name chains rebuilt in name order (" + std::to_string(linked) +
                  " drugs linked)");
  return Status::Ok();
}

}  // namespace vrd::check
