/*
 * Decides which prescriptions belong to the log, in two steps: Listed turns away other drugs by
 * number, and Matches tests a record in full against one entry.
 */
#include "usagelog/log_match_rule.h"

#include <cstring>

#include "common/prescription_records.h"

namespace vrd {

namespace rx = prescription_field;

MatchRule::MatchRule(const SelectedDrugList& list, const LogDateRange& range) : window_(range) {
  for (const SelectedDrug& drug : list.entries) {
    // The cast gives negative numbers a place too (-1 becomes 65535); Listed must use the same
    // one.
    listed_.set(uint16_t(drug.DrugNumber));
    // Kept in list order, so j means the same entry here and in the list.
    drugs_.push_back(ListedDrug{drug.DrugNumber, drug.DrugName});
  }
}

bool MatchRule::Listed(const uint8_t* record) const { return listed_.test(uint16_t(GetField(record, rx::DrugNumber))); }

bool MatchRule::Matches(const uint8_t* record, size_t j) const {
  const ListedDrug& drug = drugs_[j];
  // The length is tested before memcmp, which would otherwise read past the end of a shorter name.
  return drug.number == GetField(record, rx::DrugNumber) && drug.name.size() == rx::DrugName.width &&
         std::memcmp(record + rx::DrugName.at, drug.name.data(), rx::DrugName.width) == 0 &&
         GetField(record, rx::Status) != 'V' && window_.Holds(GetField(record, rx::IssueDate));
}

}  // namespace vrd
