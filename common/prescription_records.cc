#include "common/prescription_records.h"

namespace vrd {

namespace {

// A record as read, made the record's length (a short read is zero-filled).
Bytes Sized(const Bytes& bytes, size_t length) {
  Bytes b = bytes;
  b.resize(length, 0);
  return b;
}

// Every int16 of the label layout with its offset, so that reading and writing share one table.
template <typename Layout, typename Visit>
void ForEachLayoutField(Layout& l, Visit visit) {
  auto place = [&](auto& p, size_t at) {
    visit(p.Line, at);
    visit(p.Column, at + 2);
    visit(p.Length, at + 4);
  };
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
  visit(l.SigFirstLine, 58);
  visit(l.SigColumn, 60);
  visit(l.SigWidth, 62);
  visit(l.SigLineCount, 64);
  place(l.IssueDate[0], 66);
  place(l.PharmacistInitials[0], 72);
  place(l.RefillsRemaining, 78);
  place(l.RegistrationNumber, 84);
  place(l.AddressLine1, 90);
  place(l.Mfg[0], 96);
  place(l.Mfg[1], 102);
  place(l.Mfg[2], 108);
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
  RxIndexRecord r;
  r.raw = Sized(bytes, kRxIndexRecordLength);
  r.FirstInChain = GetInt32(r.raw, 0);
  return r;
}

Bytes EncodeRxIndexRecord(const RxIndexRecord& r) {
  Bytes b = Sized(r.raw, kRxIndexRecordLength);
  PutInt32(b, 0, r.FirstInChain);
  return b;
}

PrescriptionHeader DecodePrescriptionHeader(const Bytes& bytes) {
  PrescriptionHeader r;
  r.raw = Sized(bytes, kPrescriptionRecordLength);
  r.NextFreeRecord = GetInt32(r.raw, 248);
  return r;
}

Bytes EncodePrescriptionHeader(const PrescriptionHeader& r) {
  Bytes b = Sized(r.raw, kPrescriptionRecordLength);
  PutInt32(b, 248, r.NextFreeRecord);
  return b;
}

PrescriptionRecord DecodePrescriptionRecord(const Bytes& bytes) {
  PrescriptionRecord r;
  r.raw = Sized(bytes, kPrescriptionRecordLength);
  const Bytes& x = r.raw;
  r.RxNumber = GetInt32(x, 0);
  r.NextInChain = GetInt32(x, 8);
  r.PatientNumber = GetInt16(x, 12);
  r.AuthorizedRefills = GetInt16(x, 14);
  r.CurrentRefill = GetInt16(x, 16);
  r.IssueDate = GetInt32(x, 18);
  r.ExpirationDate = GetInt32(x, 22);
  r.DrugName = GetText(x, 26, 25);
  r.DrugNumber = GetInt16(x, 51);
  r.Strength = GetText(x, 53, 8);
  r.UnitOfMeasure = GetText(x, 61, 3);
  r.UnitCost = GetSingle(x, 64);
  r.UnitsDispensed = GetInt16(x, 68);
  r.MarkUpType = char(x[70]);
  r.MarkUp = GetSingle(x, 71);
  r.IssuedPrice = GetSingle(x, 75);
  r.DoctorName = GetText(x, 79, 35);
  r.DoctorNumber = GetInt16(x, 114);
  r.PharmacistInitials = GetText(x, 116, 3);
  r.Sig = GetText(x, 119, 105);
  r.SigExtension = GetInt32(x, 224);
  r.Status = char(x[228]);
  r.Mfg = GetText(x, 229, 3);
  return r;
}

Bytes EncodePrescriptionRecord(const PrescriptionRecord& r) {
  Bytes b = Sized(r.raw, kPrescriptionRecordLength);
  PutInt32(b, 0, r.RxNumber);
  PutInt32(b, 8, r.NextInChain);
  PutInt16(b, 12, r.PatientNumber);
  PutInt16(b, 14, r.AuthorizedRefills);
  PutInt16(b, 16, r.CurrentRefill);
  PutInt32(b, 18, r.IssueDate);
  PutInt32(b, 22, r.ExpirationDate);
  PutText(b, 26, 25, r.DrugName);
  PutInt16(b, 51, r.DrugNumber);
  PutText(b, 53, 8, r.Strength);
  PutText(b, 61, 3, r.UnitOfMeasure);
  PutSingle(b, 64, r.UnitCost);
  PutInt16(b, 68, r.UnitsDispensed);
  b[70] = uint8_t(r.MarkUpType);
  PutSingle(b, 71, r.MarkUp);
  PutSingle(b, 75, r.IssuedPrice);
  PutText(b, 79, 35, r.DoctorName);
  PutInt16(b, 114, r.DoctorNumber);
  PutText(b, 116, 3, r.PharmacistInitials);
  PutText(b, 119, 105, r.Sig);
  PutInt32(b, 224, r.SigExtension);
  b[228] = uint8_t(r.Status);
  PutText(b, 229, 3, r.Mfg);
  return b;
}

PatientIndexRecord DecodePatientIndexRecord(const Bytes& bytes) {
  PatientIndexRecord r;
  r.raw = Sized(bytes, kPatientIndexRecordLength);
  r.PatientRecordNumber = GetInt16(r.raw, 2);
  return r;
}

Bytes EncodePatientIndexRecord(const PatientIndexRecord& r) {
  Bytes b = Sized(r.raw, kPatientIndexRecordLength);
  PutInt16(b, 2, r.PatientRecordNumber);
  return b;
}

PatientRecord DecodePatientRecord(const Bytes& bytes) {
  PatientRecord r;
  r.raw = Sized(bytes, kPatientRecordLength);
  r.PatientNumber = GetInt16(r.raw, 2);
  r.LastName = GetText(r.raw, 4, 20);
  r.FirstName = GetText(r.raw, 24, 15);
  return r;
}

Bytes EncodePatientRecord(const PatientRecord& r) {
  Bytes b = Sized(r.raw, kPatientRecordLength);
  PutInt16(b, 2, r.PatientNumber);
  PutText(b, 4, 20, r.LastName);
  PutText(b, 24, 15, r.FirstName);
  return b;
}

DoctorRecord DecodeDoctorRecord(const Bytes& bytes) {
  DoctorRecord r;
  r.raw = Sized(bytes, kDoctorRecordLength);
  const Bytes& x = r.raw;
  r.LastName = GetText(x, 2, 20);
  r.FirstName = GetText(x, 22, 15);
  r.AddressLine1 = GetText(x, 37, 30);
  r.AddressLine2 = GetText(x, 67, 30);
  r.Telephone = GetText(x, 97, 14);
  r.RegistrationNumber = GetText(x, 111, 9);
  return r;
}

Bytes EncodeDoctorRecord(const DoctorRecord& r) {
  Bytes b = Sized(r.raw, kDoctorRecordLength);
  PutText(b, 2, 20, r.LastName);
  PutText(b, 22, 15, r.FirstName);
  PutText(b, 37, 30, r.AddressLine1);
  PutText(b, 67, 30, r.AddressLine2);
  PutText(b, 97, 14, r.Telephone);
  PutText(b, 111, 9, r.RegistrationNumber);
  return b;
}

SigDescRecord DecodeSigDescRecord(const Bytes& bytes) {
  SigDescRecord r;
  r.raw = Sized(bytes, kSigDescRecordLength);
  r.Abbreviation = GetText(r.raw, 0, 4);
  r.AbbreviationLength = GetInt16(r.raw, 4);
  r.Expansion = GetText(r.raw, 6, 20);
  r.ExpansionLength = GetInt16(r.raw, 26);
  return r;
}

Bytes EncodeSigDescRecord(const SigDescRecord& r) {
  Bytes b = Sized(r.raw, kSigDescRecordLength);
  PutText(b, 0, 4, r.Abbreviation);
  PutInt16(b, 4, r.AbbreviationLength);
  PutText(b, 6, 20, r.Expansion);
  PutInt16(b, 26, r.ExpansionLength);
  return b;
}

SigExtRecord DecodeSigExtRecord(const Bytes& bytes) {
  SigExtRecord r;
  r.raw = Sized(bytes, kSigExtRecordLength);
  r.NextExtension = GetInt32(r.raw, 0);
  r.SigText = GetText(r.raw, 4, 28);
  return r;
}

Bytes EncodeSigExtRecord(const SigExtRecord& r) {
  Bytes b = Sized(r.raw, kSigExtRecordLength);
  PutInt32(b, 0, r.NextExtension);
  PutText(b, 4, 28, r.SigText);
  return b;
}

LabelLayout DecodeLabelLayout(const Bytes& bytes) {
  LabelLayout r;
  r.raw = Sized(bytes, kLabelLayoutRecordLength);
  const Bytes& x = r.raw;
  ForEachLayoutField(r, [&](int16_t& field, size_t at) { field = GetInt16(x, at); });
  return r;
}

Bytes EncodeLabelLayout(const LabelLayout& r) {
  Bytes b = Sized(r.raw, kLabelLayoutRecordLength);
  ForEachLayoutField(r, [&](const int16_t& field, size_t at) { PutInt16(b, at, field); });
  return b;
}

}  // namespace vrd
