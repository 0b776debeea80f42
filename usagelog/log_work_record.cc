#include "usagelog/log_work_record.h"

#include <algorithm>
#include <cstring>

#include "usagelog/integer_columns.h"

namespace vrd {

namespace {

struct Field {
  std::string LogWorkRecord::*member;
  size_t offset;
  size_t width;
};

constexpr Field kFields[] = {
    {&LogWorkRecord::RxNumberText, 0, 6},        {&LogWorkRecord::AuthorizedRefillsText, 6, 2},
    {&LogWorkRecord::CurrentRefillText, 8, 2},   {&LogWorkRecord::IssuedText, 10, 8},
    {&LogWorkRecord::DrugName, 18, 25},          {&LogWorkRecord::Strength, 43, 8},
    {&LogWorkRecord::Mfg, 51, 3},                {&LogWorkRecord::UnitsText, 54, 5},
    {&LogWorkRecord::PharmacistInitials, 59, 3}, {&LogWorkRecord::PatientName, 62, 35},
    {&LogWorkRecord::DoctorName, 97, 35},
};

// Where the columns come from in a prescription record (as DecodePrescriptionRecord reads it).
constexpr size_t kRxNumberAt = 0;
constexpr size_t kAuthorizedRefillsAt = 14;
constexpr size_t kCurrentRefillAt = 16;
constexpr size_t kDrugNameAt = 26;
constexpr size_t kStrengthAt = 53;
constexpr size_t kUnitsDispensedAt = 68;
constexpr size_t kDoctorNameAt = 79;
constexpr size_t kPharmacistInitialsAt = 116;
constexpr size_t kMfgAt = 229;
constexpr size_t kDoctorNameWidth = 35;

int16_t Int16At(const uint8_t* b, size_t at) { return int16_t(uint16_t(b[at] | (b[at + 1] << 8))); }
int32_t Int32At(const uint8_t* b, size_t at) {
  return int32_t(uint32_t(b[at]) | uint32_t(b[at + 1]) << 8 | uint32_t(b[at + 2]) << 16 | uint32_t(b[at + 3]) << 24);
}

void PutNumber(uint8_t* out, size_t offset, size_t width, long long value) {
  PutIntegerColumn(reinterpret_cast<char*>(out + offset), value, width);
}

// Text of at most `width` characters, blank-padded to it.
void PutPadded(uint8_t* out, size_t offset, size_t width, std::string_view text) {
  const size_t n = std::min(text.size(), width);
  std::memcpy(out + offset, text.data(), n);
  std::memset(out + offset + n, ' ', width - n);
}

// The doctor's name without its leading and trailing blanks, padded back to its width.
void PutDoctorName(uint8_t* out, size_t offset, const uint8_t* name) {
  size_t first = 0, end = kDoctorNameWidth;
  while (end > 0 && name[end - 1] == ' ') --end;
  while (first < end && name[first] == ' ') ++first;
  PutPadded(out, offset, kDoctorNameWidth,
            std::string_view(reinterpret_cast<const char*>(name + first), end - first));
}

}  // namespace

void PutLogWorkRecord(const uint8_t* rx, std::string_view patientName, std::string_view issuedText, uint8_t* out) {
  PutNumber(out, 0, 6, Int32At(rx, kRxNumberAt));
  PutNumber(out, 6, 2, Int16At(rx, kAuthorizedRefillsAt));
  PutNumber(out, 8, 2, Int16At(rx, kCurrentRefillAt));
  PutPadded(out, 10, 8, issuedText);
  std::memcpy(out + 18, rx + kDrugNameAt, 25);
  std::memcpy(out + 43, rx + kStrengthAt, 8);
  std::memcpy(out + 51, rx + kMfgAt, 3);
  PutNumber(out, 54, 5, Int16At(rx, kUnitsDispensedAt));
  std::memcpy(out + 59, rx + kPharmacistInitialsAt, 3);
  PutPadded(out, 62, 35, patientName);
  PutDoctorName(out, 97, rx + kDoctorNameAt);
}

Bytes EncodeLogWorkRecord(const LogWorkRecord& record) {
  Bytes b(kLogWorkRecordLength, ' ');
  for (const Field& f : kFields) PutText(b, f.offset, f.width, record.*f.member);
  return b;
}

LogWorkRecord DecodeLogWorkRecord(const Bytes& bytes) {
  Bytes b = bytes;
  b.resize(kLogWorkRecordLength, ' ');
  LogWorkRecord record;
  for (const Field& f : kFields) record.*f.member = GetText(b, f.offset, f.width);
  return record;
}

}  // namespace vrd
