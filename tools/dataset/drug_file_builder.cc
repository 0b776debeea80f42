/*
 * Builds the whole drug file in memory. Each spec becomes a padded record, the records are grouped
 * by the first two characters of their names, and each group is sorted and linked through record
 * numbers, with its head stored in the letter's index record. Encoding comes last because the
 * links are set only while the groups are walked.
 */
#include "tools/dataset/drug_file_builder.h"

#include <algorithm>
#include <map>
#include <stdexcept>
#include <utility>

#include "common/bytes.h"
#include "common/drug_file.h"
#include "common/text.h"

namespace vrd::dataset {

namespace {

constexpr int kLetters = 26;

DrugRecord RecordOf(const DrugSpec& s) {
  DrugRecord r;
  r.DrugName = PadRight(s.name, kDrugNameWidth);
  r.Ndc = s.ndc;
  r.Strength = PadRight(s.strength, kStrengthWidth);
  r.UnitOfMeasure = PadRight(s.unit, kUnitOfMeasureWidth);
  r.UnitCost = s.cost;
  r.DrugClass = s.drugClass;
  r.MaximumRefills = s.refills;
  r.QuantityOnHand = s.quantity;
  r.MarkUp = s.markUp;
  r.Mfg = PadRight(s.mfg, kMfgWidth);
  r.MarkUpType = s.markUpType;
  r.LabelCodes = s.labelCodes;
  return r;
}

// (letter 0-25, slot 1-29) of a name, checked.
std::pair<int, int> ChainOf(const std::string& name) {
  // The length is tested before the second character is read.
  const int slot = name.size() >= 2 ? PrefixSlot(name[1]) : kNoSlot;
  if (name.size() < 2 || name[0] < 'A' || name[0] > 'Z' || slot == kNoSlot)
    throw std::invalid_argument("drug name has no index slot: \"" + name + "\"");
  return {name[0] - 'A', slot};
}

}  // namespace

std::string BuildDrugFile(const std::vector<DrugSpec>& drugs) {
  // Record numbers are stored in 16 bits: from record 28 on, 32740 drugs end exactly at 32767.
  if (drugs.size() > size_t(32767 - kFirstDrugRecord + 1)) throw std::invalid_argument("too many drugs");
  std::vector<DrugRecord> records;
  std::map<std::pair<int, int>, std::vector<size_t>> chains;
  for (size_t i = 0; i < drugs.size(); ++i) {
    records.push_back(RecordOf(drugs[i]));
    chains[ChainOf(records.back().DrugName)].push_back(i);
  }
  // Slots that no drug uses stay 0, the same value that ends a chain.
  std::vector<Bytes> index(kLetters, Bytes(kDrugRecordLength, 0));
  for (auto& [key, members] : chains) {
    // Name order, byte by byte over all 25 characters; the list order settles equal names.
    std::stable_sort(members.begin(), members.end(), [&](size_t a, size_t b) {
      const std::string& x = records[a].DrugName;
      const std::string& y = records[b].DrugName;
      // Compared as unsigned bytes, since plain char may be signed and would then put bytes above
      // 127 before "A".
      return std::lexicographical_compare(x.begin(), x.end(), y.begin(), y.end(),
                                          [](char c, char d) { return uint8_t(c) < uint8_t(d); });
    });
    PutField(index[size_t(key.first)], IndexSlotField(key.second), int16_t(DrugRecordNumber(members[0])));
    // Drugs 0, 1 and 2 in one chain give 28 in the index slot, then links 29, 30 and 0.
    for (size_t k = 0; k < members.size(); ++k)
      records[members[k]].NextDrug = k + 1 < members.size() ? int16_t(DrugRecordNumber(members[k + 1])) : 0;
  }
  std::string out(kDrugRecordLength, ' ');  // the header: nothing in it is read
  for (const Bytes& b : index) out.append(b.begin(), b.end());
  // List order, not name order: the links were worked out from positions in the list.
  for (const DrugRecord& r : records) {
    const Bytes b = EncodeDrugRecord(r);
    out.append(b.begin(), b.end());
  }
  return out;
}

}  // namespace vrd::dataset
