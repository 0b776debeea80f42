/*
 * Translates the parameter record between its 128 stored bytes and a ParameterRecord, and builds
 * the record for a new file. Decoding and encoding use the same field table, so both directions
 * agree on the layout.
 */
#include "common/parameter_record.h"

#include <cstdio>

namespace vrd {

namespace {

namespace f = parameter_field;
using P = ParameterRecord;
// A field missing from this table is neither decoded nor encoded. The two reserved texts are left
// out on purpose of the layout: their bytes travel in raw.
constexpr std::tuple kParameterFields{
    Stored(&P::DataDirectory, f::DataDirectory),
    Stored(&P::ProgramDirectory, f::ProgramDirectory),
    Stored(&P::TitleForeground, f::TitleForeground),
    Stored(&P::TitleBackground, f::TitleBackground),
    Stored(&P::NormalForeground, f::NormalForeground),
    Stored(&P::NormalBackground, f::NormalBackground),
    Stored(&P::InputForeground, f::InputForeground),
    Stored(&P::InputBackground, f::InputBackground),
    Stored(&P::ErrorForeground, f::ErrorForeground),
    Stored(&P::ErrorBackground, f::ErrorBackground),
    Stored(&P::LastRxNumber, f::LastRxNumber),
    Stored(&P::ServiceDate, f::ServiceDate),
    Stored(&P::ProfessionalFee, f::ProfessionalFee),
    Stored(&P::Reserved74, f::Reserved74),
    Stored(&P::LabelCount, f::LabelCount),
    Stored(&P::CondensedLabels, f::CondensedLabels),
    Stored(&P::AlphaRefill, f::AlphaRefill),
    Stored(&P::RecordVersion, f::RecordVersion),
};

}  // namespace

ParameterRecord DecodeParameterRecord(const Bytes& b) {
  return DecodeWith<ParameterRecord>(kParameterFields, b, kParameterRecordLength);
}

Bytes EncodeParameterRecord(const ParameterRecord& r) {
  return EncodeWith(kParameterFields, r, kParameterRecordLength);
}

std::string DateAsServiceText(CalendarDate d) {
  char buf[32];
  // The remainders hold the parts to 2, 2 and 4 digits, so the text fits the 10-character field;
  // month 3 and day 7 start it as "03-07-".
  std::snprintf(buf, sizeof buf, "%02d-%02d-%04d", d.month % 100, d.day % 100, d.year % 10000);
  return buf;
}

ParameterRecord NewParameterRecord(CalendarDate today) {
  // Zero bytes supply the fields not assigned below, such as the backgrounds and Reserved74. The
  // reserved texts are blanked before decoding so that raw carries the blanks.
  Bytes b(kParameterRecordLength, 0);
  PutField(b, f::ReservedText84, "");
  PutField(b, f::ReservedText119, "");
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
  // Encoding brings raw into line with the fields assigned above, and decoding again gives the
  // texts their stored, padded length.
  r.raw = EncodeParameterRecord(r);
  r = DecodeParameterRecord(r.raw);
  return r;
}

}  // namespace vrd
