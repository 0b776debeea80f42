/*
 * Turns a patient number into a fixed-width name: the index in memory gives a record number, and
 * that record is read only when its cache slot holds another. Open must come first, and the
 * patients file it is given must outlive the lookups, since only a pointer is kept.
 */
#include "usagelog/patient_name_cache.h"

#include <algorithm>
#include <cstring>
#include <string>

#include "common/text.h"

namespace vrd {

namespace {

std::string ShownName(const PatientRecord& patient, size_t width) {
  return PadRight(Trim(patient.FirstName) + " " + Trim(patient.LastName), width);
}

}  // namespace

Status PatientNameCache::Open(RecordFile& index, RecordFile& patients) {
  patients_ = &patients;
  uint64_t bytes = 0;
  Status s = index.SizeBytes(&bytes);
  if (!s.ok()) return s.WithContext("PATINDEX.DAT");
  index_.resize(size_t(std::min<uint64_t>(bytes, uint64_t(kMostPatients) * kPatientIndexRecordLength)));
  size_t got = 0;
  s = index.file().ReadAt(0, index_.data(), index_.size(), &got);
  if (!s.ok()) return s.WithContext("PATINDEX.DAT");
  // Cut to the bytes really read, so that the bounds check in Find never accepts an entry the file
  // did not supply.
  index_.resize(got);
  s = patients.Count(&patientRecords_);
  if (!s.ok()) return s.WithContext("PATIENTS.DAT");
  return Status::Ok();
}

Status PatientNameCache::Find(int16_t patientNumber, std::string_view* name, Found* found) {
  const size_t at = size_t(patientNumber - 1) * kPatientIndexRecordLength;
  if (patientNumber < 1 || at + kPatientIndexRecordLength > index_.size()) {
    *found = Found::kBeyondFile;
    return Status::Ok();
  }
  const int16_t record = GetField(index_.data() + at, patient_index_field::PatientRecordNumber);
  if (record == 0) {
    *found = Found::kNoPatient;
    return Status::Ok();
  }
  if (record < 0 || record > patientRecords_) {
    *found = Found::kBeyondFile;
    return Status::Ok();
  }
  // Records 1 and 4097 share slot 1, so the later one replaces the earlier. An unused slot holds
  // 0, which cannot match because record 0 has returned above.
  const size_t slot = size_t(record) % kCacheSlots;
  if (cachedRecord_[slot] != record) {
    Status s = patients_->Read(record, &raw_);
    if (!s.ok()) return s.WithContext("PATIENTS.DAT");
    const std::string shown = ShownName(DecodePatientRecord(raw_), kNameWidth);
    std::memcpy(names_[slot].data(), shown.data(), kNameWidth);
    // Set only after the name is copied: a failed read leaves the slot's old number and name
    // paired.
    cachedRecord_[slot] = record;
  }
  *name = std::string_view(names_[slot].data(), kNameWidth);
  *found = Found::kPatient;
  return Status::Ok();
}

}  // namespace vrd
