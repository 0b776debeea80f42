/*
 * Builds the usage log's work record in two ways that share one set of field positions. The field
 * table drives encoding and decoding between a LogWorkRecord and its bytes, while the Put
 * functions write columns straight into a caller's buffer from the raw bytes of a prescription,
 * with no LogWorkRecord between. On that direct path the patient name comes in a call of its own,
 * so a record has all its columns only after both calls.
 */
#include "usagelog/log_work_record.h"

#include <algorithm>
#include <cstring>

#include "common/date_text.h"
#include "common/prescription_records.h"
#include "usagelog/integer_columns.h"

namespace vrd {

namespace {

namespace work = log_work_field;
namespace rx = prescription_field;
using Work = LogWorkRecord;
// Encoding and decoding both walk this one table, so a field added here is written and read alike;
// the direct writers below need their own line for it.
constexpr std::tuple kFields{
    Stored(&Work::RxNumberText, work::RxNumberText),
    Stored(&Work::AuthorizedRefillsText, work::AuthorizedRefillsText),
    Stored(&Work::CurrentRefillText, work::CurrentRefillText),
    Stored(&Work::IssuedText, work::IssuedText),
    Stored(&Work::DrugName, work::DrugName),
    Stored(&Work::Strength, work::Strength),
    Stored(&Work::Mfg, work::Mfg),
    Stored(&Work::UnitsText, work::UnitsText),
    Stored(&Work::PharmacistInitials, work::PharmacistInitials),
    Stored(&Work::PatientName, work::PatientName),
    Stored(&Work::DoctorName, work::DoctorName),
};

void PutNumber(uint8_t* record, TextField field, long long value) {
  PutIntegerColumn(reinterpret_cast<char*>(record + field.at), value, field.width);
}

// Text of at most the field's width, blank-padded to it.
void PutPadded(uint8_t* record, TextField field, std::string_view text) {
  // Longer text is cut at the field's width, so it cannot run into the next column.
  const size_t n = std::min(text.size(), field.width);
  std::memcpy(record + field.at, text.data(), n);
  std::memset(record + field.at + n, ' ', field.width - n);
}

// A text field of the prescription as stored, into a field of the same width.
void PutCopied(uint8_t* record, TextField field, const uint8_t* prescription, TextField from) {
  // The length is the target's width and from.width is not consulted: a narrower source would
  // bring in bytes of its neighbour.
  std::memcpy(record + field.at, prescription + from.at, field.width);
}

// The doctor's name without its leading and trailing blanks, padded back to its width.
void PutDoctorName(uint8_t* record, const uint8_t* prescription) {
  const uint8_t* name = prescription + rx::DoctorName.at;
  // Trailing blanks go first, so an all-blank name ends with both at 0 and gives a blank field.
  // With "  LEE  " in the first 7 bytes and blanks after, end stops at 5 and first at 2, leaving 3
  // characters.
  size_t first = 0, end = rx::DoctorName.width;
  while (end > 0 && name[end - 1] == ' ') --end;
  while (first < end && name[first] == ' ') ++first;
  PutPadded(record, work::DoctorName, std::string_view(reinterpret_cast<const char*>(name + first), end - first));
}

// The columns copied as stored must be as wide as the prescription's fields they come from.
static_assert(work::DrugName.width == rx::DrugName.width && work::Strength.width == rx::Strength.width &&
              work::Mfg.width == rx::Mfg.width && work::PharmacistInitials.width == rx::PharmacistInitials.width);

}  // namespace

// Leaves PatientName untouched.
void PutLogWorkRecordPrescriptionColumns(const uint8_t* prescription, uint8_t* record) {
  PutNumber(record, work::RxNumberText, GetField(prescription, rx::RxNumber));
  PutNumber(record, work::AuthorizedRefillsText, GetField(prescription, rx::AuthorizedRefills));
  PutNumber(record, work::CurrentRefillText, GetField(prescription, rx::CurrentRefill));
  PutDateText(GetField(prescription, rx::IssueDate), reinterpret_cast<char*>(record + work::IssuedText.at));
  PutCopied(record, work::DrugName, prescription, rx::DrugName);
  PutCopied(record, work::Strength, prescription, rx::Strength);
  PutCopied(record, work::Mfg, prescription, rx::Mfg);
  PutNumber(record, work::UnitsText, GetField(prescription, rx::UnitsDispensed));
  PutCopied(record, work::PharmacistInitials, prescription, rx::PharmacistInitials);
  PutDoctorName(record, prescription);
}

void PutLogWorkRecordPatientName(std::string_view patientName, uint8_t* record) {
  PutPadded(record, work::PatientName, patientName);
}

Bytes EncodeLogWorkRecord(const LogWorkRecord& record) {
  // Starts all blank, so bytes that no field covers are blanks.
  Bytes b(kLogWorkRecordLength, ' ');
  PutFields(kFields, record, b);
  return b;
}

LogWorkRecord DecodeLogWorkRecord(const Bytes& bytes) {
  Bytes b = bytes;
  // Short input is filled with blanks and long input cut, so the fields are read from a
  // full-length record.
  b.resize(kLogWorkRecordLength, ' ');
  LogWorkRecord record;
  GetFields(kFields, b.data(), record);
  return record;
}

}  // namespace vrd
