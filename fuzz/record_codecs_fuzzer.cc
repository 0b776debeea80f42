// Every record codec on arbitrary bytes: decoding keeps the bytes, encoding an unchanged record
// gives them back, a second decode gives the same fields, and over-long texts stay inside their
// fields. The first input byte picks the codec.
#include <cstddef>
#include <cstdint>
#include <string>

#include "common/drug_record.h"
#include "common/parameter_record.h"
#include "common/prescription_records.h"
#include "fuzz/memory_file.h"
#include "usagelog/log_work_record.h"

namespace vrd::fuzz {
namespace {

// The fields of a record as bytes: the record encoded over zeroed raw bytes, so that two records
// compare by their fields alone (floats by their bits, NaNs included).
template <typename Record, typename Encode>
Bytes FieldBytes(Record r, Encode encode, size_t length) {
  r.raw.assign(length, 0);
  return encode(r);
}

template <typename Record, typename Decode, typename Encode>
void RoundTrip(const Bytes& in, size_t length, Decode decode, Encode encode) {
  Bytes sized = in;
  sized.resize(length, 0);
  const Record first = decode(in);
  Require(first.raw == sized, "decoding keeps the record's bytes");
  const Bytes encoded = encode(first);
  Require(encoded == sized, "an unchanged record encodes to the bytes it came from");
  const Record second = decode(encoded);
  Require(FieldBytes(second, encode, length) == FieldBytes(first, encode, length),
          "a second decode gives the same fields");
}

// Texts of any length go into their fields cut or padded, and the record keeps its length.
void LongTexts(const Bytes& in, const std::string& text) {
  DrugRecord drug = DecodeDrugRecord(in);
  drug.DrugName = drug.Strength = drug.UnitOfMeasure = drug.Mfg = text;
  Bytes b = EncodeDrugRecord(drug);
  Require(b.size() == kDrugRecordLength, "drug record keeps its length");
  Require(DecodeDrugRecord(b).DrugName == (text + std::string(25, ' ')).substr(0, 25), "drug name cut to its field");

  ParameterRecord parameters = DecodeParameterRecord(in);
  parameters.DataDirectory = parameters.ProgramDirectory = parameters.ServiceDate = text;
  Require(EncodeParameterRecord(parameters).size() == kParameterRecordLength, "parameter record keeps its length");

  PrescriptionRecord rx = DecodePrescriptionRecord(in);
  rx.DrugName = rx.Sig = rx.DoctorName = rx.Mfg = rx.PharmacistInitials = text;
  Require(EncodePrescriptionRecord(rx).size() == kPrescriptionRecordLength, "prescription keeps its length");

  LogWorkRecord work{text, text, text, text, text, text, text, text, text, text, text};
  Require(EncodeLogWorkRecord(work).size() == kLogWorkRecordLength, "work record keeps its length");
}

void WorkRecord(const Bytes& in) {
  Bytes sized = in;
  sized.resize(kLogWorkRecordLength, ' ');
  const Bytes encoded = EncodeLogWorkRecord(DecodeLogWorkRecord(in));
  Require(encoded.size() == kLogWorkRecordLength, "work record length");
  if (in.size() <= kLogWorkRecordLength) Require(encoded == sized, "work record bytes come back");
}

}  // namespace
}  // namespace vrd::fuzz

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using namespace vrd;
  using namespace vrd::fuzz;
  if (size < 1) return 0;
  const Bytes in(data + 1, data + size);
  switch (data[0] % 12) {
    case 0: RoundTrip<ParameterRecord>(in, kParameterRecordLength, DecodeParameterRecord, EncodeParameterRecord); break;
    case 1: RoundTrip<DrugRecord>(in, kDrugRecordLength, DecodeDrugRecord, EncodeDrugRecord); break;
    case 2: RoundTrip<RxIndexRecord>(in, kRxIndexRecordLength, DecodeRxIndexRecord, EncodeRxIndexRecord); break;
    case 3:
      RoundTrip<PrescriptionHeader>(in, kPrescriptionRecordLength, DecodePrescriptionHeader, EncodePrescriptionHeader);
      break;
    case 4:
      RoundTrip<PrescriptionRecord>(in, kPrescriptionRecordLength, DecodePrescriptionRecord, EncodePrescriptionRecord);
      break;
    case 5:
      RoundTrip<PatientIndexRecord>(in, kPatientIndexRecordLength, DecodePatientIndexRecord, EncodePatientIndexRecord);
      break;
    case 6: RoundTrip<PatientRecord>(in, kPatientRecordLength, DecodePatientRecord, EncodePatientRecord); break;
    case 7: RoundTrip<DoctorRecord>(in, kDoctorRecordLength, DecodeDoctorRecord, EncodeDoctorRecord); break;
    case 8: RoundTrip<SigDescRecord>(in, kSigDescRecordLength, DecodeSigDescRecord, EncodeSigDescRecord); break;
    case 9: RoundTrip<SigExtRecord>(in, kSigExtRecordLength, DecodeSigExtRecord, EncodeSigExtRecord); break;
    case 10: RoundTrip<LabelLayout>(in, kLabelLayoutRecordLength, DecodeLabelLayout, EncodeLabelLayout); break;
    default:
      WorkRecord(in);
      LongTexts(in, std::string(in.begin(), in.end()));
      break;
  }
  return 0;
}
