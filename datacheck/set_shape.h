// How many records the files hold that prescriptions name by number, as the checks of those
// files found them, for the range checks of the prescriptions. kUnknown where the file is
// missing or too damaged to count: its own problem is reported, and the numbers that lead into
// it are not checked again one by one.
#pragma once

#include <cstdint>
#include <vector>

namespace vrd::check {

inline constexpr int64_t kUnknown = -1;

struct SetShape {
  int64_t highestDrug = kUnknown;  // the last drug record a number can name (27: none)
  int64_t patientIndexRecords = kUnknown;
  // By patient number: the PATIENTS.DAT record carrying that number where the number's index
  // entry is 0 and no entry leads to the record; 0 elsewhere (empty when a file is missing).
  std::vector<int16_t> unindexedPatientRecord;
  int64_t doctorRecords = kUnknown;
};

}  // namespace vrd::check
