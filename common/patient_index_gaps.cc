/*
 * Marks the patient records that some index entry leads to, then picks the unmarked ones whose own
 * entry is 0.
 */
#include "common/patient_index_gaps.h"

namespace vrd {

std::vector<int16_t> UnindexedPatientRecords(const std::vector<int16_t>& numbers, const std::vector<int16_t>& entries) {
  const int64_t patients = int64_t(numbers.size()) - 1;
  std::vector<bool> indexed(numbers.size(), false);
  for (size_t k = 1; k < entries.size(); ++k)
    if (entries[k] > 0 && entries[k] <= patients) indexed[size_t(entries[k])] = true;
  // A patient removed has an empty entry and no record.
  std::vector<int16_t> lost(entries.size(), 0);
  for (int64_t r = 1; r <= patients; ++r) {
    const int16_t k = numbers[size_t(r)];
    // With numbers {0, 5, 7}, entries[5] = 0 and entries[7] = 2, lost[5] becomes 1; of two such
    // records sharing a number, the later one stays.
    if (!indexed[size_t(r)] && k > 0 && size_t(k) < entries.size() && entries[size_t(k)] == 0)
      lost[size_t(k)] = int16_t(r);
  }
  return lost;
}

}  // namespace vrd
