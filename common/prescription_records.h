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
#include "common/record_field.h"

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
namespace rx_index_field {
inline constexpr Int32Field FirstInChain{0};
}  // namespace rx_index_field

struct RxIndexRecord {
  int32_t FirstInChain = 0;  // PRESFILE.DAT record of the bucket's first prescription; 0 = empty
  Bytes raw = Bytes(kRxIndexRecordLength, 0);
};
RxIndexRecord DecodeRxIndexRecord(const Bytes& bytes);
Bytes EncodeRxIndexRecord(const RxIndexRecord& record);

// PRESFILE.DAT record 1.
namespace prescription_header_field {
inline constexpr Int32Field NextFreeRecord{248};
}  // namespace prescription_header_field

struct PrescriptionHeader {
  int32_t NextFreeRecord = 2;  // prescriptions occupy records 2 to NextFreeRecord - 1
  Bytes raw = Bytes(kPrescriptionRecordLength, 0);
};
PrescriptionHeader DecodePrescriptionHeader(const Bytes& bytes);
Bytes EncodePrescriptionHeader(const PrescriptionHeader& record);

// PRESFILE.DAT records 2 on.
namespace prescription_field {
inline constexpr Int32Field RxNumber{0};
inline constexpr Int32Field NextInChain{8};
inline constexpr Int16Field PatientNumber{12};
inline constexpr Int16Field AuthorizedRefills{14};
inline constexpr Int16Field CurrentRefill{16};
inline constexpr Int32Field IssueDate{18};
inline constexpr Int32Field ExpirationDate{22};
inline constexpr TextField DrugName{26, 25};
inline constexpr Int16Field DrugNumber{51};
inline constexpr TextField Strength{53, 8};
inline constexpr TextField UnitOfMeasure{61, 3};
inline constexpr SingleField UnitCost{64};
inline constexpr Int16Field UnitsDispensed{68};
inline constexpr ByteField MarkUpType{70};
inline constexpr SingleField MarkUp{71};
inline constexpr SingleField IssuedPrice{75};
inline constexpr TextField DoctorName{79, 35};
inline constexpr Int16Field DoctorNumber{114};
inline constexpr TextField PharmacistInitials{116, 3};
inline constexpr TextField Sig{119, 105};
inline constexpr Int32Field SigExtension{224};
inline constexpr ByteField Status{228};
inline constexpr TextField Mfg{229, 3};
}  // namespace prescription_field

struct PrescriptionRecord {
  int32_t RxNumber = 0;
  int32_t NextInChain = 0;
  int16_t PatientNumber = 0;
  int16_t AuthorizedRefills = 0;
  int16_t CurrentRefill = 0;
  int32_t IssueDate = 0;       // YYMMDD
  int32_t ExpirationDate = 0;  // YYMMDD
  std::string DrugName = std::string(prescription_field::DrugName.width, ' ');
  int16_t DrugNumber = 0;
  std::string Strength = std::string(prescription_field::Strength.width, ' ');
  std::string UnitOfMeasure = std::string(prescription_field::UnitOfMeasure.width, ' ');
  float UnitCost = 0;
  int16_t UnitsDispensed = 0;
  char MarkUpType = ' ';
  float MarkUp = 0;
  float IssuedPrice = 0;
  std::string DoctorName = std::string(prescription_field::DoctorName.width, ' ');
  int16_t DoctorNumber = 0;
  std::string PharmacistInitials = std::string(prescription_field::PharmacistInitials.width, ' ');
  std::string Sig = std::string(prescription_field::Sig.width, ' ');
  int32_t SigExtension = 0;
  char Status = ' ';  // blank = valid; anything else hides the record from the R/X lookup
  std::string Mfg = std::string(prescription_field::Mfg.width, ' ');
  Bytes raw = Bytes(kPrescriptionRecordLength, 0);
};
PrescriptionRecord DecodePrescriptionRecord(const Bytes& bytes);
Bytes EncodePrescriptionRecord(const PrescriptionRecord& record);

// PATINDEX.DAT, indexed by PatientNumber.
namespace patient_index_field {
inline constexpr Int16Field PatientRecordNumber{2};
}  // namespace patient_index_field

struct PatientIndexRecord {
  int16_t PatientRecordNumber = 0;  // PATIENTS.DAT record; 0 = no such patient
  Bytes raw = Bytes(kPatientIndexRecordLength, 0);
};
PatientIndexRecord DecodePatientIndexRecord(const Bytes& bytes);
Bytes EncodePatientIndexRecord(const PatientIndexRecord& record);

// PATIENTS.DAT.
namespace patient_field {
inline constexpr Int16Field PatientNumber{2};
inline constexpr TextField LastName{4, 20};
inline constexpr TextField FirstName{24, 15};
}  // namespace patient_field

struct PatientRecord {
  int16_t PatientNumber = 0;
  std::string LastName = std::string(patient_field::LastName.width, ' ');
  std::string FirstName = std::string(patient_field::FirstName.width, ' ');
  Bytes raw = Bytes(kPatientRecordLength, 0);
};
PatientRecord DecodePatientRecord(const Bytes& bytes);
Bytes EncodePatientRecord(const PatientRecord& record);

// DOCTORS.DAT, indexed by DoctorNumber.
namespace doctor_field {
inline constexpr TextField LastName{2, 20};
inline constexpr TextField FirstName{22, 15};
inline constexpr TextField AddressLine1{37, 30};
inline constexpr TextField AddressLine2{67, 30};
inline constexpr TextField Telephone{97, 14};
inline constexpr TextField RegistrationNumber{111, 9};
}  // namespace doctor_field

struct DoctorRecord {
  std::string LastName = std::string(doctor_field::LastName.width, ' ');
  std::string FirstName = std::string(doctor_field::FirstName.width, ' ');
  std::string AddressLine1 = std::string(doctor_field::AddressLine1.width, ' ');
  std::string AddressLine2 = std::string(doctor_field::AddressLine2.width, ' ');
  std::string Telephone = std::string(doctor_field::Telephone.width, ' ');
  std::string RegistrationNumber = std::string(doctor_field::RegistrationNumber.width, ' ');
  Bytes raw = Bytes(kDoctorRecordLength, 0);
};
DoctorRecord DecodeDoctorRecord(const Bytes& bytes);
Bytes EncodeDoctorRecord(const DoctorRecord& record);

// SIGDESC.DAT: one abbreviation of the directions and the words it stands for.
namespace sig_desc_field {
inline constexpr TextField Abbreviation{0, 4};
inline constexpr Int16Field AbbreviationLength{4};
inline constexpr TextField Expansion{6, 20};
inline constexpr Int16Field ExpansionLength{26};
}  // namespace sig_desc_field

struct SigDescRecord {
  std::string Abbreviation = std::string(sig_desc_field::Abbreviation.width, ' ');
  int16_t AbbreviationLength = 0;
  std::string Expansion = std::string(sig_desc_field::Expansion.width, ' ');
  int16_t ExpansionLength = 0;
  Bytes raw = Bytes(kSigDescRecordLength, 0);
};
SigDescRecord DecodeSigDescRecord(const Bytes& bytes);
Bytes EncodeSigDescRecord(const SigDescRecord& record);

// SIGEXT.DAT: 28 more characters of directions and the link to the next ones.
namespace sig_ext_field {
inline constexpr Int32Field NextExtension{0};
inline constexpr TextField SigText{4, 28};
}  // namespace sig_ext_field

struct SigExtRecord {
  int32_t NextExtension = 0;
  std::string SigText = std::string(sig_ext_field::SigText.width, ' ');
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
