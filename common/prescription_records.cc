/*
 * Translates between the raw bytes of each record type and its struct. For all but the label
 * layout, a table pairs struct members with stored fields, and the decoder and encoder of a type
 * share that table and its record length. The label layout has its own visitor, which lists
 * members with byte offsets and serves both directions. A field added to a struct is neither read
 * nor written until it also appears in its table or in the visitor.
 */
#include "common/prescription_records.h"

namespace vrd {

namespace {

// Each record's members and the fields they are stored in (the fields are in the header).
constexpr std::tuple kRxIndexFields{Stored(&RxIndexRecord::FirstInChain, rx_index_field::FirstInChain)};

// The header shares its file and record length with prescriptions but not their layout: its field
// starts at byte 248, past the last prescription field, which ends at byte 231. Callers must
// choose the decoder by record number.
constexpr std::tuple kPrescriptionHeaderFields{
    Stored(&PrescriptionHeader::NextFreeRecord, prescription_header_field::NextFreeRecord)};

namespace rx = prescription_field;
using Rx = PrescriptionRecord;
// The fields run without a gap from byte 8 to byte 231. Bytes 4 to 7 and 232 to 255 have no member
// and can be seen only in raw.
constexpr std::tuple kPrescriptionFields{
    Stored(&Rx::RxNumber, rx::RxNumber),
    Stored(&Rx::NextInChain, rx::NextInChain),
    Stored(&Rx::PatientNumber, rx::PatientNumber),
    Stored(&Rx::AuthorizedRefills, rx::AuthorizedRefills),
    Stored(&Rx::CurrentRefill, rx::CurrentRefill),
    Stored(&Rx::IssueDate, rx::IssueDate),
    Stored(&Rx::ExpirationDate, rx::ExpirationDate),
    Stored(&Rx::DrugName, rx::DrugName),
    Stored(&Rx::DrugNumber, rx::DrugNumber),
    Stored(&Rx::Strength, rx::Strength),
    Stored(&Rx::UnitOfMeasure, rx::UnitOfMeasure),
    Stored(&Rx::UnitCost, rx::UnitCost),
    Stored(&Rx::UnitsDispensed, rx::UnitsDispensed),
    Stored(&Rx::MarkUpType, rx::MarkUpType),
    Stored(&Rx::MarkUp, rx::MarkUp),
    Stored(&Rx::IssuedPrice, rx::IssuedPrice),
    Stored(&Rx::DoctorName, rx::DoctorName),
    Stored(&Rx::DoctorNumber, rx::DoctorNumber),
    Stored(&Rx::PharmacistInitials, rx::PharmacistInitials),
    Stored(&Rx::Sig, rx::Sig),
    Stored(&Rx::SigExtension, rx::SigExtension),
    Stored(&Rx::Status, rx::Status),
    Stored(&Rx::Mfg, rx::Mfg),
};

// The number sits in the second half of the 4-byte record; bytes 0 and 1 have no member.
constexpr std::tuple kPatientIndexFields{
    Stored(&PatientIndexRecord::PatientRecordNumber, patient_index_field::PatientRecordNumber)};

// Names only bytes 2 to 38 of the 256; the rest of a patient record is not decoded.
constexpr std::tuple kPatientFields{
    Stored(&PatientRecord::PatientNumber, patient_field::PatientNumber),
    Stored(&PatientRecord::LastName, patient_field::LastName),
    Stored(&PatientRecord::FirstName, patient_field::FirstName),
};

namespace dr = doctor_field;
// Covers bytes 2 to 119 of 128, leaving two bytes before and eight after without a member.
constexpr std::tuple kDoctorFields{
    Stored(&DoctorRecord::LastName, dr::LastName),
    Stored(&DoctorRecord::FirstName, dr::FirstName),
    Stored(&DoctorRecord::AddressLine1, dr::AddressLine1),
    Stored(&DoctorRecord::AddressLine2, dr::AddressLine2),
    Stored(&DoctorRecord::Telephone, dr::Telephone),
    Stored(&DoctorRecord::RegistrationNumber, dr::RegistrationNumber),
};

// These four fields fill the record: 4 + 2 + 20 + 2 = 28 bytes.
constexpr std::tuple kSigDescFields{
    Stored(&SigDescRecord::Abbreviation, sig_desc_field::Abbreviation),
    Stored(&SigDescRecord::AbbreviationLength, sig_desc_field::AbbreviationLength),
    Stored(&SigDescRecord::Expansion, sig_desc_field::Expansion),
    Stored(&SigDescRecord::ExpansionLength, sig_desc_field::ExpansionLength),
};

// The link and the text fill the record: 4 + 28 = 32 bytes.
constexpr std::tuple kSigExtFields{
    Stored(&SigExtRecord::NextExtension, sig_ext_field::NextExtension),
    Stored(&SigExtRecord::SigText, sig_ext_field::SigText),
};

// A record as read, made the record's length (a short read is zero-filled).
Bytes Sized(const Bytes& bytes, size_t length) {
  Bytes b = bytes;
  // Also cuts a longer buffer down to the record length.
  b.resize(length, 0);
  return b;
}

// Every int16 of the label layout with its offset, so that reading and writing share one table.
template <typename Layout, typename Visit>
void ForEachLayoutField(Layout& l, Visit visit) {
  // A place takes 6 bytes, three int16 values in a row. RxNumber[0] at 4 has its Line at 4, Column
  // at 6 and Length at 8, so the next place starts at 10.
  auto place = [&](auto& p, size_t at) {
    visit(p.Line, at);
    visit(p.Column, at + 2);
    visit(p.Length, at + 4);
  };
  // Offsets are explicit, so the order of the calls does not matter but the numbers do. Together
  // they cover bytes 0 to 233 without gap or overlap.
  visit(l.LinesPerLabel, 0);
  visit(l.LabelWidth, 2);
  place(l.RxNumber[0], 4);
  place(l.AuthorizedRefills, 10);
  place(l.CurrentRefill, 16);
  place(l.PatientName[0], 22);
  place(l.DoctorName[0], 28);
  place(l.DrugName[0], 34);
  place(l.Strength[0], 40);
  place(l.Price[0], 46);
  place(l.Quantity[0], 52);
  // The directions are a block of lines, not a single place, so they take four values, bytes 58 to
  // 65.
  visit(l.SigFirstLine, 58);
  visit(l.SigColumn, 60);
  visit(l.SigWidth, 62);
  visit(l.SigLineCount, 64);
  place(l.IssueDate[0], 66);
  place(l.PharmacistInitials[0], 72);
  place(l.RefillsRemaining, 78);
  place(l.RegistrationNumber, 84);
  place(l.AddressLine1, 90);
  // Mfg is the one item whose three copies lie side by side.
  place(l.Mfg[0], 96);
  place(l.Mfg[1], 102);
  place(l.Mfg[2], 108);
  // From here on come copies 2 and 3 of the items whose first copy is above, ending with
  // DoctorName; Telephone and LabelCodes follow with a single place each.
  place(l.RxNumber[1], 114);
  place(l.RxNumber[2], 120);
  place(l.PatientName[1], 126);
  place(l.PatientName[2], 132);
  place(l.DrugName[1], 138);
  place(l.DrugName[2], 144);
  place(l.Strength[1], 150);
  place(l.Strength[2], 156);
  place(l.Price[1], 162);
  place(l.Price[2], 168);
  place(l.Quantity[1], 174);
  place(l.Quantity[2], 180);
  place(l.IssueDate[1], 186);
  place(l.IssueDate[2], 192);
  place(l.PharmacistInitials[1], 198);
  place(l.PharmacistInitials[2], 204);
  place(l.DoctorName[1], 210);
  place(l.DoctorName[2], 216);
  place(l.Telephone, 222);
  place(l.LabelCodes, 228);
}

}  // namespace

RxIndexRecord DecodeRxIndexRecord(const Bytes& bytes) {
  return DecodeWith<RxIndexRecord>(kRxIndexFields, bytes, kRxIndexRecordLength);
}
Bytes EncodeRxIndexRecord(const RxIndexRecord& r) { return EncodeWith(kRxIndexFields, r, kRxIndexRecordLength); }

// Meant for record 1 only; nothing here checks which record the bytes came from.
PrescriptionHeader DecodePrescriptionHeader(const Bytes& bytes) {
  return DecodeWith<PrescriptionHeader>(kPrescriptionHeaderFields, bytes, kPrescriptionRecordLength);
}
Bytes EncodePrescriptionHeader(const PrescriptionHeader& r) {
  return EncodeWith(kPrescriptionHeaderFields, r, kPrescriptionRecordLength);
}

// Does not look at Status, so voided records decode like valid ones and the caller has to filter
// them.
PrescriptionRecord DecodePrescriptionRecord(const Bytes& bytes) {
  return DecodeWith<PrescriptionRecord>(kPrescriptionFields, bytes, kPrescriptionRecordLength);
}
Bytes EncodePrescriptionRecord(const PrescriptionRecord& r) {
  return EncodeWith(kPrescriptionFields, r, kPrescriptionRecordLength);
}

PatientIndexRecord DecodePatientIndexRecord(const Bytes& bytes) {
  return DecodeWith<PatientIndexRecord>(kPatientIndexFields, bytes, kPatientIndexRecordLength);
}
Bytes EncodePatientIndexRecord(const PatientIndexRecord& r) {
  return EncodeWith(kPatientIndexFields, r, kPatientIndexRecordLength);
}

PatientRecord DecodePatientRecord(const Bytes& bytes) {
  return DecodeWith<PatientRecord>(kPatientFields, bytes, kPatientRecordLength);
}
Bytes EncodePatientRecord(const PatientRecord& r) { return EncodeWith(kPatientFields, r, kPatientRecordLength); }

DoctorRecord DecodeDoctorRecord(const Bytes& bytes) {
  return DecodeWith<DoctorRecord>(kDoctorFields, bytes, kDoctorRecordLength);
}
Bytes EncodeDoctorRecord(const DoctorRecord& r) { return EncodeWith(kDoctorFields, r, kDoctorRecordLength); }

SigDescRecord DecodeSigDescRecord(const Bytes& bytes) {
  return DecodeWith<SigDescRecord>(kSigDescFields, bytes, kSigDescRecordLength);
}
Bytes EncodeSigDescRecord(const SigDescRecord& r) { return EncodeWith(kSigDescFields, r, kSigDescRecordLength); }

SigExtRecord DecodeSigExtRecord(const Bytes& bytes) {
  return DecodeWith<SigExtRecord>(kSigExtFields, bytes, kSigExtRecordLength);
}
Bytes EncodeSigExtRecord(const SigExtRecord& r) { return EncodeWith(kSigExtFields, r, kSigExtRecordLength); }

LabelLayout DecodeLabelLayout(const Bytes& bytes) {
  LabelLayout r;
  // Sized before any field is read, so that the highest offset, 232, lies within the buffer even
  // after a short read.
  r.raw = Sized(bytes, kLabelLayoutRecordLength);
  const Bytes& x = r.raw;
  // The layout is not const here, so the visitor hands out references that can be assigned.
  ForEachLayoutField(r, [&](int16_t& field, size_t at) { field = GetInt16(x, at); });
  return r;
}

Bytes EncodeLabelLayout(const LabelLayout& r) {
  // Starting from raw carries bytes 234 to 255, which no member holds, through to the output. A
  // layout that was never decoded has zeros there.
  Bytes b = Sized(r.raw, kLabelLayoutRecordLength);
  // Runs after the copy, so the members win over whatever raw holds at their offsets.
  ForEachLayoutField(r, [&](const int16_t& field, size_t at) { PutInt16(b, at, field); });
  return b;
}

}  // namespace vrd
