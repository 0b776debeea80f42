// One record of DRUSELOG.WRK: the printable columns of one matching prescription, 132 bytes of
// text, numbered by the order in which the scan found the matches.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "common/bytes.h"

namespace vrd {

inline constexpr size_t kLogWorkRecordLength = 132;

// Every field is text of its width (offset: width): RxNumberText 0:6, AuthorizedRefillsText
// 6:2, CurrentRefillText 8:2, IssuedText 10:8, DrugName 18:25, Strength 43:8, Mfg 51:3,
// UnitsText 54:5, PharmacistInitials 59:3, PatientName 62:35, DoctorName 97:35.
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
// prescription, with the patient's name and the issue date as shown (35 and 8 characters):
// the bytes EncodeLogWorkRecord gives for the same columns, without a string on the way.
void PutLogWorkRecord(const uint8_t* prescription, std::string_view patientName, std::string_view issuedText,
                      uint8_t* out);

}  // namespace vrd
