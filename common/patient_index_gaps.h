// Patient index entries that lost their record: an entry of 0 reads as a patient removed, but
// when the PATIENTS.DAT record carrying that patient number is still there and no entry leads
// to it, the entry was lost (a run of zero bytes over the index). vrd-check reports such an
// entry where valid prescriptions name the patient, and vrd-export lists it by the same rule.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace vrd {

// numbers[r]: the PatientNumber of PATIENTS.DAT record r; entries[k]: the PatientRecordNumber of
// PATINDEX.DAT entry k (index 0 of each unused). The result, as long as entries: for each
// patient number k, the record whose entry was lost, or 0.
std::vector<int16_t> UnindexedPatientRecords(const std::vector<int16_t>& numbers, const std::vector<int16_t>& entries);

}  // namespace vrd
