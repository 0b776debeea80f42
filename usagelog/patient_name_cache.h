// The patient of a prescription, as the log shows the name: PATINDEX.DAT, then PATIENTS.DAT.
// Matches of one patient come back again and again, so both are held close: the whole index
// (patient numbers are 16-bit, so at most 32,767 entries, 128 KiB) and a direct-mapped cache
// of the names (140 KiB). What is held does not grow with PRESFILE.DAT. One thread's.
#pragma once

#include <array>
#include <cstdint>
#include <string_view>
#include <vector>

#include "common/bytes.h"
#include "common/prescription_records.h"
#include "host/files.h"
#include "host/status.h"
#include "usagelog/log_work_record.h"

namespace vrd {

class PatientNameCache final {
 public:
  enum class Found { kPatient, kNoPatient, kBeyondFile };

  // Reads the index whole and takes the length of PATIENTS.DAT; the status names the file
  // that failed.
  Status Open(RecordFile& index, RecordFile& patients);

  // *found: the patient, an index entry of 0 (no patient), or a number beyond either file.
  // *name, when the patient is found: the name as the log shows it, 35 characters, valid
  // until the next call.
  Status Find(int16_t patientNumber, std::string_view* name, Found* found);

 private:
  static constexpr int kMostPatients = 32767;
  static constexpr size_t kCacheSlots = 4096;
  static constexpr size_t kNameWidth = log_work_field::PatientName.width;
  RecordFile* patients_ = nullptr;
  Bytes index_;
  int64_t patientRecords_ = 0;
  std::vector<int16_t> cachedRecord_ = std::vector<int16_t>(kCacheSlots, 0);
  std::vector<std::array<char, kNameWidth>> names_ = std::vector<std::array<char, kNameWidth>>(kCacheSlots);
  Bytes raw_;
};

}  // namespace vrd
