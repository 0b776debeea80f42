// One record of DRUSELOG.WRK: the printable columns of one matching prescription, 132 bytes of
// text, numbered by the order in which the scan found the matches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/bytes.h"
#include "common/record_field.h"

namespace vrd {

inline constexpr size_t kLogWorkRecordLength = 132;

// Where each field lies; every field is text of its width.
namespace log_work_field {
inline constexpr TextField RxNumberText{0, 6};
inline constexpr TextField AuthorizedRefillsText{6, 2};
inline constexpr TextField CurrentRefillText{8, 2};
inline constexpr TextField IssuedText{10, 8};
inline constexpr TextField DrugName{18, 25};
inline constexpr TextField Strength{43, 8};
inline constexpr TextField Mfg{51, 3};
inline constexpr TextField UnitsText{54, 5};
inline constexpr TextField PharmacistInitials{59, 3};
inline constexpr TextField PatientName{62, 35};
inline constexpr TextField DoctorName{97, 35};
}  // namespace log_work_field

struct LogWorkRecord {
  std::string RxNumberText;
  std::string AuthorizedRefillsText;
  std::string CurrentRefillText;
  std::string IssuedText;
  std::string DrugName;
  std::string Strength;
  std::string Mfg;
  std::string UnitsText;
  std::string PharmacistInitials;
  std::string PatientName;
  std::string DoctorName;
};

// Each field cut or blank-padded to its width.
Bytes EncodeLogWorkRecord(const LogWorkRecord& record);
// The fields as stored, blanks included; bytes short of 132 read as blanks.
LogWorkRecord DecodeLogWorkRecord(const Bytes& bytes);

// The record of one match written into out[0..132) straight from the 256 bytes of its
// prescription, in two steps that may be taken apart: every column the prescription's own
// bytes give (the issue date shown as DateNumberToText shows it), then the patient's name as
// shown (35 characters), which is looked up elsewhere. Together they give the bytes
// EncodeLogWorkRecord gives for the same columns, without a string on the way.
void PutLogWorkRecordPrescriptionColumns(const uint8_t* prescription, uint8_t* out);
void PutLogWorkRecordPatientName(std::string_view patientName, uint8_t* out);

}  // namespace vrd
