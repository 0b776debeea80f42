#include "usagelog/log_work_record.h"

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

}  // namespace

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
