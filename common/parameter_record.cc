#include "common/parameter_record.h"

#include <cstdio>

namespace vrd {

ParameterRecord DecodeParameterRecord(const Bytes& b) {
  ParameterRecord r;
  r.raw = b;
  r.raw.resize(kParameterRecordLength, 0);
  const Bytes& x = r.raw;
  r.DataDirectory = GetText(x, 0, 20);
  r.ProgramDirectory = GetText(x, 20, 20);
  r.TitleForeground = GetInt16(x, 40);
  r.TitleBackground = GetInt16(x, 42);
  r.NormalForeground = GetInt16(x, 44);
  r.NormalBackground = GetInt16(x, 46);
  r.InputForeground = GetInt16(x, 48);
  r.InputBackground = GetInt16(x, 50);
  r.ErrorForeground = GetInt16(x, 52);
  r.ErrorBackground = GetInt16(x, 54);
  r.LastRxNumber = GetInt32(x, 56);
  r.ServiceDate = GetText(x, 60, 10);
  r.ProfessionalFee = GetSingle(x, 70);
  r.Reserved74 = GetInt16(x, 74);
  r.LabelCount = GetInt16(x, 109);
  r.CondensedLabels = char(x[117]);
  r.AlphaRefill = char(x[118]);
  r.RecordVersion = x[127];
  return r;
}

Bytes EncodeParameterRecord(const ParameterRecord& r) {
  Bytes b = r.raw;
  b.resize(kParameterRecordLength, 0);
  PutText(b, 0, 20, r.DataDirectory);
  PutText(b, 20, 20, r.ProgramDirectory);
  PutInt16(b, 40, r.TitleForeground);
  PutInt16(b, 42, r.TitleBackground);
  PutInt16(b, 44, r.NormalForeground);
  PutInt16(b, 46, r.NormalBackground);
  PutInt16(b, 48, r.InputForeground);
  PutInt16(b, 50, r.InputBackground);
  PutInt16(b, 52, r.ErrorForeground);
  PutInt16(b, 54, r.ErrorBackground);
  PutInt32(b, 56, r.LastRxNumber);
  PutText(b, 60, 10, r.ServiceDate);
  PutSingle(b, 70, r.ProfessionalFee);
  PutInt16(b, 74, r.Reserved74);
  PutInt16(b, 109, r.LabelCount);
  b[117] = uint8_t(r.CondensedLabels);
  b[118] = uint8_t(r.AlphaRefill);
  b[127] = r.RecordVersion;
  return b;
}

std::string DateAsServiceText(CalendarDate d) {
  char buf[32];
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

ParameterRecord NewParameterRecord(CalendarDate today) {
  Bytes b(kParameterRecordLength, 0);
  PutText(b, 84, 25, "");   // reserved text: 25 blanks
  PutText(b, 119, 2, "");   // reserved text: 2 blanks
  ParameterRecord r = DecodeParameterRecord(b);
  r.DataDirectory = "C:\\VRD\\DAT\\";
  r.ProgramDirectory = "C:\\VRD\\";
  r.TitleForeground = 11;
  r.NormalForeground = 14;
  r.InputForeground = 14;
  r.ErrorForeground = 12;
  // Backgrounds are black (SETTINGS shows them as 8; they are stored as 0).
  r.LastRxNumber = 0;
  r.ServiceDate = DateAsServiceText(today);
  r.ProfessionalFee = 0.0f;
  r.LabelCount = 1;
  r.CondensedLabels = 'N';
  r.AlphaRefill = 'N';
  r.RecordVersion = 1;
  r.raw = EncodeParameterRecord(r);
  r = DecodeParameterRecord(r.raw);
  return r;
}

}  // namespace vrd
