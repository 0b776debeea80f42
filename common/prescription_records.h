// The prescription-side data files: R/X index, prescriptions, patient index, patients,
// doctors, direction abbreviations, direction continuations and the label layout. Each record
// keeps the bytes it was read from, so that bytes the suite does not interpret go back as
// they came; the decoded fields sit beside them. Text fields are held as stored (fixed width,
// blanks included); readers trim where they need to.
#pragma once

#include <array>
#include <cstdint>
#include <string>

#include "common/bytes.h"

namespace vrd {

inline constexpr size_t kRxIndexRecordLength = 4;
inline constexpr size_t kPrescriptionRecordLength = 256;
inline constexpr size_t kPatientIndexRecordLength = 4;
inline constexpr size_t kPatientRecordLength = 256;
inline constexpr size_t kDoctorRecordLength = 128;
inline constexpr size_t kSigDescRecordLength = 28;
inline constexpr size_t kSigExtRecordLength = 32;
inline constexpr size_t kLabelLayoutRecordLength = 256;

inline constexpr int kRxBucketCount = 100;
inline constexpr int kSigTableSize = 70;

// RXINDEX.DAT, buckets 1 to 100.
struct RxIndexRecord {
  int32_t FirstInChain = 0;  // PRESFILE.DAT record of the bucket's first prescription; 0 = empty
  Bytes raw = Bytes(kRxIndexRecordLength, 0);
};
RxIndexRecord DecodeRxIndexRecord(const Bytes& bytes);
Bytes EncodeRxIndexRecord(const RxIndexRecord& record);

// PRESFILE.DAT record 1.
struct PrescriptionHeader {
  int32_t NextFreeRecord = 2;  // prescriptions occupy records 2 to NextFreeRecord - 1
  Bytes raw = Bytes(kPrescriptionRecordLength, 0);
};
PrescriptionHeader DecodePrescriptionHeader(const Bytes& bytes);
Bytes EncodePrescriptionHeader(const PrescriptionHeader& record);

// PRESFILE.DAT records 2 on.
struct PrescriptionRecord {
  int32_t RxNumber = 0;
  int32_t NextInChain = 0;
  int16_t PatientNumber = 0;
  int16_t AuthorizedRefills = 0;
  int16_t CurrentRefill = 0;
  int32_t IssueDate = 0;       // YYMMDD
  int32_t ExpirationDate = 0;  // YYMMDD
  std::string DrugName = std::string(25, ' ');
  int16_t DrugNumber = 0;
  std::string Strength = std::string(8, ' ');
  std::string UnitOfMeasure = std::string(3, ' ');
  float UnitCost = 0;
  int16_t UnitsDispensed = 0;
  char MarkUpType = ' ';
  float MarkUp = 0;
  float IssuedPrice = 0;
  std::string DoctorName = std::string(35, ' ');
  int16_t DoctorNumber = 0;
  std::string PharmacistInitials = std::string(3, ' ');
  std::string Sig = std::string(105, ' ');
  int32_t SigExtension = 0;
  char Status = ' ';  // blank = valid; anything else hides the record from the R/X lookup
  std::string Mfg = std::string(3, ' ');
  Bytes raw = Bytes(kPrescriptionRecordLength, 0);
};
PrescriptionRecord DecodePrescriptionRecord(const Bytes& bytes);
Bytes EncodePrescriptionRecord(const PrescriptionRecord& record);

// PATINDEX.DAT, indexed by PatientNumber.
struct PatientIndexRecord {
  int16_t PatientRecordNumber = 0;  // PATIENTS.DAT record; 0 = no such patient
  Bytes raw = Bytes(kPatientIndexRecordLength, 0);
};
PatientIndexRecord DecodePatientIndexRecord(const Bytes& bytes);
Bytes EncodePatientIndexRecord(const PatientIndexRecord& record);

// PATIENTS.DAT.
struct PatientRecord {
  int16_t PatientNumber = 0;
  std::string LastName = std::string(20, ' ');
  std::string FirstName = std::string(15, ' ');
  Bytes raw = Bytes(kPatientRecordLength, 0);
};
PatientRecord DecodePatientRecord(const Bytes& bytes);
Bytes EncodePatientRecord(const PatientRecord& record);

// DOCTORS.DAT, indexed by DoctorNumber.
struct DoctorRecord {
  std::string LastName = std::string(20, ' ');
  std::string FirstName = std::string(15, ' ');
  std::string AddressLine1 = std::string(30, ' ');
  std::string AddressLine2 = std::string(30, ' ');
  std::string Telephone = std::string(14, ' ');
  std::string RegistrationNumber = std::string(9, ' ');
  Bytes raw = Bytes(kDoctorRecordLength, 0);
};
DoctorRecord DecodeDoctorRecord(const Bytes& bytes);
Bytes EncodeDoctorRecord(const DoctorRecord& record);

// SIGDESC.DAT: one abbreviation of the directions and the words it stands for.
struct SigDescRecord {
  std::string Abbreviation = std::string(4, ' ');
  int16_t AbbreviationLength = 0;
  std::string Expansion = std::string(20, ' ');
  int16_t ExpansionLength = 0;
  Bytes raw = Bytes(kSigDescRecordLength, 0);
};
SigDescRecord DecodeSigDescRecord(const Bytes& bytes);
Bytes EncodeSigDescRecord(const SigDescRecord& record);

// SIGEXT.DAT: 28 more characters of directions and the link to the next ones.
struct SigExtRecord {
  int32_t NextExtension = 0;
  std::string SigText = std::string(28, ' ');
  Bytes raw = Bytes(kSigExtRecordLength, 0);
};
SigExtRecord DecodeSigExtRecord(const Bytes& bytes);
Bytes EncodeSigExtRecord(const SigExtRecord& record);

// Where one item goes on a printed label. A Line of 0, below 0 or beyond LinesPerLabel leaves
// the item off.
struct LabelPlace {
  int16_t Line = 0;
  int16_t Column = 0;
  int16_t Length = 0;
  bool operator==(const LabelPlace&) const = default;
};

using LabelPlaces = std::array<LabelPlace, 3>;  // copies 1 to 3

// LABEL.DAT record 1.
struct LabelLayout {
  int16_t LinesPerLabel = 0;
  int16_t LabelWidth = 0;
  LabelPlaces RxNumber;
  LabelPlace AuthorizedRefills;
  LabelPlace CurrentRefill;
  LabelPlaces PatientName;
  LabelPlaces DoctorName;
  LabelPlaces DrugName;
  LabelPlaces Strength;
  LabelPlaces Price;
  LabelPlaces Quantity;  // quantity and unit
  int16_t SigFirstLine = 0;
  int16_t SigColumn = 0;
  int16_t SigWidth = 0;
  int16_t SigLineCount = 0;
  LabelPlaces IssueDate;
  LabelPlaces PharmacistInitials;
  LabelPlace RefillsRemaining;
  LabelPlace RegistrationNumber;
  LabelPlace AddressLine1;
  LabelPlaces Mfg;
  LabelPlace Telephone;
  LabelPlace LabelCodes;
  Bytes raw = Bytes(kLabelLayoutRecordLength, 0);
};
LabelLayout DecodeLabelLayout(const Bytes& bytes);
Bytes EncodeLabelLayout(const LabelLayout& record);

}  // namespace vrd
